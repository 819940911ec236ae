#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/export_command.h"
#include "views/comparaison/comparaison.h"

namespace {

using Json = nlohmann::ordered_json;

// A person as typed on the command line: first name, surname, day, month, year.
struct Saisie {
  std::string prenom, nom, jour, mois, annee;
};

constexpr const char* kToday = "2026-12-13";

std::vector<std::string> arguments(const Saisie& s, std::vector<std::string> plus = {}) {
  std::vector<std::string> a = {"--first-name", s.prenom, "--surname", s.nom,   "--day",   s.jour,
                                "--month",      s.mois,   "--year",    s.annee, "--today", kToday};
  a.insert(a.end(), plus.begin(), plus.end());
  return a;
}

// The person after the export's own checks, with the context it gives the views.
zelto::ExportContext contexte(const Saisie& s, std::vector<std::string> plus = {}) {
  const cli::ParsedOptions lu = cli::parse_options(arguments(s, std::move(plus)));
  EXPECT_TRUE(lu.options) << lu.error;
  zelto::ExportContext ctx;
  const auto echec = cli::prepare(*lu.options, ctx);
  EXPECT_FALSE(echec) << echec->message;
  return ctx;
}

// What `zelto export` prints for that person.
Json export_unique(const Saisie& s, std::vector<std::string> plus = {}) {
  std::ostringstream out, err;
  EXPECT_EQ(cli::run_export(arguments(s, std::move(plus)), out, err), cli::kExitOk) << err.str();
  return Json::parse(out.str());
}

Json comparaison_json(const comparaison::Comparison& c) {
  std::string texte;
  zelto::JsonOut out(texte);
  comparaison::write(c, out);
  return Json::parse(texte);
}

// The label of the single export a row's value comes from: a life plan row in the column of
// the compared year, counted from that export's own first year.
std::string label_dans(const Json& unique, const Json& rangee, int annee) {
  const std::string label = rangee["label"];
  if (rangee["view"] != "plan") return label;
  return label + "(" + std::to_string(annee - unique["plan"]["first_year"].get<int>() + 1) + ")";
}

const Saisie kMarieDupont{"Marie", "Dupont", "12", "7", "1975"};
const Saisie kMarieMartin{"Marie", "Martin", "12", "7", "1975"};
const Saisie kJeanPierre{"Jean-Pierre", "Martin", "3", "11", "1988"};
// No vowel in the first name and a one-digit day: labels the chart leaves unwritten.
const Saisie kBrz{"Brz", "Élodie", "5", "2", "2001"};
// The same first name, whose letters sum to 8: a karma beside Dupont (no letter worth 8), not
// beside Hugo (H). The triangle shows 8 for both, in two colours.
const Saisie kEricDupont{"Eric", "Dupont", "14", "3", "1962"};
const Saisie kEricHugo{"Eric", "Hugo", "14", "3", "1962"};

struct Cas {
  const char* nom;
  std::vector<Saisie> personnes;
};

class ContreExportUnique : public testing::TestWithParam<Cas> {};

// Every cell is what the single export of that person writes for the label, colour
// included; `differ` says whether the single exports' values for the row are not all equal.
TEST_P(ContreExportUnique, ValeursEtDifferences) {
  const auto& personnes = GetParam().personnes;
  std::vector<zelto::ExportContext> contextes;
  std::vector<Json> uniques;
  for (const Saisie& s : personnes) {
    contextes.push_back(contexte(s));
    uniques.push_back(export_unique(s));
  }
  const comparaison::Comparison c(contextes);
  const Json doc = comparaison_json(c);

  ASSERT_EQ(doc["people"].size(), personnes.size());
  for (std::size_t k = 0; k < personnes.size(); ++k) EXPECT_EQ(doc["people"][k], uniques[k]["person"]);
  EXPECT_EQ(doc["today"], uniques[0]["today"]);
  const int annee = doc["year"];
  EXPECT_EQ(annee, 2026);

  const Json& rangees = doc["rows"];
  ASSERT_EQ(rangees.size(), comparaison::rows().size());
  int differentes = 0;
  for (std::size_t r = 0; r < rangees.size(); ++r) {
    const Json& rangee = rangees[r];
    SCOPED_TRACE(rangee.dump());
    ASSERT_EQ(rangee["values"].size(), personnes.size());
    bool differe = false;
    for (std::size_t k = 0; k < personnes.size(); ++k) {
      const Json& attendu =
          uniques[k][rangee["view"].get<std::string>()]["labels"].at(label_dans(uniques[k], rangee, annee));
      EXPECT_EQ(rangee["values"][k], attendu) << personnes[k].prenom << " " << personnes[k].nom;
      differe = differe || attendu != uniques[0][rangee["view"].get<std::string>()]["labels"].at(
                                          label_dans(uniques[0], rangee, annee));
    }
    EXPECT_EQ(rangee["differ"], differe);
    EXPECT_EQ(c.differ(static_cast<int>(r)), differe);
    differentes += differe ? 1 : 0;
  }

  // "Différences seulement" shows exactly the rows that differ, in order.
  const auto montrees = c.shown(true);
  EXPECT_EQ(static_cast<int>(montrees.size()), differentes);
  for (std::size_t i = 1; i < montrees.size(); ++i) EXPECT_LT(montrees[i - 1], montrees[i]);
  for (const int r : montrees) EXPECT_TRUE(c.differ(r));
  EXPECT_EQ(c.shown(false).size(), rangees.size());
}

INSTANTIATE_TEST_SUITE_P(
    Personnes, ContreExportUnique,
    testing::Values(Cas{"NomDeJeuneFille", {kMarieDupont, kMarieMartin}},
                    Cas{"DeuxInconnus", {kMarieDupont, kJeanPierre}},
                    Cas{"LaMemeDeuxFois", {kMarieDupont, kMarieDupont}},
                    Cas{"MemeTexteAutreCouleur", {kEricDupont, kEricHugo}},
                    Cas{"LabelsNonEcrits", {kBrz, kMarieDupont, kJeanPierre}},
                    Cas{"Six", {kMarieDupont, kMarieMartin, kJeanPierre, kBrz, kMarieDupont, kJeanPierre}}),
    [](const testing::TestParamInfo<Cas>& i) { return std::string(i.param.nom); });

// The row of that frame and name.
int rangee(std::string_view cadre, std::string_view nom) {
  const auto r = comparaison::rows();
  for (std::size_t i = 0; i < r.size(); ++i)
    if (r[i].frame == cadre && r[i].name == nom) return static_cast<int>(i);
  ADD_FAILURE() << "no row " << cadre << " / " << nom;
  return 0;
}

// A name variant changes the name's rows and leaves the date's alone; a row can differ by
// its colour alone; a person compared with herself differs nowhere.
TEST(Comparaison, CeQuiChangeAvecLeNom) {
  const comparaison::Comparison variante({contexte(kMarieDupont), contexte(kMarieMartin)});
  EXPECT_TRUE(variante.differ(rangee("Décomposition du nom", "Nom")));
  EXPECT_TRUE(variante.differ(rangee("Nombres du nom", "Lettre clé")));
  EXPECT_FALSE(variante.differ(rangee("Décomposition du nom", "Prénom")));
  EXPECT_FALSE(variante.differ(rangee("Chemin de vie, apogées et défis", "Chemin de vie")));
  EXPECT_FALSE(variante.differ(rangee("Plan de vie", "Année personnelle")));

  const comparaison::Comparison couleur({contexte(kEricDupont), contexte(kEricHugo)});
  const int somme = rangee("Triangle de vie", "Somme des lettres du prénom");
  EXPECT_EQ(couleur.value(somme, 0), (comparaison::Value{"8", zelto::kRougeKarma}));
  EXPECT_EQ(couleur.value(somme, 1), (comparaison::Value{"8"}));
  EXPECT_TRUE(couleur.differ(somme));

  const comparaison::Comparison elle_meme({contexte(kJeanPierre), contexte(kJeanPierre)});
  EXPECT_TRUE(elle_meme.shown(true).empty());
}

// The life plan's rows are for today's year whatever first year the export was given:
// inside the nine columns, that column; outside, the year all the same.
TEST(Comparaison, PlanDeLAnneeEnCours) {
  const Json defaut = export_unique(kMarieDupont);
  struct Premiere {
    const char* annee;
    int colonne;  // 0: the one of today's cycle
  };
  for (const Premiere p : {Premiere{"2022", 5}, Premiere{"2026", 1}, Premiere{"2018", 9}, Premiere{"1990", 0},
                           Premiere{"2027", 0}}) {
    SCOPED_TRACE(p.annee);
    const comparaison::Comparison c({contexte(kMarieDupont, {"--first-year", p.annee}),
                                     contexte(kJeanPierre, {"--first-year", p.annee})});
    const int attendue = p.colonne ? p.colonne : 2026 - defaut["plan"]["first_year"].get<int>() + 1;
    EXPECT_EQ(c.plan_column(0), attendue);
    const Json doc = comparaison_json(c);
    for (const Json& rangee : doc["rows"]) {
      if (rangee["view"] != "plan") continue;
      EXPECT_EQ(rangee["values"][0], defaut["plan"]["labels"].at(label_dans(defaut, rangee, 2026)))
          << rangee.dump();
    }
  }
}

// Recomputing, adding or removing one column leaves the comparison as if it had been built
// from the new list of people.
TEST(Comparaison, UneColonneRecalculee) {
  const auto a = contexte(kMarieDupont), b = contexte(kMarieMartin), j = contexte(kJeanPierre);
  const auto pareil = [](const comparaison::Comparison& x, const comparaison::Comparison& y) {
    ASSERT_EQ(x.size(), y.size());
    for (int r = 0; r < static_cast<int>(comparaison::rows().size()); ++r) {
      EXPECT_EQ(x.differ(r), y.differ(r)) << r;
      for (int k = 0; k < x.size(); ++k) EXPECT_EQ(x.value(r, k), y.value(r, k)) << r << " " << k;
    }
    EXPECT_TRUE(std::ranges::equal(x.shown(true), y.shown(true)));
  };

  comparaison::Comparison c({a, a});
  ASSERT_TRUE(c.shown(true).empty());
  c.replace(0, b);
  pareil(c, comparaison::Comparison({b, a}));
  EXPECT_FALSE(c.shown(true).empty());
  c.add(j);
  pareil(c, comparaison::Comparison({b, a, j}));
  c.remove(0);
  pareil(c, comparaison::Comparison({a, j}));
  c.replace(1, a);
  EXPECT_TRUE(c.shown(true).empty());
}

TEST(Comparaison, TitreDeColonne) {
  EXPECT_EQ(comparaison::column_heading(contexte(kMarieDupont).personne.record), "Marie Dupont 12/07/1975");
  EXPECT_EQ(comparaison::column_heading(contexte(kBrz).personne.record), "Brz Élodie 05/02/2001");
}

TEST(Comparaison, SixPersonnesAuPlus) {
  const auto a = contexte(kMarieDupont);
  comparaison::Comparison c({a, a, a, a, a});
  c.add(a);
  EXPECT_EQ(c.size(), comparaison::kPersonnesMax);
  EXPECT_THROW(c.add(a), std::length_error);
  EXPECT_THROW(comparaison::Comparison({a, a, a, a, a, a, a}), std::length_error);
  EXPECT_THROW(c.remove(6), std::out_of_range);
  EXPECT_THROW(c.replace(-1, a), std::out_of_range);
  EXPECT_EQ(c.size(), comparaison::kPersonnesMax);
}

// Each row has a name a reader can tell from its neighbours', each frame is one run of rows,
// and every value label of the two single exports is a row.
TEST(Comparaison, NomsDesRangees) {
  std::set<std::pair<std::string_view, std::string_view>> vus;
  std::set<std::string_view> cadres_finis;
  std::string_view cadre;
  std::set<std::string> labels;
  for (const comparaison::Row& r : comparaison::rows()) {
    EXPECT_FALSE(r.name.empty()) << comparaison::label_text(r);
    EXPECT_FALSE(r.name.ends_with(":")) << r.name;
    EXPECT_TRUE(vus.insert({r.frame, r.name}).second) << r.frame << " / " << r.name;
    if (r.frame != cadre) {
      EXPECT_TRUE(cadres_finis.insert(cadre).second || cadre.empty()) << r.frame;
      EXPECT_FALSE(cadres_finis.contains(r.frame)) << r.frame << " is split";
      cadre = r.frame;
    }
    EXPECT_TRUE(labels.insert(std::string(r.view) + "/" + comparaison::label_text(r)).second);
  }

  const Json unique = export_unique(kMarieDupont);
  std::set<std::string> attendus;
  for (const auto& [label, valeur] : unique["caractere"]["labels"].items())
    attendus.insert("caractere/" + label);
  for (const auto& [label, valeur] : unique["plan"]["labels"].items()) {
    // One row per row of the plan: its array, whatever the column; the year headers are
    // the columns themselves.
    const std::string tableau = label.substr(0, label.find('('));
    if (tableau != "l_an") attendus.insert("plan/" + tableau);
  }
  EXPECT_EQ(labels, attendus);
}

}  // namespace
