/*
 * Turns the date total and the letters of a name into ages, houses and year-by-year letters, all
 * through reduire and valeur_lettre, with no state kept between calls.
 */
#include "core/life_cycles.h"

#include "core/letters.h"
#include "core/reduction.h"

namespace zelto {

int annee_personnelle(int jour, int mois, int annee) { return reduire(jour + mois + annee); }

std::array<int, 3> bornes_periodes(std::int32_t total_date) {
  // A date total of 2006 reduces to 8, so the periods change at 28, 37 and 46.
  const int t1 = 36 - reduire(total_date);
  return {t1, t1 + 9, t1 + 18};
}

std::array<int, 2> debuts_sous_cycles(std::int32_t total_date) {
  // Nine ages in a row meet every personal year once.
  int age = 24;
  while (reduire(total_date + age) != 1) ++age;
  // Total 2006 leaves 8 by 9, so the personal year is first 1 at age 29 (2035 reduces to 1),
  // giving 29 and 57.
  return {age, age + 28};
}

// Age 0 gives 12 - 11 = 1, age 1 gives 12 - 0 = 12, age 12 gives 1 again.
int maison_profection(int age) { return 12 - (age + 11) % 12; }

Text marche_des_lettres(TextView lettres, DureeLettre duree) {
  Text passe;
  passe.reserve(lettres.size() * 9);
  for (char32_t c : lettres) {
    // A letter worth 0 under SaValeur adds nothing to the pass; "ANA" gives A, five N, A: seven
    // years.
    const int annees = duree == DureeLettre::UnAn ? 1 : duree == DureeLettre::NeufAns ? 9 : valeur_lettre(c);
    passe.append(static_cast<std::size_t>(annees), c);
  }
  return passe;
}

std::optional<char32_t> lettre_de_l_annee(TextView marche, int rang) {
  if (marche.empty() || rang < 1) return std::nullopt;
  return marche[static_cast<std::size_t>(rang - 1) % marche.size()];
}

int aura(char32_t passage, int chemin) { return reduire(valeur_lettre(passage) + chemin); }

int essence(char32_t actif, char32_t passif) { return valeur_lettre(actif) + valeur_lettre(passif); }

}  // namespace zelto
