/*
 * Tests FPlan, the life-plan window, through a fixture that fixes today at 2024-03-01 and fills
 * the input boxes for Anne Durand, born 15/7/1975. They check the label layout, the values that
 * calcul writes into the nine year columns, and agreement with what cli::run_export prints for the
 * same person and date. Further tests cover error reporting, the "-" and "+" year buttons and
 * their limits, the shifted columns, and that long values fit their cells. Most tests call calcul
 * first, because button clicks and later checks rely on an already filled grid.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/export_command.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/person_boxes.h"
#include "ui/recording_messages.h"
#include "ui/twips.h"
#include "views/plan/f_plan.h"

namespace plan {
namespace {

class FenetrePlan : public ::testing::Test {
 protected:
  // With today 2024-03-01 and birth 15/7, the personal year is 15+7+2024 = 2046 -> 12 -> 3, so
  // 2024 falls in column 3 and the grid starts at 2022.
  FenetrePlan() : horloge_({2024, 3, 1}) {
    personne_.record.prenom = U"Anne";
    personne_.record.nom = U"Durand";
    boxes_.texte = {U"Anne", U"Durand", U"15", U"7", U"1975"};
  }

  // Looks up the value label nom, or nom at column index; a missing label is reported with its
  // name and index.
  QLabel* l(const char* nom, int index = -1) const {
    QLabel* label = ui::label(&fenetre_, nom, index);
    EXPECT_NE(label, nullptr) << nom << "(" << index << ")";
    return label;
  }
  // Text of year header k, counted from 1 to 9.
  QString an(int k) const { return l("l_an", k)->text(); }
  void cliquer(const char* bouton) { ui::control<QPushButton>(&fenetre_, bouton)->click(); }

  ui::FixedClock horloge_;
  ui::RecordingMessages messages_;
  ui::MemoryBoxes boxes_;
  zelto::StoredPerson personne_;
  // Declared after personne_ and boxes_ because the window is built from both, so they must be
  // constructed first.
  FPlan fenetre_{personne_, boxes_};
};

// Each caption label sits at the same left edge with a 255-high row, and tops step 360 within a
// group and 480 between groups.
TEST_F(FenetrePlan, DispositionEtLibelles) {
  EXPECT_EQ(fenetre_.objectName(), "f_plan");
  EXPECT_EQ(fenetre_.windowTitle(), "Plan de vie");
  EXPECT_EQ(ui::back_color(&fenetre_), QColor(255, 255, 128));
  const struct {
    const char* label;
    const char* caption;
    int top;
  } lignes[] = {
      {"Label3", "Année universelle", 600},
      {"Label20", "Année personnelle", 1080},
      {"Label21", "Age", 1440},
      {"Label22", "Chiffre de l'age", 1800},
      {"Label23", "Lettre de passage", 2280},
      {"Label24", "Aura de la lettre", 2640},
      {"Label4", "Cycle du nom", 3120},
      {"Label5", "Cycle majeur du nom", 3480},
      {"Label6", "Cycle mineur du nom", 3840},
      {"Label7", "Actif", 4320},
      {"Label8", "+ Passif", 4680},
      {"Label9", "= Essence", 5040},
      {"Label10", "Voyelles", 5520},
      {"Label11", "+ Consonnes", 5880},
      {"Label12", "= Ambiance", 6240},
      {"Label13", "Aspects spirituels", 6720},
      {"Label14", "Aspects physiques", 7080},
      {"Label16", "Courant majeur", 7440},
      {"Label15", "Préocupation majeure", 7800},
      {"Label17", "Profection", 8280},
      {"Label18", "Cycle des anciens", 8640},
      {"Label19", "Arcane de l'âge", 9000},
  };
  for (const auto& ligne : lignes) {
    QLabel* libelle = l(ligne.label);
    ASSERT_NE(libelle, nullptr);
    EXPECT_EQ(libelle->text(), QString::fromUtf8(ligne.caption));
    EXPECT_EQ(libelle->geometry(), ui::px_rect(120, ligne.top, 2055, 255)) << ligne.label;
    EXPECT_DOUBLE_EQ(libelle->font().pointSizeF(), 9.75);
  }
  EXPECT_EQ(l("l_an", 1)->geometry(), ui::px_rect(2280, 120, 855, 375));
  EXPECT_EQ(l("l_arcane", 9)->geometry(), ui::px_rect(10920, 9000, 855, 255));
  EXPECT_EQ(ui::back_color(l("l_preoc", 5)), QColor(Qt::white));
  EXPECT_DOUBLE_EQ(l("l_preoc", 5)->font().pointSizeF(), 12);
  QLabel* titre = l("ltitre");
  EXPECT_FALSE(titre->isVisibleTo(&fenetre_));
  EXPECT_TRUE(titre->font().bold());
  auto* moins = ui::control<QPushButton>(&fenetre_, "Command1");
  auto* plus = ui::control<QPushButton>(&fenetre_, "Command2");
  ASSERT_TRUE(moins && plus);
  EXPECT_EQ(moins->text(), "-");
  EXPECT_EQ(plus->text(), "+");
  EXPECT_EQ(plus->geometry(), ui::px_rect(1560, 120, 615, 375));
}

// 2024 - 1975 = 49, and 4+9 = 13 -> 4, hence "49/4" in column 3.
TEST_F(FenetrePlan, CalculMontreLeCycleDuJour) {
  fenetre_.calcul();
  EXPECT_TRUE(messages_.shown.empty());
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(an(k), QString::number(2021 + k));
  EXPECT_EQ(l("l_age", 3)->text(), "49/4");
  EXPECT_EQ(l("l_cage", 3)->text(), "7");
  EXPECT_EQ(l("l_ap", 3)->text(), "3");
}

// Every label named in the export's "plan" object must exist in the window with identical text.
TEST_F(FenetrePlan, LaFenetreMontreCeQueLExportImprime) {
  fenetre_.calcul();
  std::ostringstream out, err;
  ASSERT_EQ(cli::run_export({"--first-name", "Anne", "--surname", "Durand", "--day", "15", "--month", "7",
                             "--year", "1975", "--today", "2024-03-01", "--view", "plan"},
                            out, err),
            0)
      << err.str();
  const auto doc = nlohmann::ordered_json::parse(out.str());
  int vus = 0;
  for (const auto& [nom, cell] : doc["plan"]["labels"].items()) {
    QLabel* label = fenetre_.findChild<QLabel*>(QString::fromStdString(nom));
    ASSERT_NE(label, nullptr) << nom;
    EXPECT_EQ(label->text().toStdString(), cell["text"].get<std::string>()) << nom;
    ++vus;
  }
  // Nine year headers plus 22 rows of nine cells each.
  EXPECT_EQ(vus, 9 + 22 * 9);
}

// Month 13 fails validation, so calcul reports the error, puts focus on the month box and leaves
// the grid as it was.
TEST_F(FenetrePlan, DateFausseMessageFocusEtRienNeChange) {
  fenetre_.calcul();
  const QString age_avant = l("l_age", 3)->text();
  boxes_.texte.mois = U"13";
  boxes_.texte.jour = U"2";
  {
    // A clock for 2030 exists during the failing call; headers still at 2022 show that nothing was
    // recomputed.
    ui::FixedClock plus_tard({2030, 1, 1});
    fenetre_.calcul();
  }
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].title, "Erreur");
  EXPECT_EQ(messages_.shown[0].text, "Mois incorrect");
  EXPECT_EQ(messages_.shown[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(boxes_.focus, zelto::Champ::Text4);
  EXPECT_EQ(an(1), "2022");
  EXPECT_EQ(l("l_age", 3)->text(), age_avant);
  // The day passed its step and is stored; the month is not.
  EXPECT_EQ(personne_.record.jour, 2);
  EXPECT_EQ(personne_.record.mois, 7);
}

TEST_F(FenetrePlan, DatesVidesCalculeAvecLaDateStockee) {
  personne_.record.jour = 15;
  personne_.record.mois = 7;
  personne_.record.annee = 1975;
  // Blank date boxes make calcul use the date already stored in the record instead of reporting an
  // error.
  boxes_.texte.jour = boxes_.texte.mois = boxes_.texte.annee = U"  ";
  fenetre_.calcul();
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(an(1), "2022");
  EXPECT_EQ(l("l_age", 3)->text(), "49/4");
}

TEST_F(FenetrePlan, MoinsSArreteALAnneeDeNaissanceEtRecalcule) {
  fenetre_.calcul();
  cliquer("Command1");
  EXPECT_EQ(an(1), "2021");
  EXPECT_EQ(an(9), "2029");
  // 46 clicks reach 1975 from 2021; the extra clicks show that "-" stops at the birth year.
  for (int i = 0; i < 60; ++i) cliquer("Command1");
  EXPECT_EQ(an(1), "1975");
  EXPECT_EQ(an(9), "1983");
  EXPECT_EQ(l("l_lpas", 1)->text(), "A=1");
  // At the limit the headers stay, but the grid follows the stored person.
  personne_.record.prenom = U"Bob";
  cliquer("Command1");
  EXPECT_EQ(an(1), "1975");
  EXPECT_EQ(l("l_lpas", 1)->text(), "B=2");
}

// When the cycle already starts before the birth year, "-" has no earlier start to move to.
TEST_F(FenetrePlan, MoinsNeBougePasUnCycleQuiCommenceAvantLaNaissance) {
  // Born 5/5/2022, today 1/3/2024: personal year 5+5+2024 = 2034 -> 9, so the cycle starts
  // in 2016, before the birth year: "-" keeps the headers, "+" still moves them.
  boxes_.texte = {U"Anne", U"Durand", U"5", U"5", U"2022"};
  fenetre_.calcul();
  ASSERT_EQ(an(1), "2016");
  cliquer("Command1");
  EXPECT_EQ(an(1), "2016");
  EXPECT_EQ(an(9), "2024");
  // 2022, the birth year, in column 7: the passage walk begins on A.
  EXPECT_EQ(l("l_lpas", 7)->text(), "A=1");
  cliquer("Command2");
  EXPECT_EQ(an(1), "2017");
  EXPECT_EQ(l("l_lpas", 6)->text(), "A=1");
}

TEST_F(FenetrePlan, PlusSArreteALaDerniereAnneeSur16Bits) {
  fenetre_.calcul();
  cliquer("Command2");
  EXPECT_EQ(an(1), "2023");
  // Sets the first column directly, so the header span becomes 32757..32765 before the next click.
  fenetre_.fixer_premiere_annee(32757);
  cliquer("Command2");
  EXPECT_EQ(an(9), "32766");
  cliquer("Command2");
  EXPECT_EQ(an(1), "32759");
  EXPECT_EQ(an(9), "32767");
  // 32767 is the largest 16-bit value, so a header span ending there cannot move further.
  cliquer("Command2");
  EXPECT_EQ(an(1), "32759");
  EXPECT_EQ(an(9), "32767");
  // Born 1975: age 30792 in the last column, 3+0+7+9+2 = 21 -> 3.
  EXPECT_EQ(l("l_age", 9)->text(), "30792/3");
}

// A birth month after August moves the listed rows right by 567 within each 1080-wide column; the
// other rows keep the column's left edge.
TEST_F(FenetrePlan, LignesDecaleesPourUnAnniversaireDApresAout) {
  const char* decalees[] = {"l_age",   "l_cage",     "l_lpas",      "l_vibration", "l_actif", "l_passif",
                            "l_mixte", "l_voyelles", "l_consonnes", "l_amb",       "l_profec"};
  const char* fixes[] = {"l_an",   "l_au",   "l_ap",      "l_cn",    "l_majn", "l_minn",
                         "l_aspi", "l_aphy", "l_courant", "l_preoc", "l_anc",  "l_arcane"};
  boxes_.texte.mois = U"10";
  fenetre_.calcul();
  for (int k : {1, 9}) {
    // k = 9 gives 2280 + 8*1080 = 10920, the same left edge as l_arcane(9) in the layout test.
    const int left = 2280 + (k - 1) * 1080;
    for (const char* n : decalees) EXPECT_EQ(l(n, k)->x(), ui::px(left + 567)) << n << k;
    for (const char* n : fixes) EXPECT_EQ(l(n, k)->x(), ui::px(left)) << n << k;
  }
  // Born in July: back in place the next time the grid is filled.
  boxes_.texte.mois = U"7";
  fenetre_.calcul();
  // Column 4 starts at 2280 + 3*1080 = 5520, now with no offset.
  for (const char* n : decalees) EXPECT_EQ(l(n, 4)->x(), ui::px(5520)) << n;
}

TEST_F(FenetrePlan, EffacerNeChangeRien) {
  fenetre_.calcul();
  std::vector<QString> avant;
  // The label list is taken once and reused, so the text comparison pairs the same labels before
  // and after.
  const auto labels = fenetre_.findChildren<QLabel*>();
  for (QLabel* label : labels) avant.push_back(label->text());
  // effacer must leave every label's text as calcul left it.
  fenetre_.effacer();
  for (qsizetype i = 0; i < labels.size(); ++i)
    EXPECT_EQ(labels[i]->text(), avant[static_cast<std::size_t>(i)]);
}

TEST_F(FenetrePlan, LesValeursLonguesTiennentDansLeurCase) {
  personne_.record.annee = 1;
  boxes_.texte.annee = U"1";
  fenetre_.calcul();
  fenetre_.fixer_premiere_annee(32759);
  fenetre_.calcul_annee();
  QLabel* age = l("l_age", 1);
  // 32759 - 1 = 32758, and 3+2+7+5+8 = 25 -> 7.
  EXPECT_EQ(age->text(), "32758/7");
  // Age 128: 1+2+8 = 11.
  fenetre_.fixer_premiere_annee(129);
  fenetre_.calcul_annee();
  // The intermediate sum 11 is shown before its reduction to 2.
  EXPECT_EQ(l("l_age", 1)->text(), "128/11/2");
  for (const char* n : {"l_age", "l_anc", "l_arcane", "l_an"})
    for (int k = 1; k <= 9; ++k) {
      QLabel* v = l(n, k);
      // The rendered width of each value in its own font must not exceed the label width.
      EXPECT_LE(QFontMetrics(v->font()).horizontalAdvance(v->text()), v->width()) << n << k;
    }
}

TEST(FenetrePlanMdi, ChargerPlaceEtDecharger) {
  zelto::StoredPerson personne;
  ui::MemoryBoxes boxes;
  QMdiArea zone;
  zone.resize(1300, 900);
  // Ownership of f passes to the subwindow, which deletes it together with itself.
  auto* f = new FPlan(personne, boxes);
  QMdiSubWindow* sous = zone.addSubWindow(f);
  // charger places the subwindow at a fixed position and size inside the MDI area.
  f->charger();
  EXPECT_EQ(sous->geometry(), ui::px_rect(400, 400, 12600, 9900));
  bool unloaded = false;
  QObject::connect(f, &ui::AnalysisWindow::unloaded, [&] { unloaded = true; });
  // Destroying the subwindow closes the plan window, which must emit unloaded.
  delete sous;
  EXPECT_TRUE(unloaded);
}

}  // namespace
}  // namespace plan
