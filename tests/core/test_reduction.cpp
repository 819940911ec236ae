#include <gtest/gtest.h>

#include "core/reduction.h"

namespace zelto {
namespace {

struct CasNombre {
  std::int64_t x;
  int attendu;
};
struct CasTexte {
  std::int64_t x;
  const char* attendu;
};

TEST(Reductions, SommeChiffres) {
  const struct {
    std::int64_t x, somme;
  } cas[] = {{0, 0}, {7, 7}, {10, 1}, {1985, 23}, {-1985, 23}, {99999, 45}, {32810, 14}};
  for (const auto& c : cas) EXPECT_EQ(somme_chiffres(c.x), c.somme) << c.x;
}

TEST(Reductions, Reduire) {
  for (const auto& c : {CasNombre{0, 0}, CasNombre{7, 7}, CasNombre{29, 2}, CasNombre{1985, 5},
                        CasNombre{19, 1}, CasNombre{-5, 5}, CasNombre{9999999, 9}, CasNombre{10, 1}})
    EXPECT_EQ(reduire(c.x), c.attendu) << c.x;
}

// The reductions are computed from the remainder by 9 or looked up below 1000: they must
// end where summing the digits again and again ends, for every number the windows can reach.
TEST(Reductions, SuiventLesSommesDeChiffres) {
  const auto jusqua = [](std::int64_t x, auto arret) {
    while (!arret(x)) x = somme_chiffres(x);
    return x;
  };
  const auto chiffre = [](std::int64_t v) { return v >= 0 && v <= 9; };
  const auto maitre = [](std::int64_t v) { return (v >= 0 && v <= 9) || v == 11 || v == 22 || v == 33; };
  const auto cent = [](std::int64_t v) { return v >= 0 && v <= 99; };
  for (std::int64_t x = -100000; x <= 10000000; x += x < 200000 ? 1 : 97) {
    ASSERT_EQ(reduire(x), jusqua(x, chiffre)) << x;
    ASSERT_EQ(reduire_maitre(x), jusqua(x, maitre)) << x;
    ASSERT_EQ(reduire_99(x), jusqua(x, cent)) << x;
  }
}

TEST(Reductions, ReduireMaitre) {
  for (const auto& c : {CasNombre{29, 11}, CasNombre{1993, 22}, CasNombre{9996, 33}, CasNombre{38, 11},
                        CasNombre{1985, 5}, CasNombre{0, 0}, CasNombre{11, 11}, CasNombre{-29, 11}})
    EXPECT_EQ(reduire_maitre(c.x), c.attendu) << c.x;
}

TEST(Reductions, Reduire99) {
  for (const auto& c :
       {CasNombre{1985, 23}, CasNombre{99, 99}, CasNombre{100, 1}, CasNombre{199, 19}, CasNombre{0, 0}})
    EXPECT_EQ(reduire_99(c.x), c.attendu) << c.x;
}

TEST(Reductions, TexteMaitre) {
  for (const auto& c : {CasTexte{29, "11/2"}, CasTexte{1975, "22/4"}, CasTexte{9996, "33/6"},
                        CasTexte{1985, "5"}, CasTexte{0, ""}, CasTexte{33, "33/6"}})
    EXPECT_EQ(texte_maitre(c.x), c.attendu) << c.x;
}

TEST(Reductions, Texte22) {
  for (const auto& c : {CasTexte{19, "19/1"}, CasTexte{1999, "10/1"}, CasTexte{22, "22/4"}, CasTexte{23, "5"},
                        CasTexte{47, "11/2"}, CasTexte{0, ""}, CasTexte{9, "9"}})
    EXPECT_EQ(texte_22(c.x), c.attendu) << c.x;
}

TEST(Reductions, TexteKarmique) {
  for (const auto& c : {CasTexte{10, "1"}, CasTexte{49, "13/4"}, CasTexte{1940, "14/5"},
                        CasTexte{1960, "16/7"}, CasTexte{1990, "19/1"}, CasTexte{1984, "22/4"},
                        CasTexte{1985, "5"}, CasTexte{13, "13/4"}, CasTexte{0, ""}, CasTexte{29, "11/2"}})
    EXPECT_EQ(texte_karmique(c.x), c.attendu) << c.x;
  // A large sum never passes for a karmic debt by wrapping into 16 bits (65549 = 65536 + 13).
  EXPECT_EQ(texte_karmique(65549), "11/2");
}

TEST(Reductions, ChaineReduction) {
  for (const auto& c : {CasTexte{1985, "1985/23/5"}, CasTexte{29, "29/11/2"}, CasTexte{10, "10/1"},
                        CasTexte{7, "7"}, CasTexte{0, ""}})
    EXPECT_EQ(chaine_reduction(c.x), c.attendu) << c.x;
}

TEST(Reductions, DetteKarmique) {
  for (int n = -20; n <= 40; ++n)
    EXPECT_EQ(est_dette_karmique(static_cast<std::int16_t>(n)), n == 13 || n == 14 || n == 16 || n == 19)
        << n;
}

TEST(Numeraux, ChiffreRomainEtTexteNombre) {
  EXPECT_EQ(chiffre_romain(4), "IV");
  EXPECT_EQ(chiffre_romain(9), "IX");
  EXPECT_EQ(chiffre_romain(12), "XII");
  EXPECT_EQ(chiffre_romain(0), "");
  EXPECT_EQ(chiffre_romain(13), "");
  EXPECT_EQ(texte_nombre(0), " ");
  EXPECT_EQ(texte_nombre(7), "7");
  EXPECT_EQ(texte_nombre(-3), "-3");
}

}  // namespace
}  // namespace zelto
