#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "views/annee/year_view.h"

namespace annee {
namespace {

using Ligne = std::vector<std::string>;

// The texts of one label array, in index order, as the window shows them.
Ligne ligne(const zelto::Captions& c, const std::string& nom, int premier, int dernier) {
  Ligne l;
  for (int i = premier; i <= dernier; ++i) l.push_back(c.at(zelto::label_name(nom, i)).text);
  return l;
}
Ligne mois(const zelto::Captions& c, const std::string& nom) { return ligne(c, nom, 1, kColonnes); }

DateNaissance naissance(int jour, int mois, int annee) { return {jour, mois, annee, jour + mois + annee}; }

const DateNaissance kMarie = naissance(12, 7, 1975);  // S = 1994

class ExempleMarie : public ::testing::Test {
 protected:
  const YearViewResult r = compute(kMarie, 2010, 2010);
  const zelto::Captions c = captions(r);
};

TEST_F(ExempleMarie, AnneesEtMois) {
  EXPECT_EQ(c.at("an").text, "2010");
  EXPECT_EQ(c.at("Label4").text, "2011");
  // 2029 -> 13: a karmic debt stays in the personal year text.
  EXPECT_EQ(ligne(c, "l_au", 0, 1), (Ligne{"3", "4"}));
  EXPECT_EQ(ligne(c, "l_ap", 0, 1), (Ligne{"13/4", "5"}));
  EXPECT_EQ(r.pyp, 3);
  EXPECT_EQ(r.py, 4);
  EXPECT_EQ(r.py1, 5);
  EXPECT_EQ(r.pm, (std::array<int, 16>{6, 5, 6, 7, 8, 9, 1, 11, 3, 4, 5, 6, 7, 6, 7, 8}));
  EXPECT_EQ(mois(c, "l_mu"),
            (Ligne{"4", "5", "6", "7", "8", "9", "1", "11/2", "3", "4", "5", "6", "5", "6", "7"}));
  EXPECT_EQ(mois(c, "l_mp"),
            (Ligne{"5", "6", "7", "8", "9", "1", "11/2", "3", "4", "5", "6", "7", "6", "7", "8"}));
}

TEST_F(ExempleMarie, ApogeesDifferencesResiduels) {
  EXPECT_EQ(ligne(c, "l_apog", 1, 5), (Ligne{"4", "5", "9", "7", "5"}));
  // Minor 2 and 3 of 2010, minor 3 of 2011, major 1 and 1.
  EXPECT_EQ(ligne(c, "l_diff", 1, 5), (Ligne{"2", "3", "3", "1", "1"}));
  EXPECT_EQ(c.at("residuan"), (zelto::Cell{.text = "7", .width_twips = 5655}));   // columns 1 to 6
  EXPECT_EQ(c.at("residuan2"), (zelto::Cell{.text = "9", .width_twips = 2775}));  // columns 13 to 15
  EXPECT_EQ(r.residuel_y.fin, 6);
  EXPECT_EQ(r.residuel_y1.fin, 5);
  EXPECT_EQ(r.residuel_y1.derniere_colonne, 15);
  EXPECT_EQ(mois(c, "l_resm"),
            (Ligne{"11/2 (19)", "11/2 (18)", "4 (17)", "6 (16)", "8 (24)", "9 (23)", "3 (22)", "5 (21)",
                   "7 (20)", "9 (19)", "11/2 (18)", "4 (17)", "4 (17)", "4 (16)", "6 (24)"}));
}

TEST_F(ExempleMarie, SousCyclesAmbiancePeriodicite) {
  EXPECT_EQ(r.cycles[0].c1, 22);
  EXPECT_EQ(r.cycles[0].c2, 6);
  EXPECT_EQ(r.cycles[0].c3, 1);
  EXPECT_EQ(r.cycles[1].c1, 22);
  EXPECT_EQ(r.cycles[1].c2, 7);
  EXPECT_EQ(r.cycles[1].c3, 11);
  EXPECT_EQ(mois(c, "l_sc"), (Ligne{"6", "6", "6 (12) 1", "1", "1", "1", "1 (12) 22/4", "22/4", "22/4",
                                    "22/4", "22/4 (12) 7", "7", "7", "7", "7 (12) 11/2"}));
  EXPECT_EQ(mois(c, "l_amb"), (Ligne{"6", "7", "8 (12) 3", "4", "5", "6", "7 (12) 1", "2", "3", "4",
                                     "5 (12) 8", "9", "9", "1", "2 (12) 6"}));
  EXPECT_EQ(mois(c, "l_per"), (Ligne{"4", "4 (8) 5", "5", "6", "6 (23) 7", "7", "7 (12) 1", "1", "1 (3) 2",
                                     "2 (26) 3", "3", "3 (18) 4", "4", "4 (8) 5", "5"}));
  // The fifth to seventh periods fall in 2011, each one day earlier than the one before.
  EXPECT_EQ(r.debuts_periodes[4], (zelto::Date{2011, 2, 8}));
  EXPECT_EQ(r.debuts_periodes[5], (zelto::Date{2011, 4, 1}));
  EXPECT_EQ(r.debuts_periodes[6], (zelto::Date{2011, 5, 23}));
}

TEST_F(ExempleMarie, LabelsDansLOrdreDeLaFenetre) {
  std::vector<std::string> attendus = {"an", "Label4", "l_au(0)", "l_au(1)", "l_ap(0)", "l_ap(1)"};
  auto tableau = [&](const char* nom, int premier, int dernier) {
    for (int i = premier; i <= dernier; ++i)
      attendus.push_back(std::string(nom) + "(" + std::to_string(i) + ")");
  };
  tableau("l_mu", 1, 15);
  tableau("l_mp", 1, 15);
  tableau("l_apog", 1, 5);
  tableau("l_diff", 1, 5);
  tableau("l_sc", 1, 15);
  tableau("l_per", 1, 15);
  tableau("l_amb", 1, 15);
  attendus.push_back("residuan");
  attendus.push_back("residuan2");
  tableau("l_resm", 1, 15);
  std::vector<std::string> noms;
  for (const auto& [nom, cell] : c.entries()) {
    noms.push_back(nom);
    EXPECT_FALSE(cell.color) << nom;
    EXPECT_EQ(cell.width_twips.has_value(), nom == "residuan" || nom == "residuan2") << nom;
  }
  EXPECT_EQ(noms, attendus);

  // The empty view of a person without a checked date names the same labels.
  const zelto::Captions vide = captions_vides(2010);
  std::vector<std::string> vides;
  for (const auto& [nom, cell] : vide.entries()) {
    vides.push_back(nom);
    EXPECT_EQ(cell.text, nom == "an" ? "2010" : nom == "Label4" ? "2011" : "") << nom;
  }
  EXPECT_EQ(vides, attendus);
}

// Birth 29 February 1980 (S = 2011), shown in 2011 with the clock in 2011.
TEST(AnneeVue, NeLe29Fevrier1980En2011) {
  const zelto::Captions c = captions(compute(naissance(29, 2, 1980), 2011, 2011));
  EXPECT_EQ(ligne(c, "l_au", 0, 1), (Ligne{"4", "5"}));
  EXPECT_EQ(ligne(c, "l_ap", 0, 1), (Ligne{"8", "9"}));  // 2042 -> 8, 2043 -> 9
  // UY = 4, UY1 = 5; PY = 8 and PY1 = 9 so PM = 9, 1, 11, 3 ... 1, 2 | 1, 11, 3.
  EXPECT_EQ(mois(c, "l_mu"),
            (Ligne{"5", "6", "7", "8", "9", "1", "11/2", "3", "4", "5", "6", "7", "6", "7", "8"}));
  EXPECT_EQ(mois(c, "l_mp"),
            (Ligne{"9", "1", "11/2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "1", "11/2", "3"}));
  // dm = 4, xr = 4, s = 8: A = 8, 3, 11, 3; d1 = |4 - 4| = 0 is left blank, d2 = 4, d3 = 4.
  // 2012: xr = 5, s = 9: A1 = 9, d1 = 1, d3 = |1 - 5| = 4.
  EXPECT_EQ(ligne(c, "l_apog", 1, 5), (Ligne{"8", "3", "11/2", "3", "9"}));
  EXPECT_EQ(ligne(c, "l_diff", 1, 5), (Ligne{"", "4", "1", "4", "4"}));
  // PY = 8: 7 + 8 = 15 -> 6, until month 2 (8 + 2 = 10); PY1 = 9: 8 + 9 -> 8, month 1 only.
  EXPECT_EQ(c.at("residuan"), (zelto::Cell{.text = "6", .width_twips = 1815}));
  EXPECT_EQ(c.at("residuan2"), (zelto::Cell{.text = "8", .width_twips = 855}));
  // January: PM(0) = 1 (7 + 12 = 19), PM(1) = 9, base 10 -> 1; 9 + 8 + d reduces to 1 on the 2nd,
  // 11th, 20th, 29th. February: PM(2) = 1, so 9, and the 19th.
  EXPECT_EQ(mois(c, "l_resm"),
            (Ligne{"1 (20)", "9 (19)", "3 (18)", "5 (17)", "7 (16)", "9 (24)", "11/2 (23)", "4 (22)",
                   "6 (21)", "8 (20)", "9 (19)", "3 (18)", "9 (18)", "3 (17)", "5 (16)"}));
  // C1 = 1980 -> 9 in every cycle; S reduces to 4. Cycle 2010: C2 = 2006 -> 8, C3 = 17 -> 8.
  // Cycle 2011: C2 = 9, C3 = 9, so its fifth and ninth months change nothing and show no day.
  EXPECT_EQ(mois(c, "l_sc"),
            (Ligne{"8", "8 (29) 9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9"}));
  EXPECT_EQ(mois(c, "l_amb"),
            (Ligne{"7", "8 (29) 9", "1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "1", "2", "3"}));
  // From 28 February: the last day of the month, so February keeps 7 and March shows 1.
  // Starts: 28/2, 22/4, 14/6, 6/8, 28/9, 20/11 and 11/1 (12/1/2012 moved back one day).
  EXPECT_EQ(mois(c, "l_per"), (Ligne{"6 (11) 7", "7", "1", "1 (22) 2", "2", "2 (14) 3", "3", "3 (6) 4",
                                     "4 (28) 5", "5", "5 (20) 6", "6", "6 (11) 7", "7", "1"}));
}

TEST(AnneeVue, AnneePersonnelle1) {
  // 12 + 7 + 2007 = 2026 -> 10 -> 1.
  const YearViewResult r = compute(kMarie, 2007, 2007);
  const zelto::Captions c = captions(r);
  ASSERT_EQ(r.py, 1);
  EXPECT_EQ(ligne(c, "l_ap", 0, 1), (Ligne{"1", "11/2"}));  // 2026 -> 10 -> 1; 2027 -> 11
  // 9, not reduire(0 + 1); the first personal month 1 is September (1 + 9 = 10).
  EXPECT_EQ(c.at("residuan"), (zelto::Cell{.text = "9", .width_twips = 855 + 960 * 8}));
  EXPECT_EQ(r.residuel_y.fin, 9);
  // PY1 = 2: 1 + 2 = 3 until month 8; the bar stops at the last column.
  EXPECT_EQ(c.at("residuan2"), (zelto::Cell{.text = "3", .width_twips = 2775}));
  // September's personal month is 1 (base 9); October's is 11, base 1 + 11 = 12 -> 3.
  EXPECT_EQ(c.at("l_resm(9)").text.substr(0, 2), "9 ");
  EXPECT_EQ(c.at("l_resm(10)").text.substr(0, 2), "3 ");
}

TEST(AnneeVue, NeLePremierDuMois) {
  // 1 March 1990, S = 1994; C1 = 1990 -> 19 -> 1, C2 of 2009/2010/2011 = 6/7/8, C3 = 7/8/9.
  const zelto::Captions c = captions(compute(naissance(1, 3, 1990), 2010, 2010));
  // The first period starts on 1 March: March shows 1 alone.
  EXPECT_EQ(mois(c, "l_per"), (Ligne{"6 (12) 7", "7", "1", "1 (23) 2", "2", "2 (15) 3", "3", "3 (7) 4",
                                     "4 (29) 5", "5", "5 (21) 6", "6", "6 (12) 7", "7", "1"}));
  // The sub-cycles still change on the first, and say so.
  EXPECT_EQ(mois(c, "l_sc"), (Ligne{"7", "7", "7 (1) 1", "1", "1", "1", "1 (1) 7", "7", "7", "7", "7 (1) 8",
                                    "8", "8", "8", "8 (1) 1"}));
}

TEST(AnneeVue, AnneeAfficheeAutreQueLAnneeDeLHorloge) {
  const Ligne per2010 = mois(captions(compute(kMarie, 2010, 2010)), "l_per");
  for (int y : {1900, 2012, 2050}) {
    const zelto::Captions c = captions(compute(kMarie, y, 2010));
    EXPECT_EQ(mois(c, "l_per"), per2010) << y;
    EXPECT_EQ(c.at("an").text, std::to_string(y));
  }
  // 2012: 2031 -> 6, universal year 5.
  const zelto::Captions c2012 = captions(compute(kMarie, 2012, 2010));
  EXPECT_EQ(ligne(c2012, "l_ap", 0, 1), (Ligne{"6", "7"}));
  EXPECT_EQ(ligne(c2012, "l_au", 0, 1), (Ligne{"5", "6"}));

  // The year shown stays, the clock moves to 2011: only the periodicity changes. In 2011 the
  // sixth period would begin on 1 April 2012 and moves back to 31 March, the last day of the
  // month, so March keeps 5 and April shows 6.
  const zelto::Captions c2011 = captions(compute(kMarie, 2010, 2011));
  EXPECT_EQ(mois(c2011, "l_per"), (Ligne{"4", "4 (8) 5", "5", "6", "6 (22) 7", "7", "7 (12) 1", "1",
                                         "1 (3) 2", "2 (26) 3", "3", "3 (18) 4", "4", "4 (8) 5", "5"}));
  const zelto::Captions c2010 = captions(compute(kMarie, 2010, 2010));
  for (const char* nom : {"l_mu", "l_mp", "l_sc", "l_amb", "l_resm"})
    EXPECT_EQ(mois(c2011, nom), mois(c2010, nom)) << nom;
}

TEST(AnneeVue, AnneeUniverselleMaitreGardeeAnneePersonnelleReduite) {
  // 2009 -> 11 kept: November 11 + 11 = 22. D + M + Y = 11 + 7 + 2009 = 2027 -> 11, reduced
  // to PY = 2 first: September 2 + 9 = 11, November 2 + 11 = 13 -> 4 (not 22/4).
  const zelto::Captions c = captions(compute(naissance(11, 7, 1980), 2009, 2009));
  EXPECT_EQ(ligne(c, "l_au", 0, 1), (Ligne{"11/2", "3"}));
  EXPECT_EQ(ligne(c, "l_ap", 0, 1), (Ligne{"11/2", "3"}));
  EXPECT_EQ(mois(c, "l_mu"),
            (Ligne{"3", "4", "5", "6", "7", "8", "9", "1", "2", "3", "22/4", "5", "4", "5", "6"}));
  EXPECT_EQ(mois(c, "l_mp"),
            (Ligne{"3", "4", "5", "6", "7", "8", "9", "1", "11/2", "3", "4", "5", "4", "5", "6"}));
}

TEST(AnneeVue, NeLe1erDecembreAnneeAfficheeAvantLHorloge) {
  // 1/12/1990, S = 2003 -> 5, Y = 2015, C = 2024 (a leap year).
  const zelto::Captions c = captions(compute(naissance(1, 12, 1990), 2015, 2024));
  // 2015 -> 8, 2016 -> 9; 2028 -> 12 -> 3, 2029 -> 13/4. PYp = 2, PY = 3, PY1 = 4.
  EXPECT_EQ(ligne(c, "l_au", 0, 1), (Ligne{"8", "9"}));
  EXPECT_EQ(ligne(c, "l_ap", 0, 1), (Ligne{"3", "13/4"}));
  EXPECT_EQ(mois(c, "l_mu"),
            (Ligne{"9", "1", "11/2", "3", "4", "5", "6", "7", "8", "9", "1", "2", "1", "11/2", "3"}));
  EXPECT_EQ(mois(c, "l_mp"),
            (Ligne{"4", "5", "6", "7", "8", "9", "1", "11/2", "3", "4", "5", "6", "5", "6", "7"}));
  // dm = 4; 2015: xr = 8, s = 3: A = 3, 7, 1, 11; d1 = 4, d2 = 1, d3 = 3.
  // 2016: xr = 9, s = 4: A1 = 13 -> 4, d1 = 5, d2 = 0, d3 = 5.
  EXPECT_EQ(ligne(c, "l_apog", 1, 5), (Ligne{"3", "7", "1", "11/2", "4"}));
  EXPECT_EQ(ligne(c, "l_diff", 1, 5), (Ligne{"4", "1", "5", "3", "5"}));
  // PY = 3: 2 + 3 = 5 until July (3 + 7 = 10); PY1 = 4: 3 + 4 = 7 until June, cut at column 15.
  EXPECT_EQ(c.at("residuan"), (zelto::Cell{.text = "5", .width_twips = 855 + 960 * 6}));
  EXPECT_EQ(c.at("residuan2"), (zelto::Cell{.text = "7", .width_twips = 2775}));
  // PM(0) = 14 -> 5, PM = 4 5 6 7 8 9 1 11 3 4 5 6 | 5 6 7. January: 5 + 4 = 9, 4 + 3 + d
  // reduces to 1 on the 3rd, 12th, 21st.
  EXPECT_EQ(mois(c, "l_resm"),
            (Ligne{"9 (21)", "9 (20)", "11/2 (19)", "4 (18)", "6 (17)", "8 (16)", "9 (24)", "3 (23)",
                   "5 (22)", "7 (21)", "9 (20)", "11/2 (19)", "11/2 (19)", "11/2 (18)", "4 (17)"}));
  // C1 = 1990 -> 19 -> 1. Cycle 2014: C2 = 2009 -> 11, C3 = 2 + 1 = 3; cycle 2015: C2 = 3, C3 = 4.
  // The cycle of 2014 starts in December 2014: its fifth month is April, its ninth August.
  EXPECT_EQ(mois(c, "l_sc"), (Ligne{"1", "1", "1", "1 (1) 11/2", "11/2", "11/2", "11/2", "11/2 (1) 3", "3",
                                    "3", "3", "3 (1) 1", "1", "1", "1"}));
  // April: reduire(3 + 4) + 3 + 1 = 11 -> 2, + 11 instead = 21 -> 3.
  EXPECT_EQ(mois(c, "l_amb"), (Ligne{"8", "9", "1", "2 (1) 3", "4", "5", "6", "7 (1) 8", "9", "1", "2",
                                     "3 (1) 1", "1", "2", "3"}));
  // In 2024 from 1 December: 1/12, then 23/1 -> 22/1, 16/3 -> 15/3, 7/5 -> 6/5, 28/6 -> 27/6,
  // 19/8 -> 18/8, 10/10 -> 9/10 (2025 each time, one more day back at every step).
  EXPECT_EQ(mois(c, "l_per"), (Ligne{"1 (22) 2", "2", "2 (15) 3", "3", "3 (6) 4", "4 (27) 5", "5", "5 (18) 6",
                                     "6", "6 (9) 7", "7", "1", "1 (22) 2", "2", "2 (15) 3"}));
}

TEST(AnneeVue, PeriodiciteFinsDeMoisEtAnneeSuivante) {
  struct Cas {
    int jour, mois, horloge;
    Ligne periodicite;  // columns 1 to 12; 13 to 15 repeat 1 to 3
  };
  const Cas cas[] = {
      // 31 January 2024 is the month's last day: January keeps 7. Then 24/3, 16/5, 8/7, 30/8
      // (not August's last day), 22/10, 14/12; January stays 7 as December's fill finds it written.
      {31,
       1,
       2024,
       {"7", "1", "1 (24) 2", "2", "2 (16) 3", "3", "3 (8) 4", "4 (30) 5", "5", "5 (22) 6", "6", "6 (14) 7"}},
      // 31 April becomes 30 April, the last day. Then 22/6, 14/8, 6/10, 28/11, 20/1/2024 -> 19/1,
      // 12/3/2024 -> 11/3 (two days back in all; 2024 is a leap year).
      {31,
       4,
       2023,
       {"5 (19) 6", "6", "6 (11) 7", "7", "1", "1 (22) 2", "2", "2 (14) 3", "3", "3 (6) 4", "4 (28) 5", "5"}},
      // 31 February becomes 29 February in a leap clock year, the last day: February keeps 7.
      {31,
       2,
       2024,
       {"6 (11) 7", "7", "1", "1 (22) 2", "2", "2 (14) 3", "3", "3 (6) 4", "4 (28) 5", "5", "5 (20) 6", "6"}},
      // From 15 November 2010: 7/1/2011 -> 6/1, 28/2 -> 27/2 (no longer February's last day),
      // 21/4 -> 20/4, 12/6 -> 11/6, 3/8 -> 2/8, 24/9 -> 23/9.
      {15,
       11,
       2010,
       {"1 (6) 2", "2 (27) 3", "3", "3 (20) 4", "4", "4 (11) 5", "5", "5 (2) 6", "6 (23) 7", "7", "7 (15) 1",
        "1"}},
  };
  for (const Cas& k : cas) {
    Ligne attendue = k.periodicite;
    attendue.insert(attendue.end(), k.periodicite.begin(), k.periodicite.begin() + 3);
    EXPECT_EQ(mois(captions(compute(naissance(k.jour, k.mois, 1990), 2010, k.horloge)), "l_per"), attendue)
        << k.jour << "/" << k.mois << " en " << k.horloge;
  }
}

TEST(AnneeVue, DernierJour) {
  struct Cas {
    int mois, annee, jours;
  };
  for (const Cas& k : {Cas{2, 1900, 28}, Cas{2, 2000, 29}, Cas{2, 2011, 28}, Cas{2, 2012, 29},
                       Cas{12, 2011, 31}, Cas{4, 2012, 30}, Cas{1, 1900, 31}})
    EXPECT_EQ(dernierjour(k.mois, k.annee), k.jours) << k.mois << "/" << k.annee;
}

TEST(AnneeVue, JourDuResiduelMensuelEntre16Et24) {
  for (int jour : {1, 9, 17, 28, 31})
    for (int mois = 1; mois <= 12; ++mois)
      for (int y = 2000; y < 2009; ++y) {
        const YearViewResult r = compute(naissance(jour, mois, 1975), y, 2011);
        for (const ResiduelMensuel& m : r.residuels_mensuels) {
          EXPECT_GE(m.jour, 16);
          EXPECT_LE(m.jour, 24);
        }
      }
}

TEST(AnneeVue, AnneesExtremesSansDebordement) {
  // 32767 + 1 and the sums with it are worked out beyond 16 bits.
  const zelto::Captions c = captions(compute(kMarie, 32767, 2010));
  EXPECT_EQ(c.at("Label4").text, "32768");
  EXPECT_EQ(c.at("l_au(1)").text, "8");  // 32768 -> 26 -> 8
  // 12 + 7 + 32768 = 32787 -> 27 -> 9 (wrapped to 16 bits it would read -32749 -> 7).
  EXPECT_EQ(c.at("l_ap(1)").text, "9");
}

TEST(AnneeVue, DateNonControleeRefusee) {
  EXPECT_THROW(compute({0, 0, 0, 0}, 2010, 2010), std::invalid_argument);
  EXPECT_THROW(compute(naissance(12, 13, 1975), 2010, 2010), std::invalid_argument);
  EXPECT_THROW(compute(naissance(32, 7, 1975), 2010, 2010), std::invalid_argument);
}

}  // namespace
}  // namespace annee
