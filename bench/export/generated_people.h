// The people the export benchmarks run over: names with and without accents, compound
// names, and dates drawn over a century and a quarter, the same for a given seed.
#pragma once

#include <cstdint>
#include <random>

namespace bench_people {

struct GeneratedPerson {
  const char32_t* prenom;
  const char32_t* nom;
  std::int16_t jour, mois, annee;
};

inline GeneratedPerson tirer(std::mt19937& hasard) {
  static const char32_t* const prenoms[] = {U"Marie", U"Hélène",   U"Jean-Pierre",
                                            U"Zoé",   U"François", U"Anne"};
  static const char32_t* const noms[] = {U"Dupont",    U"Lefèvre", U"Martin",
                                         U"d'Aubigné", U"Bernard", U"Fabre"};
  GeneratedPerson p{};
  p.prenom = prenoms[hasard() % 6];
  p.nom = noms[hasard() % 6];
  p.jour = static_cast<std::int16_t>(1 + hasard() % 28);
  p.mois = static_cast<std::int16_t>(1 + hasard() % 12);
  p.annee = static_cast<std::int16_t>(1900 + hasard() % 126);
  return p;
}

}  // namespace bench_people
