#include <gtest/gtest.h>

#include "core/letters.h"

namespace zelto {
namespace {

struct CasValeur {
  const char32_t* texte;
  int valeur;
};

TEST(Lettres, ValeurLettre) {
  const CasValeur cas[] = {
      {U"", 0},  {U"a", 1}, {U"Z", 8}, {U"Marie", 4}, {U"é", 5}, {U"È", 5}, {U"ê", 5}, {U"Ç", 3},  {U"ô", 6},
      {U"ë", 0}, {U"û", 0}, {U"œ", 0}, {U"-", 0},     {U"i", 9}, {U"r", 9}, {U"J", 1}, {U"à", 1},  {U"Â", 1},
      {U"î", 9}, {U"ù", 3}, {U"ä", 0}, {U"ÿ", 0},     {U"æ", 0}, {U"7", 0}, {U"ł", 0}, {U"日", 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(valeur_lettre(c.texte), c.valeur) << to_utf8(c.texte);
    if (c.texte[0] != U'\0') {
      EXPECT_EQ(valeur_lettre(c.texte[0]), c.valeur) << to_utf8(c.texte);
    }
  }
}

TEST(Lettres, TexteLettre) {
  const struct {
    char32_t lettre;
    const char* texte;
  } cas[] = {{U'A', "A=1"}, {U'I', "I=9"}, {U'J', "J=1"}, {U'R', "R=9"}, {U'Z', "Z=8"}};
  for (const auto& c : cas) EXPECT_EQ(texte_lettre(c.lettre), c.texte);
}

TEST(Lettres, TableComplete) {
  const char32_t* alphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const int attendu[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8};
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(valeur_lettre(TextView(alphabet + i, 1)), attendu[i]);
    const char32_t minus = alphabet[i] + 32;
    EXPECT_EQ(valeur_lettre(TextView(&minus, 1)), attendu[i]);
  }
}

TEST(Lettres, LettreSansAccent) {
  EXPECT_EQ(lettre_sans_accent(U"élodie"), U"E");
  EXPECT_EQ(lettre_sans_accent(U""), U"");
  EXPECT_EQ(lettre_sans_accent(U"ç"), U"C");
  EXPECT_EQ(lettre_sans_accent(U"ë"), U"Ë");  // upper-cased, not folded
  EXPECT_EQ(lettre_sans_accent(U"-x"), U"-");
  EXPECT_EQ(lettre_sans_accent(U"ÿ"), U"Ÿ");
}

TEST(Lettres, EstVoyelle) {
  EXPECT_TRUE(est_voyelle(U"y"));
  EXPECT_TRUE(est_voyelle(U"Anne"));
  EXPECT_FALSE(est_voyelle(U"É"));
  EXPECT_FALSE(est_voyelle(U"é"));
  EXPECT_FALSE(est_voyelle(U""));
  EXPECT_FALSE(est_voyelle(U"Marie"));
}

struct CasSommes {
  const char32_t* texte;
  float voyelles, consonnes, lettres;
};

TEST(Lettres, Sommes) {
  const CasSommes cas[] = {
      {U"Hélène", 5, 26, 31},       {U"Jean-Luc", 1 + 5 + 3, 1 + 5 + 3 + 3, 1 + 5 + 1 + 5 + 3 + 3 + 3},
      {U"MarieDupont", 24, 31, 55}, {U"", 0, 0, 0},
      {U"d'Arc", 1, 4 + 9 + 3, 17}, {U"Zoë", 6, 8, 14},  // ë is a non-vowel worth 0
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(to_utf8(c.texte));
    EXPECT_EQ(somme_voyelles(c.texte), c.voyelles);
    EXPECT_EQ(somme_consonnes(c.texte), c.consonnes);
    EXPECT_EQ(somme_lettres(c.texte), c.lettres);
    EXPECT_EQ(somme_voyelles(c.texte) + somme_consonnes(c.texte), somme_lettres(c.texte));
  }
}

TEST(Lettres, CaractereHorsWindows1252VautZeroEtNestPasVoyelle) {
  EXPECT_EQ(somme_lettres(U"Łukasz"), somme_lettres(U"ukasz"));
  EXPECT_EQ(somme_voyelles(U"Ōa"), 1);
  EXPECT_FALSE(est_voyelle(U"Ō"));
}

TEST(Lettres, LettresSeules) {
  EXPECT_EQ(lettres_seules(U" Jean-Luc "), U"JEANLUC");
  EXPECT_EQ(lettres_seules(U"Hélène"), U"HLNE");
  EXPECT_EQ(lettres_seules(U"d'Arc"), U"DARC");
  EXPECT_EQ(lettres_seules(U""), U"");
  EXPECT_EQ(lettres_seules(U"Anne 2"), U"ANNE");
}

TEST(Lettres, VersEntier16MoitieVersPair) {
  EXPECT_EQ(vers_entier16(1.5), 2);
  EXPECT_EQ(vers_entier16(2.5), 2);
  EXPECT_EQ(vers_entier16(-2.5), -2);
  EXPECT_EQ(vers_entier16(55), 55);
  EXPECT_EQ(vers_entier16(40000), 32767);
}

}  // namespace
}  // namespace zelto
