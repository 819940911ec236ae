#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "views/trace/life_trace.h"

namespace trace {
namespace {

zelto::PersonRecord personne(const char32_t* prenom, const char32_t* nom, int jour, int mois, int annee) {
  return {prenom, nom, static_cast<std::int16_t>(jour), static_cast<std::int16_t>(mois),
          static_cast<std::int16_t>(annee)};
}

const zelto::PersonRecord kAnne = personne(U"ANNE", U"DURAND", 15, 7, 1975);
constexpr zelto::Date kAujourdhui{2010, 6, 1};

std::vector<std::string> decouper(const std::string& texte, const std::string& separateur) {
  std::vector<std::string> morceaux;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = texte.find(separateur, debut);
    morceaux.push_back(texte.substr(debut, fin - debut));
    if (fin == std::string::npos) return morceaux;
    debut = fin + separateur.size();
  }
}

// The columns of a line of the report after the age.
enum Colonne { Apo, SsCyc, Pass, Aura, Actif, Passif, Essen, Prof, Real, Exist };

// The fields of the report's line for one age, without the age: what the window shows.
std::vector<std::string> champs(const LifeTrace& t, int age) {
  const auto lignes = decouper(rapport(t), "\r\n");
  const auto cellules = decouper(lignes.at(static_cast<std::size_t>(age) + 1), "\t");
  EXPECT_EQ(cellules.at(0), std::to_string(age));
  return {cellules.begin() + 1, cellules.end()};
}

std::string champ(const LifeTrace& t, int age, Colonne c) { return champs(t, age).at(c); }

// Ages at which one column is written, with what it shows.
std::map<int, std::string> colonne(const LifeTrace& t, Colonne c) {
  std::map<int, std::string> ecrits;
  const auto lignes = decouper(rapport(t), "\r\n");
  for (int a = 0; a <= kAgeMax; ++a) {
    const auto cellules = decouper(lignes.at(static_cast<std::size_t>(a) + 1), "\t");
    if (const std::string& s = cellules.at(1 + c); !s.empty()) ecrits[a] = s;
  }
  return ecrits;
}

TEST(TraceDeVie, DateDu15Juillet1975) {
  const LifeTrace t = compute(kAnne, kAujourdhui);
  // 15 + 7 + 1975 = 1997 -> 26 -> 8; T1 = 36 - 8.
  EXPECT_EQ(t.somme_chemin, 1997);
  EXPECT_EQ(t.chemin, "8");
  EXPECT_EQ(t.bornes, (std::array<int, 3>{28, 37, 46}));
  const auto& ap = t.pyramide.apogees;
  EXPECT_EQ((std::array<int, 3>{ap[0], ap[1], ap[2]}), (std::array<int, 3>{7, 6, 22}));
  EXPECT_EQ((std::array<int, 4>{ap[3], ap[4], ap[5], ap[6]}), (std::array<int, 4>{4, 1, 5, 11}));
  EXPECT_EQ(t.pyramide.defis, (std::array<std::int16_t, 4>{1, 2, 1, 3}));

  EXPECT_EQ(colonne(t, Apo), (std::map<int, std::string>{{0, "4"}, {28, "1"}, {37, "5"}, {46, "11/2"}}));
  // R = reduire(1997 + 28) = reduire(2025) = 9: the day's sub-cycle begins at 29, the year's at 57.
  EXPECT_EQ(colonne(t, SsCyc), (std::map<int, std::string>{{0, "7"}, {29, "6"}, {57, "22/4"}}));
}

TEST(TraceDeVie, DebutDesSousCyclesSelonR) {
  // d + m + y chosen so that R = reduire(d + m + y + 28) runs through 1..9.
  struct Cas {
    int jour, mois, annee, debut;
  };
  const Cas cas[] = {
      {1, 1, 1978, 28},  // 1980 + 28 = 2008 -> 10 -> 1
      {2, 1, 1978, 27},  // 2009 -> 11 -> 2
      {3, 1, 1978, 26},  // 2010 -> 3
      {4, 1, 1978, 25},  // 2011 -> 4
      {5, 1, 1978, 24},  // 2012 -> 5
      {6, 1, 1978, 32},  // 2013 -> 6
      {7, 1, 1978, 31},  // 2014 -> 7
      {8, 1, 1978, 30},  // 2015 -> 8
      {9, 1, 1978, 29},  // 2016 -> 9
  };
  for (const Cas& c : cas) {
    const LifeTrace t = compute(personne(U"Léa", U"Roy", c.jour, c.mois, c.annee), kAujourdhui);
    const auto sc = colonne(t, SsCyc);
    ASSERT_EQ(sc.size(), 3u) << c.jour;
    EXPECT_EQ(std::next(sc.begin())->first, c.debut) << c.jour;
    EXPECT_EQ(std::prev(sc.end())->first, c.debut + 28) << c.jour;
  }
}

TEST(TraceDeVie, PassageDAnne) {
  const LifeTrace t = compute(kAnne, kAujourdhui);
  // AAAAAAAAA NNNNNNNNN NNNNNNNNN EEEEEEEEE, then again: nothing at 18 (N again), 54 or 81.
  // Aura = reduire(p(c) + 8): A 1 + 8 = 9; N 14 + 8 = 22 -> 4; E 5 + 8 = 13 -> 4.
  EXPECT_EQ(colonne(t, Pass),
            (std::map<int, std::string>{
                {0, "A=1"}, {9, "N=5"}, {27, "E=5"}, {36, "A=1"}, {45, "N=5"}, {63, "E=5"}, {72, "A=1"}}));
  EXPECT_EQ(colonne(t, Aura),
            (std::map<int, std::string>{
                {0, "9"}, {9, "4"}, {27, "4"}, {36, "9"}, {45, "4"}, {63, "4"}, {72, "9"}}));
}

TEST(TraceDeVie, LesSequencesNeGardentQueLesLettresAZ) {
  // Hélène keeps H L N E: the accented letters are dropped, not folded.
  const LifeTrace t = compute(personne(U" Hélène ", U"Roy", 15, 7, 1975), kAujourdhui);
  EXPECT_EQ(colonne(t, Pass), (std::map<int, std::string>{{0, "H=8"},
                                                          {9, "L=3"},
                                                          {18, "N=5"},
                                                          {27, "E=5"},
                                                          {36, "H=8"},
                                                          {45, "L=3"},
                                                          {54, "N=5"},
                                                          {63, "E=5"},
                                                          {72, "H=8"}}));
  // Lower case shows in capitals.
  const LifeTrace minuscules = compute(personne(U"anne", U"durand", 15, 7, 1975), kAujourdhui);
  EXPECT_EQ(champs(minuscules, static_cast<int>(0)),
            (std::vector<std::string>{"4", "7", "A=1", "9", "A=1", "D=4", "5", "I", "Indi", "0"}));
  EXPECT_EQ(champ(minuscules, 9, Pass), "N=5");
}

TEST(TraceDeVie, PremieresLignesDAnneDurand) {
  const LifeTrace t = compute(kAnne, kAujourdhui);
  // Active ANNE: A x1, N x5, N x5, E x5 (16 a pass). Passive DURAND: D x4, U x3, R x9, A x1,
  // N x5, D x4 (26 a pass). Essence: active + passive value, written where its text changes.
  using L = std::vector<std::string>;
  const std::vector<L> attendu = {
      {"4", "7", "A=1", "9", "A=1", "D=4", "5", "I", "Indi", "0"},
      {"", "", "", "", "N=5", "", "9", "XII", "", ""},  // N5 + D4
      {"", "", "", "", "", "", "", "XI", "", ""},
      {"", "", "", "", "", "", "", "X", "", ""},
      {"", "", "", "", "", "U=3", "8", "IX", "", ""},  // N5 + U3
      {"", "", "", "", "", "", "", "VIII", "", ""},
      {"", "", "", "", "", "", "", "VII", "", ""},
      {"", "", "", "", "", "R=9", "5", "VI", "", "7"},  // N5 + R9 = 14 -> 5
      {"", "", "", "", "", "", "", "V", "", ""},
      {"", "", "N=5", "4", "", "", "", "IV", " Asso", ""},
      {"", "", "", "", "", "", "", "III", "", ""},
      {"", "", "", "", "E=5", "", "", "II", "", ""},  // E5 + R9 = 14 -> 5 again: not written
      {"", "", "", "", "", "", "", "I", "", ""},
      {"", "", "", "", "", "", "", "XII", "", ""},
      {"", "", "", "", "", "", "", "XI", "", "14"},
      {"", "", "", "", "", "", "", "X", "", ""},
      {"", "", "", "", "A=1", "A=1", "2", "IX", "", ""},
      {"", "", "", "", "N=5", "N=5", "1", "VIII", "", ""},  // 5 + 5 = 10 -> 1
  };
  for (std::size_t a = 0; a < attendu.size(); ++a)
    EXPECT_EQ(champs(t, static_cast<int>(a)), attendu[a]) << "age " << a;

  // The passive D of one pass runs into the D that opens the next: nothing at 26.
  EXPECT_EQ(colonne(t, Passif).count(26), 0u);
  EXPECT_EQ(champ(t, 22, Passif), "D=4");
  EXPECT_EQ(champ(t, 30, Passif), "U=3");
}

TEST(TraceDeVie, ColonnesFixes) {
  const LifeTrace t = compute(kAnne, kAujourdhui);
  EXPECT_EQ(colonne(t, Real), (std::map<int, std::string>{{0, "Indi"},
                                                          {9, " Asso"},
                                                          {18, "Expr"},
                                                          {27, "Trav"},
                                                          {36, "Lib"},
                                                          {45, "Resp"},
                                                          {54, "Intr"},
                                                          {63, "Mat"},
                                                          {72, "Accu"}}));
  std::map<int, std::string> existence;
  for (int a = 0; a <= 77; a += 7) existence[a] = std::to_string(a);
  EXPECT_EQ(colonne(t, Exist), existence);
  // The house goes back one a year and comes round every twelve.
  EXPECT_EQ(champ(t, 12, Prof), "I");
  EXPECT_EQ(champ(t, 13, Prof), "XII");
  EXPECT_EQ(champ(t, 80, Prof), "V");  // 80 = 6 * 12 + 8: eight steps back from I
}

TEST(TraceDeVie, NomSansLettreLaisseSesColonnesVides) {
  // Neither É nor ë is a letter A to Z once the accents are stripped.
  const LifeTrace sans_prenom = compute(personne(U"Éë", U"DURAND", 15, 7, 1975), kAujourdhui);
  for (Colonne c : {Pass, Aura, Actif, Essen}) EXPECT_TRUE(colonne(sans_prenom, c).empty());
  EXPECT_EQ(champ(sans_prenom, 4, Passif), "U=3");

  const LifeTrace sans_nom = compute(personne(U"ANNE", U"- '", 15, 7, 1975), kAujourdhui);
  EXPECT_TRUE(colonne(sans_nom, Passif).empty());
  EXPECT_TRUE(colonne(sans_nom, Essen).empty());
  EXPECT_EQ(champ(sans_nom, 9, Pass), "N=5");
  EXPECT_EQ(champ(sans_nom, 1, Actif), "N=5");
}

TEST(TraceDeVie, NomsComposesAccentuesEtMaitresNombres) {
  // Élodie-Anne keeps L O D I E A N N E, Le Fèvre keeps L E F V R E. Born 29/2/1980:
  // d + m + y = 2011 -> 4, so T1 = 32, T2 = 41, T3 = 50.
  const LifeTrace t = compute(personne(U"Élodie-Anne", U"Le Fèvre", 29, 2, 1980), {2024, 2, 28});
  // Actif: L x3, O x6, D x4, I x9, E x5, A x1, N x5, N x5, E x5 = 43 letters, then again.
  EXPECT_EQ(colonne(t, Actif), (std::map<int, std::string>{{0, "L=3"},
                                                           {3, "O=6"},
                                                           {9, "D=4"},
                                                           {13, "I=9"},
                                                           {22, "E=5"},
                                                           {27, "A=1"},
                                                           {28, "N=5"},
                                                           {38, "E=5"},
                                                           {43, "L=3"},
                                                           {46, "O=6"},
                                                           {52, "D=4"},
                                                           {56, "I=9"},
                                                           {65, "E=5"},
                                                           {70, "A=1"},
                                                           {71, "N=5"}}));
  // Passif: L x3, E x5, F x6, V x4, R x9, E x5 = 32 letters, then again.
  EXPECT_EQ(colonne(t, Passif), (std::map<int, std::string>{{0, "L=3"},
                                                            {3, "E=5"},
                                                            {8, "F=6"},
                                                            {14, "V=4"},
                                                            {18, "R=9"},
                                                            {27, "E=5"},
                                                            {32, "L=3"},
                                                            {35, "E=5"},
                                                            {40, "F=6"},
                                                            {46, "V=4"},
                                                            {50, "R=9"},
                                                            {59, "E=5"},
                                                            {64, "L=3"},
                                                            {67, "E=5"},
                                                            {72, "F=6"},
                                                            {78, "V=4"}}));
  // Essen: 3+3 = 6, 6+5 = 11, 6+6 = 12 -> 3, 4+6 = 10 -> 1, 9+6 = 15 -> 6, 9+4 = 13 -> 4, 9+9 = 18
  // -> 9, 5+9 = 14 -> 5, 1+5 = 6, 5+5 = 10 -> 1, 5+3 = 8, 5+5 -> 1 (38: 5+5 again, nothing),
  // 5+6 = 11, 3+6 = 9, 6+4 = 10 -> 1, 6+9 = 15 -> 6, 4+9 = 13 -> 4, 9+9 -> 9, 9+5 -> 5, 9+3 = 12 -> 3,
  // 5+3 = 8, 5+5 -> 1, 1+5 = 6, 5+5 -> 1, 5+6 = 11 (76: 5+6 again, nothing), 5+4 = 9.
  EXPECT_EQ(colonne(t, Essen),
            (std::map<int, std::string>{{0, "6"},     {3, "11/2"}, {8, "3"},  {9, "1"},  {13, "6"}, {14, "4"},
                                        {18, "9"},    {22, "5"},   {27, "6"}, {28, "1"}, {32, "8"}, {35, "1"},
                                        {40, "11/2"}, {43, "9"},   {46, "1"}, {50, "6"}, {52, "4"}, {56, "9"},
                                        {59, "5"},    {64, "3"},   {65, "8"}, {67, "1"}, {70, "6"}, {71, "1"},
                                        {72, "11/2"}, {78, "9"}}));
  // A0 = 2, A1 = 29 -> 11, A2 = 1980 -> 18 -> 9; AP1 = 2 + 2 = 4, AP2 = 9 + 2 = 11,
  // AP3 = 2 + 4 = 6, AP4 = 9 + 2 = 11. R = reduire(2011 + 28) = 5: the day from 24.
  EXPECT_EQ(colonne(t, Apo), (std::map<int, std::string>{{0, "4"}, {32, "11/2"}, {41, "6"}, {50, "11/2"}}));
  EXPECT_EQ(colonne(t, SsCyc), (std::map<int, std::string>{{0, "2"}, {24, "11/2"}, {52, "9"}}));
  // On 28 February 2024 the 29 February birthday of that leap year is still to come: 43.
  EXPECT_EQ(t.age, 43);
  EXPECT_EQ(t.periode, 2);
}

TEST(TraceDeVie, PeriodeCouranteAutourDesAnniversaires) {
  // Born 15/7/1975: the periods change at 28, 37 and 46 (completed years).
  struct Cas {
    zelto::Date jour;
    int age, periode;
  };
  const Cas cas[] = {
      {{1970, 1, 1}, -6, 0},  {{1975, 7, 15}, 0, 0},  {{2003, 7, 14}, 27, 0},
      {{2003, 7, 15}, 28, 1}, {{2012, 7, 14}, 36, 1}, {{2012, 7, 15}, 37, 2},
      {{2021, 7, 14}, 45, 2}, {{2021, 7, 15}, 46, 3}, {{2090, 1, 1}, 114, 3},
  };
  for (const Cas& c : cas) {
    const LifeTrace t = compute(kAnne, c.jour);
    EXPECT_EQ(t.age, c.age) << zelto::texte_iso(c.jour);
    EXPECT_EQ(t.periode, c.periode) << zelto::texte_iso(c.jour);
  }
}

TEST(Rapport, QuatreVingtDeuxLignesDeOnzeColonnes) {
  for (const auto& p :
       {kAnne, personne(U"Jean-Pierre", U"Martin", 3, 11, 1989), personne(U"Éë", U"- '", 31, 12, 9996)}) {
    const std::string r = rapport(compute(p, kAujourdhui));
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r.substr(r.size() - 2), "\r\n");
    const auto lignes = decouper(r.substr(0, r.size() - 2), "\r\n");
    ASSERT_EQ(lignes.size(), 82u);
    EXPECT_EQ(lignes[0], "Age\tApo\tss-cyc\tPass\tAura\tActif\tPassif\tEssen\tProf\tRéal\tExist");
    for (std::size_t i = 0; i < lignes.size(); ++i) {
      EXPECT_EQ(lignes[i].find_first_of("\r\n"), std::string::npos) << i;
      const auto cellules = decouper(lignes[i], "\t");
      ASSERT_EQ(cellules.size(), 11u) << i;
      if (i > 0) {
        EXPECT_EQ(cellules[0], std::to_string(i - 1));
      }
      // The window's tab stops rely on every field being narrower than one stop.
      for (const std::string& c : cellules)
        EXPECT_LE(zelto::from_utf8(c).size(), static_cast<std::size_t>(kLargeurChamp)) << i << " " << c;
    }
  }
}

TEST(Rapport, LignesDesAges0Et1DAnneDurand) {
  const auto lignes = decouper(rapport(compute(kAnne, kAujourdhui)), "\r\n");
  EXPECT_EQ(lignes[1], "0\t4\t7\tA=1\t9\tA=1\tD=4\t5\tI\tIndi\t0");
  EXPECT_EQ(lignes[2], "1\t\t\t\t\tN=5\t\t9\tXII\t\t");
  EXPECT_EQ(lignes[10], "9\t\t\tN=5\t4\t\t\t\tIV\t Asso\t");
}

struct CelluleAttendue {
  std::string nom, texte;
  std::optional<zelto::Rgb> couleur{}, fond{};
};

void verifier(const zelto::Captions& c, const std::vector<CelluleAttendue>& attendu) {
  for (const CelluleAttendue& a : attendu) {
    const zelto::Cell* cell = c.find(a.nom);
    ASSERT_NE(cell, nullptr) << a.nom;
    EXPECT_TRUE(cell->written) << a.nom;
    EXPECT_EQ(cell->text, a.texte) << a.nom;
    EXPECT_EQ(cell->color, a.couleur) << a.nom;
    EXPECT_EQ(cell->back, a.fond) << a.nom;
  }
}

constexpr zelto::Rgb kRouge = zelto::kRougeKarma, kVert = zelto::kVertChemin, kBlanc = zelto::kBlanc,
                     kJaune = zelto::kJaunePale;

TEST(Libelles, AnneDurandDansLOrdreDeLExport) {
  // On 1 June 2010 ANNE is 34: the second period (28 to 37) is marked.
  const zelto::Captions c = captions(compute(kAnne, kAujourdhui));
  std::vector<std::string> noms;
  for (const auto& [nom, cell] : c.entries()) noms.push_back(nom);
  std::vector<std::string> ordre;
  for (int k = 1; k <= 9; ++k) ordre.push_back("Grille(" + std::to_string(k) + ")");
  for (int k : {0, 1, 2, 3, 8}) ordre.push_back("synth(" + std::to_string(k) + ")");
  for (int k = 3; k <= 10; ++k) ordre.push_back("vie(" + std::to_string(k) + ")");
  for (int k = 0; k <= 3; ++k) ordre.push_back("borne(" + std::to_string(k) + ")");
  for (int k = 0; k <= 2; ++k) ordre.push_back("dif(" + std::to_string(k) + ")");
  EXPECT_EQ(noms, ordre);

  // ANNEDURAND: A1 N5 N5 E5 D4 U3 R9 A1 N5 D4. V = 1 + 5 + 3 + 1 = 10 -> 1, C = 32 -> 5,
  // X = 42 -> 6 (no letter is worth 6), J = 42 + 10 + 1997 + 15 = 2064.
  verifier(c, {
                  {"Grille(1)", "2"},
                  {"Grille(2)", "0", kRouge},
                  {"Grille(3)", "1"},
                  {"Grille(4)", "2"},
                  {"Grille(5)", "4"},
                  {"Grille(6)", "0", kRouge},
                  {"Grille(7)", "0", kRouge},
                  {"Grille(8)", "0", kRouge},
                  {"Grille(9)", "1"},
                  {"synth(0)", "1"},
                  {"synth(1)", "5"},
                  {"synth(2)", "6", kRouge},
                  {"synth(3)", "8", kVert},
                  {"synth(8)", "2064/12/3"},
                  {"vie(3)", "4", {}, kJaune},
                  {"vie(4)", "1", {}, kBlanc},
                  {"vie(5)", "5", {}, kJaune},
                  {"vie(6)", "11/2", {}, kJaune},
                  {"vie(7)", "1", {}, kJaune},
                  {"vie(8)", "2", {}, kBlanc},
                  {"vie(9)", "1", {}, kJaune},
                  {"vie(10)", "3", {}, kJaune},
                  {"borne(0)", "0 - 28 ans :"},
                  {"borne(1)", "28 - 37 ans :"},
                  {"borne(2)", "37 - 46 ans :"},
                  {"borne(3)", "Après 46 ans :"},
                  {"dif(0)", "0"},  // first and last vowel both A
                  {"dif(1)", "1"},  // N 5 .. D 4
                  {"dif(2)", "1"},
              });
}

TEST(Libelles, CouleursDesNombresDuNomEtDeLaSomme) {
  // JEAN-PIERREMARTIN has no letter worth 3, 6 or 8. V = 35 -> 8, C = 51 -> 6, X = 86 -> 5.
  // Born 3/11/1989: J = 86 + 35 + 2003 + 3 = 2127 -> 12 -> 3, a karma.
  verifier(captions(compute(personne(U"Jean-Pierre", U"Martin", 3, 11, 1989), kAujourdhui)),
           {{"synth(0)", "8", kRouge},
            {"synth(1)", "6", kRouge},
            {"synth(2)", "5"},
            {"synth(3)", "5", kVert},
            {"synth(8)", "2127/12/3", kRouge}});
  // Born 3/11/1990: the life path 2004 -> 6 is a karma and still green; J = 2128 -> 13 -> 4.
  verifier(captions(compute(personne(U"Jean-Pierre", U"Martin", 3, 11, 1990), kAujourdhui)),
           {{"synth(3)", "6", kVert}, {"synth(8)", "2128/13/4"}});
  // No vowel at all: an empty vowel number in the normal colour and a vowel spread of 0;
  // B2 R9 R9 P7 F6 F6: consonant spread |2 - 6| = 4. A challenge of 0 shows nothing.
  verifier(captions(compute(personne(U"Brr", U"Pff", 1, 1, 2000), kAujourdhui)),
           {{"synth(0)", ""}, {"dif(0)", "0"}, {"dif(1)", "4"}, {"dif(2)", "4"}, {"vie(7)", "", {}, kBlanc}});
}

}  // namespace
}  // namespace trace
