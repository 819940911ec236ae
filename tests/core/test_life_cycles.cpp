#include <gtest/gtest.h>

#include <string>

#include "core/life_cycles.h"

namespace zelto {
namespace {

TEST(CyclesDeVie, AnneePersonnelle) {
  const struct {
    int jour, mois, annee, attendu;
  } cas[] = {
      {12, 7, 2024, 9},    // 2043 -> 9
      {1, 1, 1, 3},        // 3
      {29, 11, 1999, 5},   // 2039 -> 14 -> 5
      {1, 1, 2007, 2},     // 2009 -> 11 -> 2: masters are reduced
      {31, 12, 32767, 5},  // 32810 -> 14 -> 5
  };
  for (const auto& c : cas) EXPECT_EQ(annee_personnelle(c.jour, c.mois, c.annee), c.attendu) << c.annee;
}

TEST(CyclesDeVie, BornesDesPeriodes) {
  const struct {
    std::int32_t total;
    std::array<int, 3> attendu;
  } cas[] = {
      {1997, {28, 37, 46}},   // 26 -> 8
      {3, {33, 42, 51}},      // 3
      {2007, {27, 36, 45}},   // 9
      {1999, {35, 44, 53}},   // 28 -> 10 -> 1
      {2009, {34, 43, 52}},   // 11 -> 2: the life path counts with one digit
      {32810, {31, 40, 49}},  // 14 -> 5
  };
  for (const auto& c : cas) EXPECT_EQ(bornes_periodes(c.total), c.attendu) << c.total;
}

TEST(CyclesDeVie, DebutsDesSousCycles) {
  // R = reduire(total + 28): R 1 -> 28, 2 -> 27, 3 -> 26, 4 -> 25, 5 -> 24, 6 -> 32,
  // 7 -> 31, 8 -> 30, 9 -> 29; the year's sub-cycle 28 years after the day's.
  const struct {
    std::int32_t total;
    std::array<int, 2> attendu;
  } cas[] = {
      {1980, {28, 56}},   // 2008 -> 10 -> 1
      {1981, {27, 55}},   // 2009 -> 11 -> 2
      {1982, {26, 54}},   // 2010 -> 3
      {1983, {25, 53}},   // 2011 -> 4
      {1984, {24, 52}},   // 2012 -> 5
      {1985, {32, 60}},   // 2013 -> 6
      {1986, {31, 59}},   // 2014 -> 7
      {1987, {30, 58}},   // 2015 -> 8
      {1988, {29, 57}},   // 2016 -> 9
      {3, {25, 53}},      // 31 -> 4
      {0, {28, 56}},      // no date: 28 -> 10 -> 1
      {32810, {32, 60}},  // 32838 -> 24 -> 6
  };
  for (const auto& c : cas) EXPECT_EQ(debuts_sous_cycles(c.total), c.attendu) << c.total;
}

TEST(CyclesDeVie, RangDeLAge) {
  const std::array<int, 3> periodes = {28, 37, 46};
  const struct {
    int age, attendu;
  } cas_periodes[] = {{-3, 0}, {0, 0}, {27, 0}, {28, 1}, {36, 1}, {37, 2}, {45, 2}, {46, 3}, {80, 3}};
  for (const auto& c : cas_periodes) EXPECT_EQ(rang_de_l_age(periodes, c.age), c.attendu) << c.age;

  const std::array<int, 2> sous_cycles = {29, 57};
  const struct {
    int age, attendu;
  } cas_sous_cycles[] = {{0, 0}, {28, 0}, {29, 1}, {56, 1}, {57, 2}, {80, 2}};
  for (const auto& c : cas_sous_cycles) EXPECT_EQ(rang_de_l_age(sous_cycles, c.age), c.attendu) << c.age;
}

TEST(CyclesDeVie, MaisonDeProfection) {
  const struct {
    int age, maison;
  } cas[] = {{0, 1}, {1, 12}, {2, 11}, {10, 3}, {11, 2}, {12, 1}, {13, 12}, {24, 1}, {80, 5}};
  for (const auto& c : cas) EXPECT_EQ(maison_profection(c.age), c.maison) << c.age;
}

TEST(CyclesDeVie, MarcheDesLettres) {
  const struct {
    const char32_t* lettres;
    DureeLettre duree;
    const char32_t* passe;
  } cas[] = {
      {U"ABC", DureeLettre::UnAn, U"ABC"},
      {U"R", DureeLettre::UnAn, U"R"},
      {U"AB", DureeLettre::NeufAns, U"AAAAAAAAABBBBBBBBB"},
      {U"AIJ", DureeLettre::SaValeur, U"AIIIIIIIIIJ"},  // A 1, I 9, J 1
      {U"ZS", DureeLettre::SaValeur, U"ZZZZZZZZS"},     // Z 8, S 1
      {U"", DureeLettre::NeufAns, U""},                 // no letter, no walk
      {U"", DureeLettre::SaValeur, U""},
  };
  for (const auto& c : cas) EXPECT_EQ(marche_des_lettres(c.lettres, c.duree), c.passe) << to_utf8(c.lettres);
}

TEST(CyclesDeVie, LettreDeLAnnee) {
  const struct {
    const char32_t* marche;
    int rang;
    std::optional<char32_t> attendu;
  } cas[] = {
      {U"ABC", 1, U'A'},         {U"ABC", 3, U'C'},          {U"ABC", 4, U'A'},      {U"ABC", 8, U'B'},
      {U"ABC", 0, std::nullopt}, {U"ABC", -1, std::nullopt}, {U"", 1, std::nullopt},
  };
  for (const auto& c : cas)
    EXPECT_EQ(lettre_de_l_annee(c.marche, c.rang), c.attendu) << to_utf8(c.marche) << " " << c.rang;
}

TEST(CyclesDeVie, Aura) {
  const struct {
    char32_t lettre;
    int chemin, aura;
  } auras[] = {{U'A', 1, 2}, {U'Z', 9, 8}, {U'I', 9, 9}, {U'S', 5, 6}, {U'K', 3, 5}, {U'R', 2, 2}};
  // Z 8 + 9 = 17 -> 8; I 9 + 9 = 18 -> 9; S 1 + 5; K 2 + 3; R 9 + 2 = 11 -> 2.
  for (const auto& c : auras) EXPECT_EQ(aura(c.lettre, c.chemin), c.aura) << static_cast<char>(c.lettre);
}

TEST(CyclesDeVie, Essence) {
  const struct {
    char32_t actif, passif;
    int essence;
  } essences[] = {{U'A', U'I', 10}, {U'I', U'R', 18}, {U'J', U'S', 2}, {U'Z', U'E', 13}};
  for (const auto& c : essences)
    EXPECT_EQ(essence(c.actif, c.passif), c.essence)
        << static_cast<char>(c.actif) << static_cast<char>(c.passif);
}

}  // namespace
}  // namespace zelto
