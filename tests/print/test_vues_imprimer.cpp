// Each analysis window's `imprimer`: the page it adds, its title and paper colours, and
// the window exactly as it was afterwards.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "imprimantes_factices.h"
#include "pdf_lu.h"
#include "releve.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/person_boxes.h"
#include "ui/printing.h"
#include "ui/recording_messages.h"
#include "ui/twips.h"
#include "views/annee/f_annee.h"
#include "views/caractere/f_caractere.h"
#include "views/plan/f_plan.h"
#include "views/trace/f_trace.h"

namespace {

using test_impression::lire_pdf;
using test_impression::PdfLu;
using test_impression::Releve;
using test_impression::relever;

zelto::PersonInput saisie(const char* prenom, const char* nom, const char* jour, const char* mois,
                          const char* annee) {
  return {zelto::from_utf8(prenom), zelto::from_utf8(nom), zelto::from_utf8(jour), zelto::from_utf8(mois),
          zelto::from_utf8(annee)};
}

class PrintedViews : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dossier.isValid());
    espace.resize(1400, 1000);
    espace.show();
    fichier = dossier.filePath("page.pdf");
    ui::set_pdf_file(fichier);
    ASSERT_TRUE(ui::select_printer(ui::kFichierPdf));
  }
  void TearDown() override { ui::abandon_document(); }

  // The chart computed for the person typed, as the main window does before any other window.
  void calculer_la_personne(const zelto::PersonInput& s) {
    boxes.texte = s;
    if (!caractere) caractere = ajouter(new caractere::FCaractere(personne, boxes));
    caractere->effacer();
    caractere->calcul();
  }
  template <typename W>
  W* ajouter(W* w) {
    espace.addSubWindow(w)->show();
    w->charger();
    return w;
  }
  // Prints the window alone into the PDF file and reads the file.
  PdfLu imprimer_seule(ui::AnalysisWindow& w) {
    EXPECT_FALSE(w.imprimer());
    EXPECT_FALSE(ui::finish_document());
    return lire_pdf(fichier);
  }

  ui::FixedClock horloge{zelto::Date{2026, 12, 13}};
  ui::RecordingMessages messages;
  test_impression::FakePrinters imprimantes{{"Bureau"}, "Bureau"};
  QMdiArea espace;
  zelto::StoredPerson personne;
  ui::MemoryBoxes boxes;
  caractere::FCaractere* caractere = nullptr;
  QTemporaryDir dossier;
  QString fichier;
};

// The window printed, scaled into the 1049 x 719 pixels of the A4 landscape page (at 96 per
// inch, after a margin of 37 pixels), at the top, centred across. While printing the
// window is 20 pixels taller and everything on it 23 pixels lower.
class PagePeinte {
 public:
  PagePeinte(const QString& fichier, const QWidget& fenetre) : fenetre_(fenetre) {
    image_ = test_impression::image_page(fichier, 0, kDpi);
    const double largeur = fenetre.width(), hauteur = fenetre.height() + 20;
    echelle_ = std::min(1049 / largeur, 719 / hauteur);
    gauche_ = 37 + (1049 - largeur * echelle_) / 2;
  }
  // The colour printed at point `p` of control `w`.
  QColor couleur(const QWidget* w, QPoint p) const {
    const QPoint f = w->mapTo(&fenetre_, p) + QPoint(0, 23);
    const double x = (gauche_ + f.x() * echelle_) * kDpi / 96.0;
    const double y = (37 + f.y() * echelle_) * kDpi / 96.0;
    return image_.pixelColor(qRound(x), qRound(y));
  }
  bool lue() const { return !image_.isNull(); }

 private:
  static constexpr int kDpi = 144;
  const QWidget& fenetre_;
  QImage image_;
  double echelle_;
  double gauche_;
};

TEST_F(PrintedViews, TheTitleIsTheStoredNamesTrimmedWithOneBlank) {
  // Typed with blanks around; the check stores them trimmed.
  calculer_la_personne(saisie("  Hélène ", " Durand  ", "3", "11", "1982"));
  auto* plan = ajouter(new plan::FPlan(personne, boxes));
  plan->calcul();
  auto* annee = ajouter(new annee::FAnnee(personne, boxes));
  struct Cas {
    ui::AnalysisWindow* fenetre;
    const char* title;
  };
  const Cas cas[] = {
      {caractere, "Zelto Pro - Caractère - Hélène Durand"},
      {plan, "Zelto Pro - Plan de vie - Hélène Durand"},
      {annee, "Zelto Pro - Année - Hélène Durand"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.title);
    const PdfLu pdf = imprimer_seule(*c.fenetre);
    ASSERT_EQ(pdf.nombre_pages(), 1);
    EXPECT_TRUE(pdf.texte.contains(QString::fromUtf8(c.title))) << pdf.texte.left(200).toStdString();
    // The title line stands above everything else on the page.
    const auto zelto = pdf.trouver(0, "Zelto");
    ASSERT_EQ(zelto.size(), 1u);
    for (const auto& mot : pdf.mots[0])
      EXPECT_GE(mot.boite.top(), zelto[0].boite.top() - 0.5) << mot.texte.toStdString();
    EXPECT_TRUE(ui::label(c.fenetre, "ltitre")->isHidden());
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PrintedViews, EveryWindowIsAsItWasAfterPrinting) {
  calculer_la_personne(saisie("Marie", "Dupont", "12", "7", "1975"));
  auto* plan = ajouter(new plan::FPlan(personne, boxes));
  plan->calcul();
  auto* trace = ajouter(new trace::FTrace(personne, boxes));
  trace->calcul();
  auto* annee = ajouter(new annee::FAnnee(personne, boxes));
  for (ui::AnalysisWindow* w : std::initializer_list<ui::AnalysisWindow*>{caractere, plan, trace, annee}) {
    SCOPED_TRACE(w->objectName().toStdString());
    const auto avant = relever(*w);
    ASSERT_FALSE(w->imprimer());
    EXPECT_EQ(relever(*w), avant);
  }
  ASSERT_FALSE(ui::finish_document());
  // Chart, plan and year one page each; the report of 82 lines two pages.
  EXPECT_EQ(lire_pdf(fichier).nombre_pages(), 5);
}

TEST_F(PrintedViews, AFailedPrintingLeavesTheWindowAsItWas) {
  calculer_la_personne(saisie("Marie", "Dupont", "12", "7", "1975"));
  test_impression::FakePrinters aucune{{}, ""};
  const auto avant = relever(*caractere);
  const ui::PrintFailure e = caractere->imprimer();
  ASSERT_TRUE(e);
  EXPECT_EQ(relever(*caractere), avant);
}

TEST_F(PrintedViews, TheChartPrintsWhiteWithItsKarmaRedAndItsGreyRows) {
  // M4 A1 R9 I9 E5 D4 U3 P7 O6 N5 T2: no letter is worth 8, a karma.
  calculer_la_personne(saisie("Marie", "Dupont", "12", "7", "1975"));
  QLabel* rouge = nullptr;
  for (QLabel* l : caractere->findChildren<QLabel*>())
    if (!l->isHidden() && !l->text().isEmpty() && ui::fore_color(l) == QColor(192, 0, 0)) rouge = l;
  ASSERT_NE(rouge, nullptr) << "the chart shows a karma in red";
  const PdfLu pdf = imprimer_seule(*caractere);
  ASSERT_EQ(pdf.nombre_pages(), 1);
  const PagePeinte page(fichier, *caractere);
  ASSERT_TRUE(page.lue());
  const QColor blanc(255, 255, 255);
  EXPECT_EQ(page.couleur(caractere, {10, 5}), blanc) << "the window, above the chart";
  for (const char* cadre : {"Frame1", "Frame2", "Frame3", "Frame5", "Frame7", "Frame10", "Frame11"}) {
    const QWidget* w = ui::control(caractere, cadre);
    EXPECT_EQ(page.couleur(w, {4, w->height() - 4}), blanc) << cadre;
  }
  EXPECT_EQ(page.couleur(ui::control(caractere, "Frame8", 4), {4, 4}), blanc);
  for (const char* gris : {"l_prenom", "l_nom"})
    EXPECT_EQ(page.couleur(ui::control(caractere, gris), {2, 2}), QColor(192, 192, 192)) << gris;
  EXPECT_EQ(page.couleur(ui::control(caractere, "np", 0), {2, 2}), QColor(224, 224, 224));
  EXPECT_EQ(page.couleur(ui::control(caractere, "Frame4"), {2, 2}), QColor(128, 128, 255))
      << "the inclusion grid";
  // The karma's digits print in red.
  bool rouge_imprime = false;
  for (int y = 0; y < rouge->height(); ++y)
    for (int x = 0; x < rouge->width(); ++x) {
      const QColor c = page.couleur(rouge, {x, y});
      rouge_imprime = rouge_imprime || (c.red() > 150 && c.green() < 70 && c.blue() < 70);
    }
  EXPECT_TRUE(rouge_imprime) << rouge->objectName().toStdString();
}

TEST_F(PrintedViews, ThePlanAndTheYearPrintOnWhiteWithPaleValueCellsAndNoButtons) {
  calculer_la_personne(saisie("Marie", "Dupont", "12", "7", "1975"));
  auto* plan = ajouter(new plan::FPlan(personne, boxes));
  plan->calcul();
  auto* annee = ajouter(new annee::FAnnee(personne, boxes));
  const QColor blanc(255, 255, 255), pale(255, 255, 192);
  struct Cas {
    ui::AnalysisWindow* fenetre;
    std::vector<std::pair<const char*, int>> cellules;
  };
  const Cas cas[] = {
      {plan, {{"l_an", 1}, {"l_au", 5}, {"l_cn", 9}, {"l_arcane", 1}}},
      {annee,
       {{"l_au", 0},
        {"l_ap", 1},
        {"l_apog", 3},
        {"l_diff", 5},
        {"l_mu", 1},
        {"l_resm", 15},
        {"residuan", -1}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fenetre->objectName().toStdString());
    for (const auto& [nom, index] : c.cellules)
      ASSERT_EQ(ui::back_color(ui::control(c.fenetre, nom, index)), blanc) << nom;
    imprimer_seule(*c.fenetre);
    const PagePeinte page(fichier, *c.fenetre);
    ASSERT_TRUE(page.lue());
    EXPECT_EQ(page.couleur(c.fenetre, {c.fenetre->width() - 6, 5}), blanc) << "the window";
    for (const auto& [nom, index] : c.cellules)
      EXPECT_EQ(page.couleur(ui::control(c.fenetre, nom, index), {2, 2}), pale) << nom << index;
    for (const char* bouton : {"Command1", "Command2"}) {
      const QWidget* b = ui::control(c.fenetre, bouton);
      EXPECT_EQ(page.couleur(b, {b->width() / 2, b->height() / 2}), blanc) << bouton << " stays off paper";
      EXPECT_FALSE(b->isHidden());
    }
  }
}

TEST_F(PrintedViews, ThePlanPrintsAndKeepsTheBirthdayShiftOfAnAutumnBirth) {
  // Born in November: the birthday rows stand 1 cm (567 twips) right of their column.
  calculer_la_personne(saisie("Anne", "Durand", "3", "11", "1982"));
  auto* plan = ajouter(new plan::FPlan(personne, boxes));
  plan->calcul();
  QLabel* age = ui::label(plan, "l_age", 1);
  QLabel* au = ui::label(plan, "l_au", 1);
  ASSERT_EQ(age->x(), ui::px(2280 + 567));
  ASSERT_EQ(au->x(), ui::px(2280));
  const auto avant = relever(*plan);
  imprimer_seule(*plan);
  const PagePeinte page(fichier, *plan);
  ASSERT_TRUE(page.lue());
  const QColor blanc(255, 255, 255), pale(255, 255, 192);
  EXPECT_EQ(page.couleur(age, {2, 2}), pale);
  // Where the column starts, 20 pixels left of the shifted cell, the paper is blank.
  EXPECT_EQ(page.couleur(age, {-20, 2}), blanc);
  EXPECT_EQ(page.couleur(au, {2, 2}), pale);
  EXPECT_EQ(relever(*plan), avant);
}

TEST_F(PrintedViews, TheYearViewPrintsTheYearItShows) {
  calculer_la_personne(saisie("Marie", "Dupont", "12", "7", "1975"));
  auto* annee = ajouter(new annee::FAnnee(personne, boxes));
  annee->annee_suivante();
  annee->annee_suivante();
  ASSERT_EQ(annee->annee_affichee(), 2028);
  const PdfLu pdf = imprimer_seule(*annee);
  EXPECT_EQ(pdf.trouver(0, "2028").size(), 1u);
  EXPECT_EQ(pdf.trouver(0, "2029").size(), 1u);
  EXPECT_EQ(pdf.trouver(0, "2026").size(), 0u);
  EXPECT_EQ(annee->annee_affichee(), 2028);
}

TEST_F(PrintedViews, TheLifeTracePrintsItsTitleLineThenItsReport) {
  calculer_la_personne(saisie("Anne", "Durand", "3", "11", "1982"));
  auto* trace = ajouter(new trace::FTrace(personne, boxes));
  trace->calcul();
  const QString rapport = trace->texte_rapport();
  ASSERT_TRUE(
      rapport.startsWith("Age\tApo\tss-cyc\tPass\tAura\tActif\tPassif\tEssen\tProf\tRéal\tExist\r\n"));
  const PdfLu pdf = imprimer_seule(*trace);
  EXPECT_EQ(trace->texte_rapport(), rapport);  // character for character
  ASSERT_EQ(pdf.nombre_pages(), 2);
  const QStringList lignes = pdf.texte_page(0).split('\n');
  ASSERT_GE(lignes.size(), 3);
  EXPECT_EQ(lignes[0].trimmed(), "Anne Durand : Tracé de vie");
  EXPECT_TRUE(lignes[1].trimmed().startsWith("Age"));
  // Ages 0 to 80, each once, in order over the two pages: the lines that begin with a
  // number begin with exactly these, so an age printed twice or left out is seen.
  std::vector<int> ages, attendus;
  for (int p = 0; p < 2; ++p)
    for (const QString& l : pdf.texte_page(p).split('\n')) {
      bool nombre = false;
      const int a = l.section(' ', 0, 0, QString::SectionSkipEmpty).toInt(&nombre);
      if (nombre) ages.push_back(a);
    }
  for (int a = 0; a <= 80; ++a) attendus.push_back(a);
  EXPECT_EQ(ages, attendus);
  // The header's columns start one tab stop apart: 7 characters of the 9-point fixed
  // font, 0.6 em each, 7 x 5.4 = 37.8 points, from the margin (27.75 points).
  const char* entetes[] = {"Age",    "Apo",   "ss-cyc", "Pass", "Aura", "Actif",
                           "Passif", "Essen", "Prof",   "Réal", "Exist"};
  for (int k = 0; k < 11; ++k) {
    const auto m = pdf.trouver(0, QString::fromUtf8(entetes[k]));
    ASSERT_FALSE(m.empty()) << entetes[k];
    EXPECT_NEAR(m[0].boite.left(), 27.75 + k * 37.8, 1.2) << entetes[k];
  }
}

TEST_F(PrintedViews, AnEmptyReportPrintsTheTitleLineAlone) {
  calculer_la_personne(saisie("Anne", "Durand", "3", "11", "1982"));
  auto* trace = ajouter(new trace::FTrace(personne, boxes));
  trace->calcul();
  trace->effacer();
  const PdfLu pdf = imprimer_seule(*trace);
  ASSERT_EQ(pdf.nombre_pages(), 1);
  EXPECT_EQ(pdf.texte.trimmed(), "Anne Durand : Tracé de vie");
}

}  // namespace
