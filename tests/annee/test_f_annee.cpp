/*
 * Tests the year window as the main window holds it, inside a workspace sub-window. The fixture
 * sets a fixed clock, builds the window over the fixture's person and in-memory boxes, adds it to
 * the workspace and loads it. Each test then reads label texts and geometries, with twips turned
 * into pixels by px, or clicks the buttons. Command1 moves the shown year up and Command2 moves it
 * down, within 1900 to 32766.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "views/annee/f_annee.h"

namespace annee {
namespace {

using ui::label;
using ui::px;

// totals.date must hold the day + month + year sum, here 1994, next to the record. Any test that
// changes the record sets it again.
zelto::StoredPerson marie() {
  zelto::StoredPerson p;
  p.record = {U"Marie", U"Dupont", 12, 7, 1975};
  p.totals.date = 12 + 7 + 1975;
  return p;
}

// The window in a workspace, as the main window holds it, loaded on a fixed date.
class FenetreAnnee : public ::testing::Test {
 protected:
  void charger(zelto::Date aujourdhui) {
    // The clock is made before the window is loaded and kept for the whole test, so every date the
    // window computes uses the given day.
    horloge_ = std::make_unique<ui::FixedClock>(aujourdhui);
    zone_.resize(1300, 800);
    // The window gets the person and boxes by reference. A later change to personne_ shows on the
    // next recompute without a reload.
    fenetre_ = new FAnnee(personne_, boxes_);
    // The workspace takes ownership of the window. Since zone_ is declared after horloge_, it and
    // its window are destroyed before the clock.
    sous_ = zone_.addSubWindow(fenetre_);
    fenetre_->charger();
  }
  QString texte(const char* nom, int index = -1) const { return label(fenetre_, nom, index)->text(); }
  void cliquer(const char* bouton) { ui::control<QPushButton>(fenetre_, bouton)->click(); }

  zelto::StoredPerson personne_ = marie();
  ui::MemoryBoxes boxes_;
  std::unique_ptr<ui::FixedClock> horloge_;
  QMdiArea zone_;
  FAnnee* fenetre_ = nullptr;
  QMdiSubWindow* sous_ = nullptr;
};

TEST_F(FenetreAnnee, ChargementMontreLAnneeCourante) {
  charger({2010, 6, 1});
  EXPECT_EQ(fenetre_->objectName(), "f_annee");
  EXPECT_EQ(fenetre_->windowTitle(), "Année");
  // The sub-window's place and size are checked in twips through px, here 1200, 1200, 17000 and
  // 8130.
  EXPECT_EQ(sous_->geometry(), QRect(px(1200), px(1200), px(17000), px(8130)));
  EXPECT_EQ(texte("an"), "2010");
  EXPECT_EQ(texte("Label4"), "2011");
  EXPECT_EQ(texte("l_ap", 0), "13/4");
  EXPECT_EQ(texte("l_sc", 11), "22/4 (12) 7");
  EXPECT_EQ(texte("l_per", 5), "6 (23) 7");
  EXPECT_EQ(texte("l_resm", 15), "6 (24)");
  // The residual bars: 2010 over columns 1 to 6, 2011 over columns 13 to 15.
  EXPECT_EQ(label(fenetre_, "residuan")->geometry(), QRect(px(2040), px(6600), px(5655), px(300)));
  // Column 13 starts at 2040 + 960 × 12 = 13560. Three cells give 855 + 960 × 2 = 2775.
  EXPECT_EQ(label(fenetre_, "residuan2")->geometry(), QRect(px(13560), px(6600), px(2775), px(300)));
  EXPECT_EQ(texte("residuan"), "7");
  EXPECT_EQ(texte("residuan2"), "9");
}

TEST_F(FenetreAnnee, DispositionDesColonnesEtDesLignes) {
  charger({2010, 6, 1});
  EXPECT_EQ(ui::back_color(fenetre_), QColor(255, 255, 128));
  const char* lettres = "JFMAMJJASONDJFM";
  for (int i = 1; i <= 15; ++i) {
    // Columns are 960 twips apart and 855 wide. For example, column 15 starts at 2040 + 960 × 14 =
    // 15480.
    const int left = 2040 + 960 * (i - 1);
    EXPECT_EQ(texte("Label3", i), QString(QChar(lettres[i - 1]))) << i;
    EXPECT_EQ(label(fenetre_, "l_mu", i)->geometry(), QRect(px(left), px(1800), px(855), px(300))) << i;
    EXPECT_EQ(label(fenetre_, "l_resm", i)->geometry(), QRect(px(left), px(7080), px(855), px(300))) << i;
    EXPECT_EQ(ui::back_color(label(fenetre_, "l_amb", i)), QColor(Qt::white));
  }
  EXPECT_EQ(label(fenetre_, "l_diff", 2)->geometry(), QRect(px(7800), px(3960), px(5655), px(300)));
  EXPECT_EQ(label(fenetre_, "l_diff", 4)->geometry(), QRect(px(2040), px(4440), px(11415), px(300)));
  EXPECT_EQ(label(fenetre_, "l_apog", 5)->geometry(), QRect(px(13560), px(3480), px(2775), px(300)));
  EXPECT_EQ(texte("Label14"), "Résiduel mensuel");
  EXPECT_EQ(texte("Label5"), "Année personnelle");

  struct Trait {
    const char* nom;
    int x, y1;
  };
  for (const Trait& t : {Trait{"Line1", 4845, 720}, Trait{"Line2", 7740, 720}, Trait{"Line3", 10620, 720},
                         Trait{"Line4", 13485, 120}}) {
    // Each line is vertical, since x1 equals x2, and all of them end at 7350. Line4 starts higher
    // than the others.
    const auto* l = ui::control<ui::LineWidget>(fenetre_, t.nom);
    ASSERT_NE(l, nullptr) << t.nom;
    EXPECT_EQ(l->x1(), t.x);
    EXPECT_EQ(l->x2(), t.x);
    EXPECT_EQ(l->y1(), t.y1);
    EXPECT_EQ(l->y2(), 7350);
  }
  // Shown only on paper.
  ASSERT_NE(label(fenetre_, "ltitre"), nullptr);
  // Visibility is checked relative to the window, because the workspace itself is never shown.
  EXPECT_FALSE(label(fenetre_, "ltitre")->isVisibleTo(fenetre_));
  EXPECT_EQ(label(fenetre_, "ltitre")->font().pointSizeF(), 12);
}

TEST_F(FenetreAnnee, LesTextesDeChangementTiennentDansLeurCase) {
  charger({2010, 6, 1});
  for (const char* rangee : {"l_sc", "l_per", "l_amb", "l_resm", "l_mu", "l_mp"})
    for (int i = 1; i <= 15; ++i) {
      const QLabel* l = label(fenetre_, rangee, i);
      // Each text is measured with the label's own font, so a font change that widens a text fails
      // here.
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << rangee << i;
    }
  // The widest a sub-cycle change can be: two master numbers around a two-digit day.
  const QLabel* sc = label(fenetre_, "l_sc", 1);
  EXPECT_LE(sc->fontMetrics().horizontalAdvance("22/4 (28) 11/2"), sc->width());
}

TEST_F(FenetreAnnee, PlusEtMoins) {
  charger({2010, 6, 1});
  cliquer("Command1");
  EXPECT_EQ(texte("an"), "2011");
  EXPECT_EQ(texte("Label4"), "2012");
  EXPECT_EQ(texte("l_au", 0), "4");
  EXPECT_EQ(texte("l_ap", 0), "5");
  // 12 + 7 + 2011 -> 5: 4 + 5 = 9 until September (5 + 5 = 10): columns 1 to 5.
  EXPECT_EQ(label(fenetre_, "residuan")->width(), px(855 + 960 * 4));
  // From 2011, two steps down reach 2009.
  cliquer("Command2");
  cliquer("Command2");
  EXPECT_EQ(texte("an"), "2009");
  EXPECT_EQ(texte("Label4"), "2010");
  EXPECT_EQ(texte("l_au", 0), "11/2");
}

TEST_F(FenetreAnnee, MoinsNeDescendPasSous1900MaisRecalcule) {
  charger({1901, 6, 1});
  cliquer("Command2");
  EXPECT_EQ(texte("an"), "1900");
  EXPECT_EQ(texte("Label4"), "1901");
  EXPECT_EQ(texte("l_ap", 0), "2");  // 12 + 7 + 1900 = 1919 -> 20 -> 2
  // The stored person changes (the chart computed again): "-" at 1900 keeps the year and
  // still recomputes.
  personne_.record = {U"Jean", U"Martin", 29, 2, 1980};
  personne_.totals.date = 29 + 2 + 1980;
  // At 1900 the year stays put, yet the labels are recomputed from the changed person.
  cliquer("Command2");
  EXPECT_EQ(texte("an"), "1900");
  EXPECT_EQ(texte("Label4"), "1901");
  EXPECT_EQ(texte("l_ap", 0), "14/5");  // 29 + 2 + 1900 = 1931 -> 14, a karmic debt
}

TEST_F(FenetreAnnee, PlusSArreteAuDernierAn16Bits) {
  charger({32765, 1, 1});
  cliquer("Command1");
  EXPECT_EQ(texte("an"), "32766");
  EXPECT_EQ(texte("Label4"), "32767");
  // At 32766 a further click keeps both years unchanged while the labels stay filled.
  cliquer("Command1");
  EXPECT_EQ(texte("an"), "32766");
  EXPECT_EQ(texte("Label4"), "32767");
  EXPECT_FALSE(texte("l_au", 0).isEmpty());
}

TEST_F(FenetreAnnee, SansDateControleeLesCasesRestentVides) {
  // The person is cleared before charger, since the window is built and loaded there. Only the two
  // year labels get text.
  personne_ = {};
  charger({2010, 6, 1});
  EXPECT_EQ(texte("an"), "2010");
  EXPECT_EQ(texte("l_au", 0), "");
  EXPECT_EQ(texte("l_per", 7), "");
  EXPECT_EQ(texte("residuan"), "");
}

}  // namespace
}  // namespace annee
