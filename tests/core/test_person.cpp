#include <gtest/gtest.h>

#include "core/person.h"

namespace zelto {
namespace {

PersonInput saisie(const char* p, const char* n, const char* j, const char* m, const char* a) {
  return {from_utf8(p), from_utf8(n), from_utf8(j), from_utf8(m), from_utf8(a)};
}

TEST(Completude, UneCaseVideOuBlancheSuffit) {
  EXPECT_FALSE(verifier_complet(saisie("Marie", "Dupont", "12", "7", "1975")));
  for (const auto& s : {saisie("", "Dupont", "12", "7", "1975"), saisie("Marie", "   ", "12", "7", "1975"),
                        saisie("Marie", "Dupont", "12", "7", "")}) {
    const auto e = verifier_complet(s);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, "Vous devez saisir d'abord le prénom, le nom et les dates");
    EXPECT_EQ(e->title, "Attention");
    EXPECT_FALSE(e->focus);
  }
}

struct CasControle {
  PersonInput entree;
  const char* message;  // nullptr: passes
  Champ focus;
};

TEST(ControleCaractere, MessagesFocusEtOrdre) {
  const CasControle cas[] = {
      {saisie("Marie", "Dupont", "31", "2", "2001"), nullptr, Champ::Text1},
      {saisie("Marie", "Dupont", "0", "7", "1975"), "Jour incorrect", Champ::Text3},
      {saisie("Marie", "Dupont", "32", "7", "1975"), "Jour incorrect", Champ::Text3},
      {saisie("Marie", "Dupont", "31.5", "7", "1975"), "Jour incorrect", Champ::Text3},
      {saisie("Marie", "Dupont", "0.6", "7", "1975"), "Jour incorrect", Champ::Text3},
      {saisie("Marie", "Dupont", "douze", "7", "1975"), "Jour incorrect", Champ::Text3},
      {saisie("Marie", "Dupont", "12", "13", "1975"), "Mois incorrect", Champ::Text4},
      {saisie("Marie", "Dupont", "12", "juillet", "1975"), "Mois incorrect", Champ::Text4},
      {saisie("Marie", "Dupont", "12", "7", "0"), "Année incorrecte", Champ::Text5},
      {saisie("Marie", "Dupont", "12", "7", "-5"), "Année incorrecte", Champ::Text5},
      {saisie("Marie", "Dupont", "12", "7", "32768"), "Année incorrecte", Champ::Text5},
      {saisie("Marie", "Dupont", "12", "7", "1e9"), "Année incorrecte", Champ::Text5},
      {saisie("Marie", "Dupont", "12", "7", "1"), nullptr, Champ::Text1},
      {saisie("Marie", "Dupont", "12", "7", "32767"), nullptr, Champ::Text1},
      // the first failing step wins, whatever else is wrong
      {saisie("", "", "99", "99", "0"), "Le prénom doit être saisi", Champ::Text1},
      {saisie("  ", "Dupont", "12", "7", "1975"), "Le prénom doit être saisi", Champ::Text1},
      {saisie("Marie", " ", "99", "7", "1975"), "Le nom doit être saisi", Champ::Text2},
      {saisie("Marie", "Dupont", "40", "40", "0"), "Jour incorrect", Champ::Text3},
      {saisie("Marie", "Dupont", "", "7", "1975"), "Jour incorrect", Champ::Text3},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(to_utf8(c.entree.prenom + U"|" + c.entree.nom + U"|" + c.entree.jour + U"|" + c.entree.mois +
                         U"|" + c.entree.annee));
    PersonRecord stockee;
    const CheckOutcome r = verifier_caractere(c.entree, stockee);
    if (!c.message) {
      EXPECT_TRUE(r.ok());
      continue;
    }
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.failure->message, c.message);
    EXPECT_EQ(r.failure->title, "Erreur");
    EXPECT_EQ(r.failure->focus, c.focus);
  }
}

TEST(ControleCaractere, ValeursStockeesArrondiesVersPair) {
  struct Cas {
    const char* jour;
    int stocke;
  };
  for (const Cas c :
       {Cas{"1.5", 2}, Cas{"2.5", 2}, Cas{" 05 ", 5}, Cas{"12,5", 12}, Cas{"+3", 3}, Cas{"3e0", 3}}) {
    PersonRecord stockee;
    ASSERT_TRUE(verifier_caractere(saisie("A", "B", c.jour, "7", "1975"), stockee).ok()) << c.jour;
    EXPECT_EQ(stockee.jour, c.stocke) << c.jour;
  }
}

TEST(ControleCaractere, EchecPartielGardeLesEtapesPrecedentes) {
  PersonRecord stockee{U"Ancien", U"Nom", 1, 2, 1900};
  const auto r = verifier_caractere(saisie(" Marie ", "Dupont", "12", "13", "1975"), stockee);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(stockee, (PersonRecord{U"Marie", U"Dupont", 12, 2, 1900}));

  PersonRecord autre{U"Ancien", U"Nom", 1, 2, 1900};
  ASSERT_FALSE(verifier_caractere(saisie("Jean", "Martin", "0", "7", "1975"), autre).ok());
  EXPECT_EQ(autre, (PersonRecord{U"Jean", U"Martin", 1, 2, 1900}));
}

TEST(ControleCaractere, NomsGardesTelsQueSaisis) {
  PersonRecord stockee;
  ASSERT_TRUE(verifier_caractere(saisie("  jean-Pierre ", " d'Arc ", "3", "11", "1988"), stockee).ok());
  EXPECT_EQ(stockee.prenom, U"jean-Pierre");
  EXPECT_EQ(stockee.nom, U"d'Arc");
}

TEST(ControleCaractere, DatesToutesVidesSautees) {
  PersonRecord stockee{U"", U"", 4, 5, 1960};
  const auto r = verifier_caractere(saisie("Marie", "Dupont", " ", "", ""), stockee);
  EXPECT_TRUE(r.ok());
  EXPECT_FALSE(r.dates_checked);
  EXPECT_EQ(stockee, (PersonRecord{U"Marie", U"Dupont", 4, 5, 1960}));
}

TEST(ControleCaractere, NomTropLongRefuse) {
  PersonRecord stockee;
  const std::string long_nom(kLongueurNomMax + 1, 'a');
  const auto r = verifier_caractere(saisie(long_nom.c_str(), "Dupont", "1", "1", "2000"), stockee);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.failure->focus, Champ::Text1);
  EXPECT_TRUE(stockee.prenom.empty());
  const std::string limite(kLongueurNomMax, 'a');
  EXPECT_TRUE(verifier_caractere(saisie("Marie", limite.c_str(), "1", "1", "2000"), stockee).ok());
  const auto r2 = verifier_caractere(saisie("Marie", long_nom.c_str(), "1", "1", "2000"), stockee);
  ASSERT_FALSE(r2.ok());
  EXPECT_EQ(r2.failure->focus, Champ::Text2);
}

TEST(ControlePlan, DatesSeulement) {
  PersonRecord stockee{U"Ancien", U"Nom", 1, 2, 1900};
  EXPECT_TRUE(verifier_plan(saisie("", "", "15", "7", "1975"), stockee).ok());
  EXPECT_EQ(stockee, (PersonRecord{U"Ancien", U"Nom", 15, 7, 1975}));
  const auto r = verifier_plan(saisie("X", "Y", "15", "0", "1975"), stockee);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.failure->message, "Mois incorrect");
  EXPECT_EQ(r.failure->focus, Champ::Text4);
  PersonRecord intact{U"A", U"B", 3, 4, 1999};
  const auto saute = verifier_plan(saisie("X", "Y", "", "", ""), intact);
  EXPECT_TRUE(saute.ok());
  EXPECT_FALSE(saute.dates_checked);
  EXPECT_EQ(intact, (PersonRecord{U"A", U"B", 3, 4, 1999}));
}

TEST(TestNumerique, AccepteLesNombresRefuseLeReste) {
  for (const char32_t* t : {U"12", U" 12 ", U"-5", U"+5", U"1.5", U"1,5", U".5", U"5.", U"1e3", U"1E+3"})
    EXPECT_TRUE(est_numerique(t)) << to_utf8(t);
  for (const char32_t* t : {U"", U" ", U"abc", U"12a", U"1..2", U"e5", U"-", U"1e", U"1 2", U"0x10"})
    EXPECT_FALSE(est_numerique(t)) << to_utf8(t);
  EXPECT_DOUBLE_EQ(valeur_numerique(U"12,5"), 12);
  EXPECT_DOUBLE_EQ(valeur_numerique(U"1.5e2"), 150);
  EXPECT_DOUBLE_EQ(valeur_numerique(U"-7"), -7);
}

TEST(Totaux, LettresDuPrenomSuiviDuNom) {
  const PersonTotals t = totaux_personne({U"Marie", U"Dupont", 12, 7, 1975}, 1994);
  EXPECT_EQ(t, (PersonTotals{24, 31, 55, 1994}));
}

TEST(Totaux, TotalDeLaDate) {
  const struct {
    std::int16_t jour, mois, annee;
    bool dates_checked;
    std::int32_t total, retenu;
  } cas[] = {
      {12, 7, 1975, true, 1994, 1994},
      {12, 7, 1975, false, 1994, 0},        // blank date boxes: nothing kept
      {31, 12, 32767, true, 32810, 32810},  // past the 16 bits of the fields
      {0, 0, 0, false, 0, 0},
  };
  for (const auto& c : cas) {
    PersonRecord p;
    p.jour = c.jour, p.mois = c.mois, p.annee = c.annee;
    CheckOutcome controle;
    controle.dates_checked = c.dates_checked;
    EXPECT_EQ(total_date(p), c.total) << c.annee;
    EXPECT_EQ(total_date_retenu(p, controle), c.retenu) << c.annee << " " << c.dates_checked;
  }
}

TEST(Totaux, SommeQuatre) {
  const struct {
    PersonTotals totaux;  // voyelles, consonnes, lettres, date
    int jour;
    std::int32_t attendu;
  } cas[] = {
      {{20, 25, 45, 1994}, 12, 2071},         // 45 + 20 + 1994 + 12
      {{1, 100, 2, 3}, 4, 10},                // 2 + 1 + 3 + 4: the consonants do not count
      {{32767, 0, 32767, 32810}, 31, 98375},  // beyond 16 bits
      {{0, 0, 0, 0}, 0, 0},
  };
  for (const auto& c : cas) EXPECT_EQ(somme_quatre(c.totaux, c.jour), c.attendu) << c.attendu;
}

}  // namespace
}  // namespace zelto
