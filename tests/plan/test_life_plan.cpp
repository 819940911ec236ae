#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reduction.h"
#include "views/plan/life_plan.h"

namespace plan {
namespace {

zelto::PersonRecord personne(const char32_t* prenom, const char32_t* nom, int jour, int mois, int annee) {
  zelto::PersonRecord p;
  p.prenom = prenom;
  p.nom = nom;
  p.jour = static_cast<std::int16_t>(jour);
  p.mois = static_cast<std::int16_t>(mois);
  p.annee = static_cast<std::int16_t>(annee);
  return p;
}

const zelto::PersonRecord kAnne = personne(U"Anne", U"Durand", 15, 7, 1975);

// The value rows in the order of the export, top to bottom of the window.
const std::vector<std::string> kRangees = {
    "l_au",   "l_ap",      "l_age",    "l_cage",   "l_lpas",     "l_vibration", "l_cn",  "l_majn",
    "l_minn", "l_actif",   "l_passif", "l_mixte",  "l_voyelles", "l_consonnes", "l_amb", "l_aspi",
    "l_aphy", "l_courant", "l_preoc",  "l_profec", "l_anc",      "l_arcane"};

std::vector<std::string> colonne(const zelto::Captions& c, int i) {
  std::vector<std::string> textes;
  for (const auto& r : kRangees) textes.push_back(c.at(zelto::label_name(r, i)).text);
  return textes;
}

// Anne Durand, born 15/7/1975. By hand:
//   letters A=1 (rank 1), N=5 (14), E=5 (5), D=4 (4), U=3 (21), R=9 (18);
//   life path 15+7+1975 = 1997 -> 26 -> 8; aura = reduire(rank + 8);
//   sub-cycles: reduire(1997+28 = 2025) = 9 -> first ends at 29, second at 57: 7, 6, 4;
//   apogees: A0 7, A1 6, A2 22 -> P1 4, P2 1, P3 5, P4 2, switching at 28, 37, 46;
//   passage AAAAAAAAA NNNNNNNNN NNNNNNNNN EEEEEEEEE; major ANNEDURAND; minor ANNE;
//   active A NNNNN NNNNN EEEEE (16); passive DDDD UUU RRRRRRRRR A NNNNN DDDD (26);
//   vowels A EEEEE UUU A (10); consonants NNNNN NNNNN DDDD RRRRRRRRR NNNNN DDDD (32);
//   elders 1997, 2023, 2030, 2035, ... (v += reduire_99(v)).
struct Colonne {
  int age;
  std::vector<std::string> textes;  // in the order of kRangees
};

const Colonne kAnneDurand[] = {
    // age 0: 1975 -> 22/4; the age rows are empty; no active letter yet (essence 0):
    // physical 7+1+4+0 = 12 -> 3, current 3 + spiritual 8 = 11 -> 2, preoccupation 0+8+4+0 -> 3.
    {0, {"22/4", "8", "", "", "A=1", "9", "",  "A=1", "A=1", "",  "",
         "",     "",  "", "", "8",   "3", "2", "3",   "I",   "8", "22/4"}},
    // age 1: active A, passive D -> 1+4 = 5; vowel A, consonant N -> 14+1 = 15 -> 6;
    // age digit 1+0; personal 1998 -> 9; physical 7+1+4+5 = 17 -> 8; elders 2023 -> 7; arcane 1977 -> 6.
    {1, {"5", "9",   "1",   "1", "A=1", "9", "",  "N=5", "N=5", "A=1", "D=4",
         "5", "A=1", "N=5", "6", "1",   "8", "9", "1",   "XII", "7",   "6"}},
    // age 9: second letter of the first name; age digit 9+8 = 17 -> 8; N+R = 32 -> 5;
    // N+U = 35 -> 8; house IV; elders 2107 -> 10/1; arcane 1984+9 = 1993 -> 22/4.
    {9, {"22/4", "8",   "9",   "8", "N=5", "4", "",  "D=4", "N=5", "N=5",  "R=9",
         "5",    "U=3", "N=5", "8", "7",   "3", "1", "7",   "IV",  "10/1", "22/4"}},
    // age 12: 12/3; personal 2009 -> 11/2; age digit 3+2 = 5; minor cycle back on A; house I.
    {12, {"7", "11/2", "12/3", "5", "N=5", "4", "m", "N=5", "A=1", "E=5", "R=9",
          "5", "E=5",  "D=4",  "9", "7",   "3", "1", "7",   "I",   "8",   "10/1"}},
    // age 30: second sub-cycle (6) and second apogee (1); E+D = 9; D+A = 5; Mm.
    {30, {"7", "11/2", "30/3", "5", "E=5", "4", "Mm", "A=1", "N=5", "E=5", "D=4",
          "9", "A=1",  "D=4",  "5", "7",   "3", "1",  "8",   "VII", "8",   "10/1"}},
    // age 45: third apogee (5); E+N = 19 -> 1; physical 6+5+5+1 = 17 -> 8, current 8+7 = 15 -> 6,
    // preoccupation 8+8+5+1 = 22 -> 4; arcane 2020+45 = 2065 -> 13/4.
    {45, {"4", "8",   "45/9", "8", "N=5", "4", "M", "U=3", "N=5", "E=5",  "N=5",
          "1", "E=5", "D=4",  "9", "7",   "8", "6", "4",   "IV",  "19/1", "13/4"}},
};

TEST(PlanDeVie, AnneDurandAgeParAge) {
  for (const Colonne& attendu : kAnneDurand) {
    const LifePlan p = compute(kAnne, {2024, 3, 1}, 1975 + attendu.age);
    EXPECT_EQ(p.columns[0].age, attendu.age);
    EXPECT_EQ(colonne(captions(p), 1), attendu.textes) << "age " << attendu.age;
  }
}

TEST(PlanDeVie, Annee2024DuNeLe15Juillet1975) {
  // Column 3 of the cycle 2022-2030 is 2024: age 49 -> 49/4 (4+9 = 13 -> 4); age digit
  // reduire(49) + reduire(48) = 4 + 3 = 7; personal year 15+7+2024 = 2046 -> 12 -> 3.
  const zelto::Captions c = captions(compute(kAnne, {2024, 3, 1}));
  EXPECT_EQ(c.at("l_an(3)").text, "2024");
  EXPECT_EQ(c.at("l_age(3)").text, "49/4");
  EXPECT_EQ(c.at("l_cage(3)").text, "7");
  EXPECT_EQ(c.at("l_ap(3)").text, "3");
  EXPECT_EQ(c.at("l_au(3)").text, "8");
}

TEST(PlanDeVie, TexteDeLAge) {
  const struct {
    int age;
    const char* texte;
  } cas[] = {{0, ""},         {10, "1"},    {11, "11/2"},    {22, "22/4"}, {33, "33/6"},
             {29, "29/11/2"}, {35, "35/8"}, {38, "38/11/2"}, {44, "44/8"}};
  for (const auto& c : cas) {
    const LifePlan p = compute(kAnne, {2024, 3, 1}, 1975 + c.age);
    EXPECT_EQ(p.columns[0].age_text, c.texte) << c.age;
  }
}

TEST(PlanDeVie, PremiereAnneeSelonLAnneePersonnelleDuJour) {
  // Personal year of today for 15/7: reduire(22 + T).
  const struct {
    int annee_du_jour;
    int premiere;
  } cas[] = {
      {2022, 2022},  // 2044 -> 10 -> 1: today in column 1
      {2030, 2022},  // 2052 -> 9: today in column 9
      {2021, 2013},  // 2043 -> 9
      {2024, 2022},  // 2046 -> 3
      {2023, 2022},  // 2045 -> 2
  };
  for (const auto& c : cas) {
    const LifePlan p = compute(kAnne, {c.annee_du_jour, 12, 31});
    EXPECT_EQ(p.first_year, c.premiere) << c.annee_du_jour;
    for (int k = 0; k < kColonnes; ++k) EXPECT_EQ(p.columns[k].year, c.premiere + k);
  }
  // A first year given overrides today's cycle.
  EXPECT_EQ(compute(kAnne, {2024, 3, 1}, 1990).columns[8].year, 1998);
}

TEST(PlanDeVie, DecalageSelonLeMoisDeNaissance) {
  // Int((m - 1) x 1.508 / 12): 7 x 1.508 / 12 = 0.88, 8 x 1.508 / 12 = 1.005.
  for (int mois = 1; mois <= 12; ++mois) {
    const LifePlan p = compute(personne(U"Anne", U"Durand", 1, mois, 1975), {2024, 3, 1});
    EXPECT_EQ(p.label_shift_twips(), mois <= 8 ? 0 : 567) << mois;
  }
}

LifePlan aux_ages(const zelto::PersonRecord& p, std::array<int, kColonnes> ages) {
  for (int& a : ages) a += p.annee;
  return compute_years(p, ages);
}

TEST(PlanDeVie, SousCyclesBasculentAFinEtFinPlus28) {
  // Born 5/3/y: R = reduire(5+3+y+28); month 3, day 5, then the year.
  const struct {
    int annee;
    int fin;        // end of the first sub-cycle by R
    int troisieme;  // reduire(y)
  } cas[] = {
      {2000, 27, 2},  // 2036 -> 11 -> 2
      {2001, 26, 3},  // 2037 -> 3
      {2002, 25, 4},  // R 4
      {2003, 24, 5},  // R 5
      {2004, 32, 6},  // R 6
      {2005, 31, 7},  // R 7
      {2006, 30, 8},  // R 8
      {2007, 29, 9},  // R 9
      {2008, 28, 1},  // 2044 -> 10 -> 1
  };
  for (const auto& c : cas) {
    const LifePlan p = aux_ages(personne(U"A", U"B", 5, 3, c.annee),
                                {0, c.fin - 1, c.fin, c.fin + 27, c.fin + 28, c.fin + 60, 1, 2, 3});
    EXPECT_EQ(p.columns[0].sub_cycle, 3) << c.annee;
    EXPECT_EQ(p.columns[1].sub_cycle, 3) << c.annee;
    EXPECT_EQ(p.columns[2].sub_cycle, 5) << c.annee;
    EXPECT_EQ(p.columns[3].sub_cycle, 5) << c.annee;
    EXPECT_EQ(p.columns[4].sub_cycle, c.troisieme) << c.annee;
    EXPECT_EQ(p.columns[5].sub_cycle, c.troisieme) << c.annee;
    // The first sub-cycle ends in a personal year 1.
    EXPECT_EQ(p.columns[2].personal_year, 1) << c.annee;
  }
}

TEST(PlanDeVie, ApogeesBasculentA36MoinsLeChemin) {
  // 15/7/1975: path 8, switches at 28, 37, 46; apogees 4, 1, 5, 2.
  LifePlan p = aux_ages(kAnne, {27, 28, 36, 37, 45, 46, 90, 0, -3});
  const int anne[] = {4, 1, 1, 5, 5, 2, 2, 4, 4};
  for (int k = 0; k < kColonnes; ++k) EXPECT_EQ(p.columns[k].apogee, anne[k]) << k;

  // 1/1/2000: path 2002 -> 4, switches at 32, 41, 50; A0 1, A1 1, A2 2 -> 2, 3, 5, 3.
  p = aux_ages(personne(U"A", U"B", 1, 1, 2000), {31, 32, 40, 41, 49, 50, 0, 1, 2});
  const int autre[] = {2, 3, 3, 5, 5, 3, 2, 2, 2};
  for (int k = 0; k < kColonnes; ++k) EXPECT_EQ(p.columns[k].apogee, autre[k]) << k;

  // Masters kept before the sums: 29/11/1993 -> A0 11, A1 11, A2 22; P1 22 -> 4, P2 33 -> 6,
  // P3 10 -> 1, P4 33 -> 6; path 2033 -> 8.
  p = aux_ages(personne(U"A", U"B", 29, 11, 1993), {27, 28, 37, 46, 0, 0, 0, 0, 0});
  const int maitres[] = {4, 6, 1, 6, 4, 4, 4, 4, 4};
  for (int k = 0; k < kColonnes; ++k) EXPECT_EQ(p.columns[k].apogee, maitres[k]) << k;
}

TEST(PlanDeVie, ProfectionEtMarquesDuNom) {
  const LifePlan p = aux_ages(kAnne, {2, 11, 13, 24, 60, 90, 7, 15, 6});
  const char* maisons[] = {"XI", "II", "XII", "I", "I", "VII", "VI", "X", "VII"};
  const char* marques[] = {"", "", "", "m", "Mm", "Mm", "", "M", "m"};
  for (int k = 0; k < kColonnes; ++k) {
    EXPECT_EQ(p.columns[k].profection_text, maisons[k]) << p.columns[k].age;
    EXPECT_EQ(p.columns[k].name_cycle_marks, marques[k]) << p.columns[k].age;
  }
}

TEST(PlanDeVie, PrenomAccentueMarcheSurSesLettresSeules) {
  // Hélène -> HLNE: nine years on each of H, L, N, E, then H again.
  const LifePlan p = aux_ages(personne(U"Hélène", U"Durand", 15, 7, 1975), {0, 8, 9, 18, 27, 36, 1, 2, 3});
  const char lettres[] = {'H', 'H', 'L', 'N', 'E', 'H', 'H', 'H', 'H'};
  for (int k = 0; k < kColonnes; ++k) EXPECT_EQ(p.columns[k].passage_letter, lettres[k]) << k;
  // Minor cycle one letter a year: H L N E.
  EXPECT_EQ(p.columns[6].minor_letter, 'L');
  EXPECT_EQ(p.columns[7].minor_letter, 'N');
  // Active: H x8, L x3, N x5, E x5: age 8 on H, age 9 on L.
  EXPECT_EQ(p.columns[1].active_letter, 'H');
  EXPECT_EQ(p.columns[2].active_letter, 'L');
}

TEST(PlanDeVie, LaMarcheContinueAuDelaDe120Lettres) {
  // Passage of ANNE repeats every 36 years: ages 144 to 152 are on A again, 153 on N.
  // Major ANNEDURAND repeats every 10: age 150 on A, 155 on U.
  const LifePlan p = aux_ages(kAnne, {150, 153, 155, 119, 120, 121, 0, 0, 0});
  EXPECT_EQ(p.columns[0].passage_letter, 'A');
  EXPECT_EQ(p.columns[1].passage_letter, 'N');
  EXPECT_EQ(p.columns[0].major_letter, 'A');
  EXPECT_EQ(p.columns[2].major_letter, 'U');
  // Active A NNNNN NNNNN EEEEE every 16: position 120 = 7 x 16 + 8 -> N; 121 -> N (9th);
  // position 119 -> 7th -> N.
  EXPECT_EQ(p.columns[3].active_letter, 'N');
  EXPECT_EQ(p.columns[4].active_letter, 'N');
  // Passive every 26: position 121 = 4 x 26 + 17 -> the A of DURAND.
  EXPECT_EQ(p.columns[5].passive_letter, 'A');
}

TEST(PlanDeVie, NomsSansLettresLaissentLeursLignesVides) {
  // A first name of no letter A..Z: no passage, minor or active letter; the major cycle and
  // the vowels and consonants walk the surname only.
  LifePlan p = aux_ages(personne(U"--", U"Durand", 15, 7, 1975), {1, 9, 0, 0, 0, 0, 0, 0, 0});
  const LifePlanColumn& c = p.columns[0];
  EXPECT_FALSE(c.passage_letter);
  EXPECT_FALSE(c.aura);
  EXPECT_FALSE(c.minor_letter);
  EXPECT_FALSE(c.active_letter);
  EXPECT_EQ(c.passive_letter, 'D');
  EXPECT_FALSE(c.essence);
  EXPECT_EQ(c.major_letter, 'U');  // DURAND: age 1 on its second letter
  EXPECT_EQ(c.vowel_letter, 'U');  // U x3, A x1
  EXPECT_EQ(c.consonant_letter, 'D');
  EXPECT_FALSE(c.physical_aspect);
  EXPECT_FALSE(c.major_current);
  // The preoccupation needs no letter: age digit 1 + personal 9 + apogee 4 + essence 0 = 14 -> 5.
  EXPECT_EQ(c.major_preoccupation, 5);
  const zelto::Captions cap = captions(p);
  for (const char* vide :
       {"l_lpas(1)", "l_vibration(1)", "l_minn(1)", "l_actif(1)", "l_mixte(1)", "l_aphy(1)", "l_courant(1)"})
    EXPECT_EQ(cap.at(vide).text, "") << vide;

  // No vowel anywhere (Y would be one): vowels and ambiance empty, consonants walk on.
  p = aux_ages(personne(U"Brt", U"Smt", 15, 7, 1975), {1, 5, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_FALSE(p.columns[0].vowel_letter);
  EXPECT_FALSE(p.columns[0].ambiance);
  EXPECT_EQ(p.columns[0].consonant_letter, 'B');
  EXPECT_EQ(p.columns[1].consonant_letter, 'R');  // B x2, R x9

  // No consonant: consonants and ambiance empty.
  p = aux_ages(personne(U"Aya", U"Eau", 15, 7, 1975), {1, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_FALSE(p.columns[0].consonant_letter);
  EXPECT_FALSE(p.columns[0].ambiance);
  EXPECT_EQ(p.columns[0].vowel_letter, 'A');
}

TEST(PlanDeVie, ColonnesAvantLaNaissance) {
  // Born 5/5/2022, today in 2024: personal year 5+5+2024 = 2034 -> 9, so the cycle starts
  // in 2016, six years before the birth.
  const LifePlan p = compute(personne(U"Anne", U"Durand", 5, 5, 2022), {2024, 6, 1});
  ASSERT_EQ(p.first_year, 2016);
  const zelto::Captions c = captions(p);
  // 2016, age -6: universal 2016 -> 9; personal 2026 -> 1; the age rows reduce the digits
  // of -6 and -7: "6", and 6 + 7 = 13 -> 4; spiritual 4 + 1 = 5; arcane 2016 - 6 = 2010 -> 3.
  EXPECT_EQ(c.at("l_au(1)").text, "9");
  EXPECT_EQ(c.at("l_ap(1)").text, "1");
  EXPECT_EQ(c.at("l_age(1)").text, "6");
  EXPECT_EQ(c.at("l_cage(1)").text, "4");
  EXPECT_EQ(c.at("l_aspi(1)").text, "5");
  EXPECT_EQ(c.at("l_arcane(1)").text, "3");
  for (int i = 1; i <= 6; ++i)
    for (const char* vide :
         {"l_lpas", "l_vibration", "l_cn", "l_majn", "l_minn", "l_actif", "l_passif", "l_mixte", "l_voyelles",
          "l_consonnes", "l_amb", "l_aphy", "l_courant", "l_preoc", "l_profec", "l_anc"})
      EXPECT_EQ(c.at(zelto::label_name(vide, i)).text, "") << vide << " " << i;
  // 2022, the birth year: the walks begin; elders 2022 + 6 = 2028 -> 12/3.
  EXPECT_EQ(c.at("l_lpas(7)").text, "A=1");
  EXPECT_EQ(c.at("l_profec(7)").text, "I");
  EXPECT_EQ(c.at("l_anc(7)").text, "12/3");
  EXPECT_EQ(c.at("l_age(7)").text, "");
  EXPECT_EQ(c.at("l_actif(7)").text, "");
  EXPECT_EQ(c.at("l_actif(8)").text, "A=1");
  EXPECT_EQ(c.at("l_profec(9)").text, "XI");
}

TEST(PlanDeVie, AnneesExtremesSansDebordement) {
  // Born 1/1/1, the last column at 32767: age 32766.
  const LifePlan p = compute(personne(U"Anne", U"Durand", 1, 1, 1), {2024, 3, 1}, kAnneeMax - 8);
  const LifePlanColumn& c = p.columns[8];
  EXPECT_EQ(c.year, 32767);
  EXPECT_EQ(c.universal_year_text, "7");  // 3+2+7+6+7 = 25 -> 7
  EXPECT_EQ(c.personal_year_text, "9");   // 32769 -> 27 -> 9
  EXPECT_EQ(c.age_text, "32766/6");       // 24 -> 6
  EXPECT_EQ(c.arcane_text, "22/4");       // 32767 + 32766 = 65533 -> 22
  EXPECT_FALSE(c.elders_text.empty());
}

// The elders' cycle jumps through blocks of 10,000 by table: every column, near and far,
// births early and late, must read what the plain walk one year at a time gives.
TEST(PlanDeVie, CycleDesAnciensCommeLaMarcheAnneeParAnnee) {
  const auto pas = [](long long v) { return zelto::reduire_99(v); };
  for (const int naissance : {1, 2, 9, 50, 99, 1975, 9999, 20000, 32760}) {
    for (const int premiere :
         {naissance - 3, naissance + 1, naissance + 97, naissance + 4321, 12345, kAnneeMax - 8}) {
      if (premiere < 1 || premiere > kAnneeMax - 8) continue;
      zelto::PersonRecord p;
      p.prenom = U"Anne";
      p.nom = U"Durand";
      p.jour = 3;
      p.mois = 4;
      p.annee = naissance;
      const LifePlan plan = compute(p, {2024, 1, 1}, premiere);
      long long v = naissance + pas(naissance);
      int age = 0;
      for (const LifePlanColumn& c : plan.columns) {
        if (c.age < 0) {
          EXPECT_EQ(c.elders_text, "");
          continue;
        }
        for (; age < c.age; ++age) v += pas(v);
        EXPECT_EQ(c.elders_text, zelto::texte_22(v)) << naissance << " " << c.year;
      }
    }
  }
}

TEST(PlanDeVie, LibellesDansLOrdreDeLExport) {
  const zelto::Captions c = captions(compute(kAnne, {2024, 3, 1}));
  std::vector<std::string> attendus;
  for (int i = 1; i <= 9; ++i) attendus.push_back("l_an(" + std::to_string(i) + ")");
  for (int i = 1; i <= 9; ++i)
    for (const auto& r : kRangees) attendus.push_back(r + "(" + std::to_string(i) + ")");
  std::vector<std::string> noms;
  for (const auto& [nom, cell] : c.entries()) {
    noms.push_back(nom);
    EXPECT_TRUE(cell.written) << nom;
    EXPECT_FALSE(cell.color) << nom;
  }
  EXPECT_EQ(noms, attendus);
  EXPECT_EQ(c.at("l_an(1)").text, "2022");
  EXPECT_EQ(c.at("l_an(9)").text, "2030");
}

}  // namespace
}  // namespace plan
