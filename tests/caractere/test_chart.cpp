#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "views/caractere/character_chart.h"
#include "views/caractere/chart_captions.h"

namespace caractere {
namespace {

using zelto::Captions;
using zelto::Cell;
using zelto::Rgb;

constexpr Rgb kRouge = zelto::kRougeKarma;
constexpr Rgb kVert = zelto::kVertChemin;

struct Attendu {
  const char* label;
  const char* texte;
  std::optional<Rgb> couleur = std::nullopt;
};

zelto::PersonRecord personne(std::u32string prenom, std::u32string nom, int jour, int mois, int annee) {
  return {std::move(prenom), std::move(nom), static_cast<std::int16_t>(jour), static_cast<std::int16_t>(mois),
          static_cast<std::int16_t>(annee)};
}

// The chart of a person whose date was checked in this run.
Captions etiquettes(std::u32string prenom, std::u32string nom, int jour, int mois, int annee) {
  const auto p = personne(std::move(prenom), std::move(nom), jour, mois, annee);
  return captions(compute(p, zelto::totaux_personne(p, jour + mois + annee)));
}

void verifier(const Captions& c, std::span<const Attendu> table) {
  for (const Attendu& a : table) {
    SCOPED_TRACE(a.label);
    const Cell* cell = c.find(a.label);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->written);
    EXPECT_EQ(cell->text, a.texte);
    EXPECT_EQ(cell->color, a.couleur);
  }
}

void verifier_non_ecrits(const Captions& c, std::initializer_list<const char*> labels) {
  for (const char* l : labels) {
    SCOPED_TRACE(l);
    const Cell* cell = c.find(l);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->written);
  }
}

// Marie Dupont, born 12 July 1975: M4 A1 R9 I9 E5 D4 U3 P7 O6 N5 T2.
constexpr Attendu kMarie[] = {
    // Inclusion counts 1, 1, 1, 2, 2, 1, 1, 0, 2: nobody is worth 8.
    {"Grille(1)", "1"},
    {"Grille(2)", "1"},
    {"Grille(3)", "1"},
    {"Grille(4)", "2"},
    {"Grille(5)", "2"},
    {"Grille(6)", "1"},
    {"Grille(7)", "1"},
    {"Grille(8)", "0", kRouge},
    {"Grille(9)", "2"},
    // Soi, Famille, Les autres, Lien, Idéaux, Matériel, Irrésolution, Subconscient, and the
    // Excentricité 12 + 28 = 40 -> 4.
    {"inclu(0)", "3"},
    {"inclu(1)", "5"},
    {"inclu(2)", "2"},
    {"inclu(3)", "1"},
    {"inclu(4)", "7"},
    {"inclu(5)", "4"},
    {"inclu(6)", "2"},
    {"inclu(8)", "8"},
    {"inclu(9)", "4"},
    // Mentales A N P, Physiques M E D, Emotives R I O T, Intuitives U; Créatrices, Mutables,
    // Stables.
    {"lettre(0)", "3"},
    {"lettre(1)", "3"},
    {"lettre(2)", "4"},
    {"lettre(3)", "1"},
    {"lettre(4)", "5"},
    {"lettre(5)", "4"},
    {"lettre(6)", "2"},
    // Each letter occurs once; a blank stands under every letter that does not occur.
    {"lettres(0)", "1"},
    {"lettres(1)", "    1 1"},
    {"lettres(2)", "   "},
    {"lettres(3)", "1"},
    {"lettres(4)", " "},
    {"lettres(5)", "1 1"},
    {"lettres(6)", "1 1 1  "},
    {"lettres(7)", "    1  "},
    {"lettres(8)", ""},
    {"lettres(9)", " "},
    {"lettres(10)", "    1  "},
    {"lettres(11)", "   "},
    // Vowel total 24, consonant total 31, letter total 55; life path 1994 -> 23 -> 5 in green;
    // the four-term sum 55 + 24 + 1994 + 12 = 2085.
    {"synth(0)", "6"},
    {"synth(1)", "4"},
    {"synth(2)", "1"},
    {"synth(3)", "5", kVert},
    {"synth(4)", "6"},
    {"synth(5)", "1"},
    {"synth(6)", "5"},
    {"synth(7)", "12"},
    {"synth(8)", "2085/15/6"},
    // A(1) .. O(6), M(4) .. T(2), 5 + 2.
    {"dif(0)", "5"},
    {"dif(1)", "2"},
    {"dif(2)", "7"},
    // A0..A6, then the challenges C7..C10.
    {"vie(0)", "7"},
    {"vie(1)", "3"},
    {"vie(2)", "22/4"},
    {"vie(3)", "1"},
    {"vie(4)", "7"},
    {"vie(5)", "8"},
    {"vie(6)", "11/2"},
    {"vie(7)", "4"},
    {"vie(8)", "1"},
    {"vie(9)", "3"},
    {"vie(10)", "3"},
    // M, 28 -> 10 -> 1, E.
    {"tri1", "4"},
    {"tri2", "1"},
    {"tri3", "5"},
    // Balance 4 + 4, achievement 7 + 12 = 19 -> 1, life 55 + 1994 = 2049 -> 15 -> 6.
    {"naiss(0)", "8"},
    {"naiss(1)", "1"},
    {"naiss(2)", "6"},
    {"naiss(3)", "D = 4"},
    {"naiss(4)", "A = 1"},
    {"naiss(5)", "12 7 1975"},
    {"naiss(6)", "= 1994/23/5"},
    {"naiss(7)", "1271975"},
    {"naiss(8)", "= 32/5"},
    {"naiss(9)", "12 7 4"},
    {"naiss(10)", "= 23/5"},
    {"naiss(11)", "6"},
    {"naiss(12)", "1"},
    {"naiss(13)", "8"},
    {"l_prenom", "MARIE"},
    {"l_nom", "DUPONT"},
    {"np(0)", "41995"},
    {"np(1)", "437652"},
    {"np(2)", " 1 95"},
    {"np(3)", " 3 6  "},
    {"np(4)", "4 9  "},
    {"np(5)", "4 7 52"},
    {"np(6)", "15"},
    {"np(7)", "9"},
    {"np(8)", "13", kRouge},
    {"np(9)", "18"},
    {"np(10)", "6"},
    {"np(11)", "9"},
    {"np(12)", "4"},
    {"np(13)", "9"},
    {"np(14)", "6"},
    {"np(15)", "9"},
    {"np(16)", "4"},
    {"np(17)", "9"},
    {"np(18)", "28"},
    {"np(19)", "27"},
    {"np(20)", "10"},
    {"np(21)", "9"},
    {"np(22)", "1"},
    {"np(23)", "9"},
    {"np(24)", "24/6"},
    {"np(25)", "31/4"},
    {"np(26)", "24/6"},
    {"np(27)", "31/4"},
    {"np(28)", "15/6"},
    {"np(29)", "13/4"},
    {"np(30)", "15/6"},
    {"np(31)", "13/4"},
    {"np(32)", "55/10/1"},
    {"np(33)", "19/10/1"},
    {"np(34)", "19/10/1"},
    {"np(35)", "10/1"},
};

TEST(Caractere, MarieDupont) {
  const Captions c = etiquettes(U"Marie", U"Dupont", 12, 7, 1975);
  verifier(c, kMarie);
  EXPECT_EQ(c.entries().size(), std::size(kMarie));
}

// Jean-Pierre Martin, born 3 November 1988, by hand:
// J1 E5 A1 N5 -0 P7 I9 E5 R9 R9 E5 | M4 A1 R9 T2 I9 N5. Nothing is worth 3, 6 or 8.
// Vowels 25 + 10 = 35 -> 8, consonants 31 + 20 = 51 -> 6, letters 86 -> 14 -> 5.
// Date total 2002; life number 86 + 2002 = 2088 -> 18 -> 9.
constexpr Attendu kJeanPierre[] = {
    {"Grille(1)", "3"},
    {"Grille(2)", "1"},
    {"Grille(3)", "0", kRouge},
    {"Grille(4)", "1"},
    {"Grille(5)", "5"},
    {"Grille(6)", "0", kRouge},
    {"Grille(7)", "1"},
    {"Grille(8)", "0", kRouge},
    {"Grille(9)", "5"},
    // Idéaux 3 + 0 + 5 + 1 + 5; Excentricité 3 + 56 = 59 -> 14 -> 5.
    {"inclu(0)", "4"},
    {"inclu(1)", "6"},
    {"inclu(2)", "5"},
    {"inclu(3)", "1"},
    {"inclu(4)", "14"},
    {"inclu(5)", "2"},
    {"inclu(6)", "3"},
    {"inclu(8)", "6"},
    {"inclu(9)", "5"},
    // Mentales J A N P A N, Physiques E E E M, Emotives I R R R T I, no Intuitives;
    // Créatrices E A I E R R E A R I, Mutables J N P T N, Stables M.
    {"lettre(0)", "6"},
    {"lettre(1)", "4"},
    {"lettre(2)", "6"},
    {"lettre(3)", "0"},
    {"lettre(4)", "10"},
    {"lettre(5)", "5"},
    {"lettre(6)", "1"},
    // A2 E3 I2 J1 M1 N2 P1 R3 T1.
    {"lettres(0)", "2"},
    {"lettres(1)", "  1 2 1"},
    {"lettres(3)", "3"},
    {"lettres(5)", "  1"},
    {"lettres(6)", "2   3  "},
    {"lettres(7)", "    1  "},
    {"lettres(10)", "       "},
    {"synth(0)", "8", kRouge},
    {"synth(1)", "6", kRouge},
    {"synth(2)", "5"},
    {"synth(3)", "4", kVert},
    // The copies keep the normal colour; 86 + 35 + 2002 + 3 = 2126.
    {"synth(4)", "8"},
    {"synth(5)", "5"},
    {"synth(6)", "4"},
    {"synth(7)", "3"},
    {"synth(8)", "2126/11/2"},
    // E(5) .. I(9), J(1) .. N(5).
    {"dif(0)", "4"},
    {"dif(1)", "4"},
    {"dif(2)", "8"},
    // Month 11 stays a master; the year 1988 -> 26 -> 8.
    {"vie(0)", "11/2"},
    {"vie(1)", "3"},
    {"vie(2)", "8"},
    {"vie(3)", "5"},
    {"vie(4)", "11/2"},
    {"vie(5)", "7"},
    {"vie(6)", "1"},
    {"vie(7)", "1"},
    {"vie(8)", "5"},
    {"vie(9)", "4"},
    {"vie(10)", "6"},
    // The hyphen is skipped: J, 56 -> 11 -> 2, E.
    {"tri1", "1"},
    {"tri2", "2"},
    {"tri3", "5"},
    {"naiss(0)", "5"},
    {"naiss(1)", "5"},
    {"naiss(2)", "9"},
    {"naiss(3)", "M = 4"},
    {"naiss(4)", "E = 5"},
    {"naiss(5)", "3 11 1988"},
    {"naiss(6)", "= 2002/4"},
    {"naiss(7)", "3111988"},
    {"naiss(8)", "= 31/4"},
    {"naiss(9)", "3 11 8"},
    {"naiss(10)", "= 22/4"},
    {"naiss(11)", "6"},
    {"l_prenom", "JEAN-PIERRE"},
    {"l_nom", "MARTIN"},
    // The hyphen writes 0 on the consonant and all-digit rows, a blank on the vowel row.
    {"np(0)", "15150795995"},
    {"np(1)", "419295"},
    {"np(2)", " 51   95  5"},
    {"np(3)", " 1  9 "},
    {"np(4)", "1  507  99 "},
    {"np(5)", "4 92 5"},
    {"np(6)", "25"},
    {"np(7)", "10"},
    {"np(8)", "31"},
    {"np(9)", "20"},
    {"np(10)", "7"},
    {"np(11)", "1"},
    {"np(12)", "4"},
    {"np(13)", "2"},
    {"np(14)", "7"},
    {"np(15)", "1"},
    {"np(16)", "4"},
    {"np(17)", "2"},
    {"np(18)", "56"},
    {"np(19)", "30"},
    {"np(20)", "11"},
    {"np(21)", "3"},
    {"np(22)", "2"},
    {"np(23)", "3"},
    // 5 + 6 = 11 and 3 gives 14; 11 + 3 = 14.
    {"np(24)", "35/8"},
    {"np(25)", "51/6"},
    {"np(26)", "35/8"},
    {"np(27)", "51/6"},
    {"np(28)", "8"},
    {"np(29)", "6"},
    {"np(30)", "8"},
    {"np(31)", "6"},
    {"np(32)", "86/14/5"},
    {"np(33)", "14/5"},
    {"np(34)", "14/5"},
    {"np(35)", "5"},
};

TEST(Caractere, JeanPierreMartin) {
  const Captions c = etiquettes(U"Jean-Pierre", U"Martin", 3, 11, 1988);
  verifier(c, kJeanPierre);
  // A one-digit day has neither difficulty nor ease.
  verifier_non_ecrits(c, {"naiss(12)", "naiss(13)"});
}

TEST(Caractere, LabelsDansLOrdreDeLExport) {
  std::vector<std::string> attendus;
  const auto plage = [&](const char* nom, int premier, int dernier) {
    for (int i = premier; i <= dernier; ++i) attendus.push_back(zelto::label_name(nom, i));
  };
  plage("Grille", 1, 9);
  plage("inclu", 0, 6);
  plage("inclu", 8, 9);
  plage("lettre", 0, 6);
  plage("lettres", 0, 11);
  plage("synth", 0, 8);
  plage("dif", 0, 2);
  plage("vie", 0, 10);
  for (const char* n : {"tri1", "tri2", "tri3"}) attendus.emplace_back(n);
  plage("naiss", 0, 13);
  attendus.emplace_back("l_prenom");
  attendus.emplace_back("l_nom");
  plage("np", 0, 35);

  // Also with guards that leave labels unwritten: they keep their place.
  for (const Captions& c :
       {etiquettes(U"Marie", U"Dupont", 12, 7, 1975), etiquettes(U"Brt", U"Krm", 3, 1, 2000)}) {
    std::vector<std::string> noms;
    for (const auto& [nom, cell] : c.entries()) noms.push_back(nom);
    EXPECT_EQ(noms, attendus);
  }
}

TEST(Caractere, NombresDeLettres) {
  struct Cas {
    std::u32string prenom, nom;
    Attendu synth;
  };
  const Cas cas[] = {
      // No vowel at all: an empty text in the normal colour.
      {U"Brt", U"Krm", {"synth(0)", ""}},
      // L3 U3 C3 T2 I9 R9 = 29 -> 11/2; T is worth 2, so 2 is no karma.
      {U"Luc", U"Tir", {"synth(2)", "11/2"}},
      // A1 L3 I9 R9 O6 S1 = 29, and no letter is worth 2: the karma test uses 2.
      {U"Ali", U"Ros", {"synth(2)", "11/2", kRouge}},
      // Vowels I9 A1 E5 O6 = 21 -> 3, and nothing is worth 3.
      {U"Ian", U"Emo", {"synth(0)", "3", kRouge}},
  };
  for (const Cas& k : cas) verifier(etiquettes(k.prenom, k.nom, 12, 7, 1975), {&k.synth, 1});

  const Captions sans_voyelle = etiquettes(U"Brt", U"Krm", 12, 7, 1975);
  verifier(sans_voyelle, std::initializer_list<Attendu>{{"dif(0)", "0"}, {"synth(4)", ""}});
}

TEST(Caractere, NombresDuNom) {
  // Kevin Vidal: K2 E5 V4 I9 N5 V4 I9 D4 A1 L3. Each K adds to Idéaux, each V to Matériel and
  // Irrésolution: Idéaux 1 + 1 + 2 + 0 + 2 + 1, Matériel 1 + 3 + 0 + 0 + 2, Irrésolution
  // 1 + 0 + 2. Balance 2 + 4; key letter V; first vowel E.
  verifier(etiquettes(U"Kevin", U"Vidal", 12, 7, 1975),
           std::initializer_list<Attendu>{{"inclu(4)", "7"},
                                          {"inclu(5)", "6"},
                                          {"inclu(6)", "3"},
                                          {"naiss(0)", "6"},
                                          {"naiss(3)", "V = 4"},
                                          {"naiss(4)", "E = 5"}});
  // The key letter is upper-cased as typed, accents kept; its value is the folded one. The
  // first vowel is looked for in the first name only, and É is not a vowel.
  verifier(etiquettes(U"Éric", U"élodie", 12, 7, 1975),
           std::initializer_list<Attendu>{{"naiss(3)", "É = 5"}, {"naiss(4)", "I = 9"}});
  // A first name without a vowel leaves "1ère voyelle :" as it was, even when the surname
  // has vowels.
  verifier_non_ecrits(etiquettes(U"Brt", U"Dupont", 12, 7, 1975), {"naiss(4)"});
}

TEST(Caractere, Inclusion) {
  // Every letter worth 5: eight karmas, a Subconscient of 1.
  const Captions c = etiquettes(U"Ewen", U"Nenn", 12, 7, 1975);
  verifier(c, std::initializer_list<Attendu>{{"Grille(1)", "0", kRouge},
                                             {"Grille(2)", "0", kRouge},
                                             {"Grille(3)", "0", kRouge},
                                             {"Grille(4)", "0", kRouge},
                                             {"Grille(5)", "8"},
                                             {"Grille(6)", "0", kRouge},
                                             {"Grille(7)", "0", kRouge},
                                             {"Grille(8)", "0", kRouge},
                                             {"Grille(9)", "0", kRouge},
                                             {"inclu(8)", "1"}});
  // Folded accents count at their letter; ë and ü count nowhere. Hélène Zoë Müller:
  // H8 é5 L3 è5 N5 E5 Z8 O6 ë0 M4 ü0 L3 L3 E5 R9.
  verifier(etiquettes(U"Hélène", U"Zoë Müller", 12, 7, 1975),
           std::initializer_list<Attendu>{{"Grille(3)", "3"},
                                          {"Grille(5)", "5"},
                                          {"Grille(8)", "2"},
                                          {"lettres(3)", "4"},
                                          {"lettres(2)", "  3"}});
}

TEST(Caractere, Naissance) {
  struct Cas {
    int jour;
    const char* influence;
    const char* difficulte;
    const char* facilite;
  };
  // Influence: r(d) + d (2 + 29 = 31 -> 4; 1 + 10 = 11; 2 + 11 = 13 -> 4). Difficulté: the gap between the
  // two digits; Facilité: 9 minus it.
  const Cas cas[] = {{29, "4", "7", "2"}, {10, "11/2", "1", "8"}, {11, "4", "0", "9"}, {12, "6", "1", "8"}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.jour);
    const Captions c = etiquettes(U"Marie", U"Dupont", k.jour, 7, 1975);
    verifier(c, std::initializer_list<Attendu>{
                    {"naiss(11)", k.influence}, {"naiss(12)", k.difficulte}, {"naiss(13)", k.facilite}});
  }
  // Day 3 and month 3 reduce alike: the challenge C7 is 0 and shows empty.
  verifier(etiquettes(U"Marie", U"Dupont", 3, 3, 1975), std::initializer_list<Attendu>{{"vie(7)", ""}});
}

TEST(Caractere, Triangle) {
  // Zoë: Z8, 8 + 6 + 0 = 14 -> 5, and the final ë is worth 0, shown 0 in the normal colour.
  verifier(etiquettes(U"Zoë", U"Durand", 12, 7, 1975),
           std::initializer_list<Attendu>{{"tri1", "8"}, {"tri2", "5"}, {"tri3", "0"}});
  // Blanks, hyphens, underscores, commas, semicolons and colons are skipped at both ends.
  // Anne-Sophie: A1 .. E5, sum 1+5+5+5+1+6+7+8+9+5 = 52 -> 7; Anne Sophie Dupont has no 2.
  verifier(etiquettes(U" ;Anne-Sophie:_", U"Dupont", 12, 7, 1975),
           std::initializer_list<Attendu>{{"tri1", "1"}, {"tri2", "7"}, {"tri3", "5"}});
  // Only skipped characters: all three are 0.
  verifier(etiquettes(U"-", U"Dupont", 12, 7, 1975),
           std::initializer_list<Attendu>{{"tri1", "0"}, {"tri2", "0"}, {"tri3", "0"}});
  // A value whose number is a karma turns red. Ines Dupon has no letter worth 2:
  // I9, 9 + 5 + 5 + 1 = 20 -> 2 in red, S1.
  verifier(etiquettes(U"Ines", U"Dupon", 12, 7, 1975),
           std::initializer_list<Attendu>{{"tri1", "9"}, {"tri2", "2", kRouge}, {"tri3", "1"}});
}

// Zoë Œuvré, born 31 December 1999, by hand: Z8 o6 ë0 | Œ0 u3 v4 r9 é5. ë and Œ are not
// folded and worth nothing; é is no vowel but counts 5 with the consonants. Nothing is
// worth 1, 2 or 7.
constexpr Attendu kZoe[] = {
    {"Grille(1)", "0", kRouge},
    {"Grille(2)", "0", kRouge},
    {"Grille(5)", "1"},
    {"Grille(7)", "0", kRouge},
    // Idéaux 0 + 1 + 1 + 0 + 1; Matériel 0 + 1 + 1 + 1 and the V; Excentricité 31 + 14 = 45 -> 9.
    {"inclu(4)", "3"},
    {"inclu(5)", "4"},
    {"inclu(6)", "2"},
    {"inclu(8)", "6"},
    {"inclu(9)", "9"},
    // Folded: Z O U V R E. Mentales none, Physiques E, Emotives Z O R, Intuitives U V.
    {"lettre(0)", "0"},
    {"lettre(1)", "1"},
    {"lettre(2)", "3"},
    {"lettre(3)", "2"},
    {"lettre(4)", "4"},
    {"lettre(5)", "1"},
    {"lettre(6)", "1"},
    {"lettres(3)", "1"},
    {"lettres(6)", "  1 1 1"},
    {"lettres(11)", "  1"},
    // Vowels o6 u3 = 9, consonants 8 + 4 + 9 + 5 = 26 -> 8, letters 35 -> 8.
    {"synth(0)", "9"},
    {"synth(1)", "8"},
    {"synth(2)", "8"},
    // Date total 31 + 12 + 1999 = 2042 -> 8; 35 + 9 + 2042 + 31 = 2117 -> 11 -> 2, a karma.
    {"synth(3)", "8", kVert},
    {"synth(7)", "31"},
    {"synth(8)", "2117/11/2", kRouge},
    // o6 .. u3; Z8 .. é5.
    {"dif(0)", "3"},
    {"dif(1)", "3"},
    {"dif(2)", "6"},
    // 12 -> 3, 31 -> 4, 1999 -> 28 -> 10 -> 1; 4 + 3, 1 + 4, 5 + 7 = 12 -> 3, 1 + 3;
    // |3 - 4|, |4 - 1|, |1 - 3|, |3 - 1|.
    {"vie(0)", "3"},
    {"vie(1)", "4"},
    {"vie(2)", "1"},
    {"vie(3)", "7"},
    {"vie(4)", "5"},
    {"vie(5)", "3"},
    {"vie(6)", "4"},
    {"vie(7)", "1"},
    {"vie(8)", "3"},
    {"vie(9)", "2"},
    {"vie(10)", "2"},
    // Z, 8 + 6 + 0 = 14 -> 5, and the final ë worth 0.
    {"tri1", "8"},
    {"tri2", "5"},
    {"tri3", "0"},
    // Balance 8 + 0; achievement 12 + 31 = 43 -> 7; life 35 + 2042 = 2077 -> 16 -> 7.
    {"naiss(0)", "8"},
    {"naiss(1)", "7"},
    {"naiss(2)", "7"},
    {"naiss(3)", "Œ = 0"},
    {"naiss(4)", "O = 6"},
    // 3+1+1+2+1+9+9+9 = 35; r(1999) = 1 and 1 + 31 + 12 = 44; influence 4 + 31 = 35 -> 8;
    // |3 - 1| = 2 and 9 - 2.
    {"naiss(5)", "31 12 1999"},
    {"naiss(6)", "= 2042/8"},
    {"naiss(7)", "31121999"},
    {"naiss(8)", "= 35/8"},
    {"naiss(9)", "31 12 1"},
    {"naiss(10)", "= 44/8"},
    {"naiss(11)", "8"},
    {"naiss(12)", "2"},
    {"naiss(13)", "7"},
    {"l_prenom", "ZOË"},
    {"l_nom", "ŒUVRÉ"},
    {"np(0)", "860"},
    {"np(1)", "03495"},
    {"np(2)", " 6 "},
    {"np(3)", " 3   "},
    {"np(4)", "8 0"},
    {"np(5)", "0 495"},
    // All letters of Zoë: 14, a karmic debt, straight to 5; Œuvré 21 -> 3.
    {"np(9)", "18"},
    {"np(13)", "9"},
    {"np(18)", "14", kRouge},
    {"np(19)", "21"},
    {"np(20)", "5"},
    {"np(23)", "3"},
    // 6 + 3, 26, 8 + 9 = 17, 35, 1 + 4 + 2 + 1 = 8, 5 + 3.
    {"np(24)", "9"},
    {"np(25)", "26/8"},
    {"np(29)", "17/8"},
    {"np(32)", "35/8"},
    {"np(33)", "8"},
    {"np(35)", "8"},
};

TEST(Caractere, LettresNonPliees) { verifier(etiquettes(U"Zoë", U"Œuvré", 31, 12, 1999), kZoe); }

// Every karmic debt turns its sum or stage red; the whole-name column never turns red, even
// on a chain that passes through a debt.
TEST(Caractere, DettesKarmiquesEnRouge) {
  // Mary: M4 a1 r9 y7, vowels 8, consonants 13, all 21. Yi: Y7 i9, vowels 16.
  verifier(etiquettes(U"Mary", U"Yi", 12, 7, 1975), std::initializer_list<Attendu>{{"np(7)", "16", kRouge},
                                                                                   {"np(8)", "13", kRouge},
                                                                                   {"np(11)", "7"},
                                                                                   {"np(18)", "21"},
                                                                                   {"np(19)", "16", kRouge},
                                                                                   {"np(21)", "7"},
                                                                                   {"np(26)", "24/6"}});
  // Sri: S1 r9 i9, all 19, which goes straight to 1; 2 + 1 + 1 + 9 = 13 in the whole-name
  // column stays in the normal colour.
  verifier(
      etiquettes(U"Mary", U"Sri", 12, 7, 1975),
      std::initializer_list<Attendu>{
          {"np(19)", "19", kRouge}, {"np(21)", "1"}, {"np(23)", "1"}, {"np(33)", "13/4"}, {"np(34)", "4"}});
}

TEST(Caractere, Decomposition) {
  // A surname without a vowel: n(7) = n(11) = n(15) = 0, so np(28) and np(30) stay as they were.
  // The consonants still add up: M4 R9 = 13 -> 4 and B2 R9 T2 = 13 -> 4 give 8.
  const Captions sans_voyelle = etiquettes(U"Marie", U"Brt", 12, 7, 1975);
  verifier_non_ecrits(sans_voyelle, {"np(28)", "np(30)"});
  verifier(sans_voyelle,
           std::initializer_list<Attendu>{
               {"np(7)", "0"}, {"np(11)", "0"}, {"np(15)", "0"}, {"np(29)", "8"}, {"np(31)", "8"}});
  // Vowels summing to 49: Y7 I9 I9 I9 I9 O6. 49 steps to 13, a karmic debt in red, which
  // goes straight to 4.
  verifier(etiquettes(U"Yiiiio", U"Dupont", 12, 7, 1975),
           std::initializer_list<Attendu>{{"np(6)", "49"}, {"np(10)", "13", kRouge}, {"np(14)", "4"}});
  // Names are upper-cased, accents kept; an accented vowel is no vowel, so it writes its
  // folded value on the consonant row.
  verifier(etiquettes(U"Hélène", U"d'Arc", 12, 7, 1975),
           std::initializer_list<Attendu>{{"l_prenom", "HÉLÈNE"},
                                          {"l_nom", "D'ARC"},
                                          {"np(0)", "853555"},
                                          {"np(2)", "     5"},
                                          {"np(4)", "85355 "},
                                          {"np(1)", "40193"},
                                          {"np(3)", "  1  "},
                                          {"np(5)", "40 93"}});
}

TEST(Caractere, EtapeDeLaDecomposition) {
  EXPECT_EQ(etape(38), 11);
  EXPECT_EQ(etape(11), 2);
  EXPECT_EQ(etape(49), 13);
  EXPECT_EQ(etape(13), 4);
  EXPECT_EQ(etape(19), 1);
  EXPECT_EQ(etape(9), 9);
  EXPECT_EQ(etape(0), 0);
}

// The three date boxes blank: the names are new, the stored date may be another person's or
// zeros. The chart shows the name alone and leaves every date value empty.
TEST(Caractere, SansDateLeNomSeul) {
  for (const auto& p : {personne(U"Marie", U"Dupont", 3, 11, 1988), personne(U"Marie", U"Dupont", 0, 0, 0)}) {
    const Captions c = captions(compute(p, zelto::totaux_personne(p, 0)));
    for (const char* date :
         {"synth(3)", "synth(6)", "synth(7)", "synth(8)", "vie(0)", "vie(2)", "vie(6)", "vie(10)", "naiss(1)",
          "naiss(2)", "naiss(5)", "naiss(6)", "naiss(11)", "naiss(12)", "naiss(13)", "inclu(9)"}) {
      SCOPED_TRACE(date);
      EXPECT_TRUE(c.at(date).written);
      EXPECT_EQ(c.at(date), Cell{});
    }
    // What the name alone decides is shown as usual.
    verifier(c, std::initializer_list<Attendu>{{"synth(0)", "6"},
                                               {"synth(4)", "6"},
                                               {"synth(5)", "1"},
                                               {"Grille(8)", "0", kRouge},
                                               {"tri2", "1"},
                                               {"naiss(0)", "8"},
                                               {"naiss(3)", "D = 4"},
                                               {"np(32)", "55/10/1"},
                                               {"inclu(8)", "8"}});
  }
}

// Names at the longest the check accepts, with the largest year: no total overflows.
TEST(Caractere, NomsLesPlusLongs) {
  const auto p = personne(std::u32string(1000, U'I'), std::u32string(1000, U'R'), 31, 12, 32767);
  const auto chart = compute(p, zelto::totaux_personne(p, 31 + 12 + 32767));
  // Letters 2000 x 9 = 18000, vowels 9000; 18000 + 9000 + 32810 + 31 = 59841 -> 27 -> 9.
  EXPECT_EQ(chart.naissance->somme, 59841);
  const Captions c = captions(chart);
  EXPECT_EQ(c.at("synth(8)").text, "59841/27/9");
  // 18000 + 32810 = 50810 -> 14 -> 5.
  EXPECT_EQ(c.at("naiss(2)").text, "5");
  EXPECT_EQ(c.at("np(18)").text, "9000");
  EXPECT_EQ(c.at("lettres(6)").text, "1000   1000  ");  // I O R Z
}

}  // namespace
}  // namespace caractere
