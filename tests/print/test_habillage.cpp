// Dressing a window for paper and undressing it: what changes while it prints, that
// everything comes back, also when printing fails, and how the page looks.
#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include "fenetre_essai.h"
#include "imprimantes_factices.h"
#include "pdf_lu.h"
#include "releve.h"
#include "ui/controls.h"
#include "ui/paper_dressing.h"
#include "ui/printing.h"

namespace {

using test_impression::FakePrinters;
using test_impression::FenetreEssai;
using test_impression::Releve;
using test_impression::relever;

class PaperDressing : public ::testing::Test {
 protected:
  void SetUp() override {
    cadre = espace.addSubWindow(fenetre);
    fenetre->charger();
    espace.resize(1000, 700);
    espace.show();
    cadre->show();
    ASSERT_TRUE(dossier.isValid());
  }
  void TearDown() override { ui::abandon_document(); }

  QWidget* c(const char* nom, int index = -1) const { return ui::control(fenetre, nom, index); }

  QMdiArea espace;
  FenetreEssai* fenetre = new FenetreEssai("Caractère");
  QMdiSubWindow* cadre = nullptr;
  QTemporaryDir dossier;
  FakePrinters imprimantes{{"Bureau"}, "Bureau"};
};

TEST_F(PaperDressing, DressesTheWindowForPaper) {
  const QRect cadre_avant = cadre->geometry();
  const QSize fenetre_avant = fenetre->size();
  std::map<QString, QRect> avant;
  for (QWidget* w : fenetre->findChildren<QWidget*>()) avant[w->objectName()] = w->geometry();
  {
    ui::PaperDressing habille(*fenetre, fenetre->tenue());
    // 300 twips are 20 pixels; 0.6 cm = 340 twips, 23 pixels (22.7 rounded).
    EXPECT_EQ(cadre->geometry(), cadre_avant.adjusted(0, 0, 0, 20));
    EXPECT_EQ(fenetre->size(), fenetre_avant + QSize(0, 20));
    for (const char* nom : {"Frame1", "gris", "pied", "coin", "Command1", "Command2"})
      EXPECT_EQ(c(nom)->geometry(), avant[nom].translated(0, 23)) << nom;
    // Inside the frame nothing moves: the frame carries it.
    EXPECT_EQ(c("val", 1)->geometry(), avant["val(1)"]);
    EXPECT_EQ(c("karma")->geometry(), avant["karma"]);
    // Lines move by their end points: the one on the window by 340 twips.
    const auto* l1 = ui::control<ui::LineWidget>(fenetre, "Line1");
    EXPECT_EQ(QList<int>({l1->x1(), l1->y1(), l1->x2(), l1->y2()}), QList<int>({120, 4040, 8800, 4040}));
    const auto* l2 = ui::control<ui::LineWidget>(fenetre, "Line2");
    EXPECT_EQ(QList<int>({l2->x1(), l2->y1(), l2->x2(), l2->y2()}), QList<int>({120, 2000, 5000, 2000}));
    // The title: top 0, left 4 cm (2268 twips, 151 pixels), 17 cm wide (9639 twips, 643).
    QLabel* titre = ui::label(fenetre, "ltitre");
    EXPECT_FALSE(titre->isHidden());
    EXPECT_EQ(titre->text(), "Zelto Pro - Caractère - Hélène Durand");
    EXPECT_EQ(titre->geometry(), QRect(151, 0, 643, 25));
    // White paper, pale value cells, grey rows as they are, karma still red, no buttons.
    EXPECT_EQ(ui::back_color(fenetre), QColor(255, 255, 255));
    EXPECT_EQ(ui::back_color(c("Frame1")), QColor(255, 255, 255));
    EXPECT_EQ(ui::back_color(c("karma")), QColor(255, 255, 255));
    EXPECT_EQ(ui::fore_color(c("karma")), QColor(192, 0, 0));
    EXPECT_EQ(ui::back_color(c("val", 1)), QColor(255, 255, 192));
    EXPECT_EQ(ui::back_color(c("gris")), QColor(192, 192, 192));
    EXPECT_TRUE(c("Command1")->isHidden());
    EXPECT_TRUE(c("Command2")->isHidden());
  }
}

TEST_F(PaperDressing, UndressingGivesEverythingBack) {
  // Whatever state the window is in: a button already hidden stays hidden, a cell the
  // computation coloured keeps its colour.
  c("Command2")->hide();
  ui::set_back_color(c("karma"), 0xFFFFFF);
  ui::label(fenetre, "ltitre")->setText("ancien titre");
  const auto avant = relever(*cadre);
  { ui::PaperDressing habille(*fenetre, fenetre->tenue()); }
  EXPECT_EQ(relever(*cadre), avant);
  EXPECT_TRUE(c("Command2")->isHidden());
  EXPECT_FALSE(c("Command1")->isHidden());
}

TEST_F(PaperDressing, PrintingGivesEverythingBackAndIsOnePage) {
  const auto avant = relever(*cadre);
  ASSERT_FALSE(fenetre->imprimer());
  EXPECT_EQ(relever(*cadre), avant);
  EXPECT_TRUE(ui::label(fenetre, "ltitre")->isHidden());
  EXPECT_EQ(ui::document().pages(), 1);
}

TEST_F(PaperDressing, AFailedPrintingStillGivesEverythingBack) {
  const auto avant = relever(*cadre);
  for (const char* cas : {"no printer", "unwritable PDF"}) {
    SCOPED_TRACE(cas);
    FakePrinters aucune{{}, ""};
    if (std::string(cas) == "unwritable PDF") {
      ui::set_pdf_file(dossier.filePath("absent/x.pdf"));
      ASSERT_TRUE(ui::select_printer(ui::kFichierPdf));
    }
    const ui::PrintFailure e = fenetre->imprimer();
    ASSERT_TRUE(e);
    EXPECT_EQ(relever(*cadre), avant);
    ui::abandon_document();
  }
}

TEST_F(PaperDressing, AMaximizedWindowStaysMaximized) {
  cadre->showMaximized();
  const auto avant = relever(*cadre);
  ASSERT_FALSE(fenetre->imprimer());
  EXPECT_TRUE(cadre->isMaximized());
  EXPECT_EQ(relever(*cadre), avant);
}

TEST_F(PaperDressing, AWindowOutsideAWorkspaceGrowsItself) {
  FenetreEssai seule("Année");
  seule.show();
  const QSize avant = seule.size();
  {
    ui::PaperDressing habille(seule, seule.tenue());
    EXPECT_EQ(seule.size(), avant + QSize(0, 20));
  }
  EXPECT_EQ(seule.size(), avant);
}

TEST_F(PaperDressing, ThePageShowsTheTitleOnWhitePaper) {
  const QString fichier = dossier.filePath("essai.pdf");
  ui::set_pdf_file(fichier);
  ASSERT_TRUE(ui::select_printer(ui::kFichierPdf));
  ASSERT_FALSE(fenetre->imprimer());
  ASSERT_FALSE(ui::finish_document());
  const test_impression::PdfLu pdf = test_impression::lire_pdf(fichier);
  ASSERT_EQ(pdf.nombre_pages(), 1);
  EXPECT_TRUE(pdf.texte.contains("Zelto Pro - Caractère - Hélène Durand"));
  EXPECT_FALSE(pdf.texte.contains("+"));  // the buttons stay off paper
  // The window prints 600 x 320 pixels (20 more while dressed), scaled by 1049 / 600 =
  // 1.74833 to fill the width: a pixel is 1.31125 points, after a margin of 27.75 points.
  const double pt = 1.31125, marge = 27.75;
  const auto zelto = pdf.trouver(0, "Zelto"), cadre_titre = pdf.trouver(0, "Cadre"),
             coin = pdf.trouver(0, "Coin");
  ASSERT_EQ(zelto.size(), 1u);
  ASSERT_EQ(cadre_titre.size(), 1u);
  ASSERT_EQ(coin.size(), 1u);
  EXPECT_NEAR(zelto[0].boite.left(), marge + 151 * pt, 1.5);       // 4 cm from the window's edge
  EXPECT_LT(zelto[0].boite.bottom(), cadre_titre[0].boite.top());  // above everything
  // The frame starts 32 + 23 pixels down: the corner label at 280 + 23 px still prints whole.
  EXPECT_NEAR(coin[0].boite.top(), marge + 303 * pt, 3.0);
  EXPECT_LT(coin[0].boite.bottom(), test_impression::kA4Court - 27.0);

  // At 72 dots per inch a pixel of the image is a point of the page.
  const QImage page = test_impression::image_page(fichier, 0, 72);
  ASSERT_FALSE(page.isNull());
  const auto couleur = [&](double x, double y) {
    return page.pixelColor(qRound(marge + x * pt), qRound(marge + y * pt));
  };
  EXPECT_EQ(couleur(560, 150), QColor(255, 255, 255)) << "the window's background";
  // The style shades a frame's inside by a trace (252 of 255): white all the same, not
  // the pale yellow (255, 255, 128) of the screen.
  const QColor dans_le_cadre = couleur(20, 200);
  EXPECT_GE(std::min({dans_le_cadre.red(), dans_le_cadre.green(), dans_le_cadre.blue()}), 248)
      << "inside the frame";
  EXPECT_EQ(couleur(496, 80), QColor(192, 192, 192)) << "the grey name row";
  // The karma "7" (frame at 8 + 55 px, label at 16 + 56 px inside it) prints in red.
  bool rouge = false;
  for (int y = qRound(marge + 111 * pt); y < qRound(marge + 130 * pt); ++y)
    for (int x = qRound(marge + 24 * pt); x < qRound(marge + 60 * pt); ++x) {
      const QColor p = page.pixelColor(x, y);
      rouge = rouge || (p.red() > 150 && p.green() < 60 && p.blue() < 60);
    }
  EXPECT_TRUE(rouge);
}

}  // namespace
