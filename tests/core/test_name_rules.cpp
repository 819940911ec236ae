#include <gtest/gtest.h>

#include "core/name_rules.h"

namespace zelto {
namespace {

TEST(Inclusions, MarieDupont) {
  // M4 A1 R9 I9 E5 D4 U3 P7 O6 N5 T2
  const auto incl = compter_inclusions(U"MarieDupont");
  const std::array<std::int16_t, 10> attendu = {0, 1, 1, 1, 2, 2, 1, 1, 0, 2};
  EXPECT_EQ(incl, attendu);
  EXPECT_TRUE(est_karma(incl, 8));
  EXPECT_FALSE(est_karma(incl, 9));
  EXPECT_FALSE(est_karma(incl, 0));
}

TEST(Inclusions, TotalRougeQuandIlSeReduitAUnKarma) {
  // M4 A1 R9 I9 E5 D4 U3 P7 O6 N5 T2: 8 is the only karma.
  const auto incl = compter_inclusions(U"MarieDupont");
  const struct {
    std::int32_t total;
    bool rouge;
  } cas[] = {{0, false},   {8, true},  {17, true},  {35, true},
             {1997, true}, {9, false}, {29, false}, {1, false}};
  for (const auto& c : cas) EXPECT_EQ(reduit_a_un_karma(incl, c.total), c.rouge) << c.total;
}

TEST(Inclusions, CaracteresSansValeurDansLaCaseZero) {
  const auto incl = compter_inclusions(U"Jean-Luc d'Zoë");
  EXPECT_EQ(incl[0], 4);  // "-", " ", "'", "ë"
}

TEST(Ecarts, ExemplesDeLaFiche) {
  // Marie Dupont: A(1) .. O(6) = 5; M(4) .. T(2) = 2; 7.
  EXPECT_EQ(calculer_ecarts(U"MarieDupont"), (Ecarts{5, 2, 7}));
  // Jean-Pierre Martin: J(1) .. N(5) = 4 on the consonants.
  EXPECT_EQ(calculer_ecarts(U"Jean-PierreMartin").consonnes, 4);
  EXPECT_EQ(calculer_ecarts(U"BCD").voyelles, 0);
  EXPECT_EQ(calculer_ecarts(U"").nombre, 0);
}

TEST(Pyramide, NeLe12Juillet1975) {
  const Pyramide p = calculer_pyramide(12, 7, 1975);
  EXPECT_EQ(p.apogees, (std::array<std::int16_t, 7>{7, 3, 22, 1, 7, 8, 11}));
  EXPECT_EQ(p.defis, (std::array<std::int16_t, 4>{4, 1, 3, 3}));
}

TEST(Pyramide, NeLe15Juillet1975) {
  const Pyramide p = calculer_pyramide(15, 7, 1975);
  EXPECT_EQ(p.apogees[3], 4);
  EXPECT_EQ(p.apogees[4], 1);
  EXPECT_EQ(p.apogees[5], 5);
  EXPECT_EQ(p.apogees[6], 11);
  EXPECT_EQ(p.defis, (std::array<std::int16_t, 4>{1, 2, 1, 3}));
}

}  // namespace
}  // namespace zelto
