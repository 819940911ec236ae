/*
 * Counts a name's letter values, finds karmas, measures the vowel and consonant gaps, and builds
 * the date pyramid, all through valeur_lettre and the reductions.
 */
#include "core/name_rules.h"

#include <cstdlib>

#include "core/letters.h"
#include "core/reduction.h"

namespace zelto {

std::array<std::int16_t, 10> compter_inclusions(TextView texte) {
  std::array<std::int16_t, 10> incl{};
  for (std::size_t i = 0; i < texte.size(); ++i)
    ++incl[static_cast<std::size_t>(valeur_lettre(texte.substr(i, 1)))];
  return incl;
}

bool est_karma(const std::array<std::int16_t, 10>& incl, int chiffre) {
  return chiffre >= 1 && chiffre <= 9 && incl[static_cast<std::size_t>(chiffre)] == 0;
}

bool reduit_a_un_karma(const std::array<std::int16_t, 10>& incl, std::int32_t total) {
  return total != 0 && est_karma(incl, reduire(total));
}

namespace {

template <typename Test>
int ecart(TextView s, Test garder) {
  // Only the first and last kept characters matter; with none both stay 0, with one the gap is 0.
  // In "MARIE" the vowels give |1 - 5| = 4 and the consonants |4 - 9| = 5.
  int premier = 0, dernier = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (garder(s[i])) {
      premier = valeur_lettre(s.substr(i, 1));
      break;
    }
  for (std::size_t i = s.size(); i-- > 0;)
    if (garder(s[i])) {
      dernier = valeur_lettre(s.substr(i, 1));
      break;
    }
  return std::abs(premier - dernier);
}

}  // namespace

Ecarts calculer_ecarts(TextView s) {
  Ecarts e;
  e.voyelles = ecart(s, [](char32_t c) { return est_voyelle(c); });
  e.consonnes = ecart(s, [](char32_t c) { return !est_voyelle(c); });
  e.nombre = reduire_maitre(e.voyelles + e.consonnes);
  return e;
}

Pyramide calculer_pyramide(int jour, int mois, int annee) {
  Pyramide p;
  auto& a = p.apogees;
  // r brings each part to one digit before it is summed, while rm keeps 11, 22 and 33 in what is
  // stored: 14/7/1985 gives month 7, day 5, year 5 (1985, 23, 5), then A3 = 3, A4 = 1, A5 = 4, A6
  // = 3.
  auto r = [](int x) { return static_cast<int>(reduire(x)); };
  auto rm = [](int x) { return reduire_maitre(x); };
  a[0] = rm(mois);
  a[1] = rm(jour);
  a[2] = rm(annee);
  a[3] = rm(r(a[1]) + r(a[0]));
  a[4] = rm(r(a[2]) + r(a[1]));
  a[5] = rm(r(a[4]) + r(a[3]));
  a[6] = rm(r(a[2]) + r(a[0]));
  auto& c = p.defis;
  c[0] = rm(std::abs(r(a[0]) - r(a[1])));
  c[1] = rm(std::abs(r(a[1]) - r(a[2])));
  c[2] = rm(std::abs(r(c[0]) - r(c[1])));
  c[3] = rm(std::abs(r(a[0]) - r(a[2])));
  return p;
}

}  // namespace zelto
