/*
 * Tests for the life trace window FTrace: the fixture builds a person born 15 July 1975, puts the
 * window in a 1400 by 900 MDI area and loads it, with a fixed clock on 1 June 2010. The tests
 * check its name, geometry and frames, the labels and report that calcul writes, the alignment of
 * the report's columns in the text control, what effacer clears, the period marked on either side
 * of a birthday, replacing the report, and the unloaded signal. Most tests call calcul themselves
 * after charger.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/twips.h"
#include "views/trace/f_trace.h"

namespace trace {
namespace {

class FenetreTrace : public ::testing::Test {
 protected:
  // zone_ is declared after boxes_ and personne_, so it is destroyed first and takes the window
  // with it before the objects given to its constructor go.
  FenetreTrace() : horloge_({2010, 6, 1}) {
    // Born 15/7/1975, the person is 34 on the fixture's date: the second period, 28 to 37.
    personne_.record = {U"ANNE", U"DURAND", 15, 7, 1975};
    zone_.resize(1400, 900);
    fenetre_ = new FTrace(personne_, boxes_);
    zone_.addSubWindow(fenetre_);
    fenetre_->charger();
  }

  QLabel* l(const char* nom, int index) const { return ui::label(fenetre_, nom, index); }
  QPlainTextEdit* tra() const { return ui::control<QPlainTextEdit>(fenetre_, "tra"); }
  // calcul whitens the current period's cells among vie(3) to vie(10): two rows of four, so period
  // 1 gives vie(4) and vie(8), period 0 gives vie(3) and vie(7). Other cells are pale yellow.
  bool blanc(const char* nom, int index) const {
    return ui::back_color(l(nom, index)) == QColor(255, 255, 255);
  }

  ui::FixedClock horloge_;
  ui::MemoryBoxes boxes_;
  zelto::StoredPerson personne_;
  QMdiArea zone_;
  FTrace* fenetre_ = nullptr;
};

TEST_F(FenetreTrace, ChargeeEtNommee) {
  EXPECT_EQ(fenetre_->objectName(), "f_trace");
  EXPECT_EQ(fenetre_->windowTitle(), QString::fromUtf8("Tracé de vie"));
  // px_rect turns twips into pixels: origin 800, 800, width 12240, height 9960.
  EXPECT_EQ(fenetre_->subwindow()->geometry(), ui::px_rect(800, 800, 12240, 9960));
  ASSERT_NE(tra(), nullptr);
  EXPECT_TRUE(tra()->isReadOnly());
  EXPECT_TRUE(QFontInfo(tra()->font()).fixedPitch());
  // The column test below relies on this fixed-pitch 9-point font.
  EXPECT_EQ(tra()->font().pointSizeF(), 9.0);
  EXPECT_EQ(tra()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(ui::control<QWidget>(fenetre_, "Frame7")->property("title").toString(), "Chemin de vie ");
  EXPECT_EQ(ui::control<QWidget>(fenetre_, "Frame1")->property("title").toString(), "JN");
  EXPECT_EQ(l("synth", 8)->parentWidget()->objectName(), "Frame1");
  EXPECT_EQ(l("vie", 10)->parentWidget()->objectName(), "Frame7");
  EXPECT_EQ(l("Grille", 9)->parentWidget()->objectName(), "Frame4");
}

TEST_F(FenetreTrace, CalculEcritLesLibellesEtLeRapport) {
  // Clearing first shows that calcul itself writes every text and colour checked here.
  fenetre_->effacer();
  fenetre_->calcul();
  EXPECT_EQ(l("Grille", 2)->text(), "0");
  EXPECT_EQ(ui::fore_color(l("Grille", 2)), QColor(192, 0, 0));
  EXPECT_EQ(ui::fore_color(l("synth", 3)), QColor(0, 128, 0));
  EXPECT_EQ(l("vie", 6)->text(), "11/2");
  EXPECT_EQ(l("borne", 3)->text(), QString::fromUtf8("Après 46 ans :"));
  // 34 on 1 June 2010: the second period only.
  for (int i = 3; i <= 10; ++i) EXPECT_EQ(blanc("vie", i), i == 4 || i == 8) << i;

  // A header and one line per age from 0 to 80, each ending in CR LF: 82 lines.
  const QString r = fenetre_->texte_rapport();
  EXPECT_TRUE(r.startsWith(
      QString::fromUtf8("Age\tApo\tss-cyc\tPass\tAura\tActif\tPassif\tEssen\tProf\tRéal\tExist\r\n"
                        "0\t4\t7\tA=1\t9\tA=1\tD=4\t5\tI\tIndi\t0\r\n")));
  EXPECT_TRUE(r.endsWith("\r\n"));
  EXPECT_EQ(r.count("\r\n"), 82);
  // Equal counts of "\r\n" and '\n' prove no line feed stands alone.
  EXPECT_EQ(r.count('\n'), 82);
}

TEST_F(FenetreTrace, ColonnesAligneesSurToutesLesLignes) {
  zone_.show();  // the text control takes its real size when shown
  fenetre_->calcul();
  QTextDocument* doc = tra()->document();
  auto* mise_en_page = qobject_cast<QPlainTextDocumentLayout*>(doc->documentLayout());
  ASSERT_NE(mise_en_page, nullptr);
  ASSERT_EQ(doc->blockCount(), 83);  // 82 lines and the empty paragraph after the last CR LF
  const qreal largeur_visible = tra()->viewport()->width() - 2 * doc->documentMargin();
  std::vector<qreal> colonnes;
  // The last, empty block stops the loop. Each line must lay out unwrapped and fit the visible
  // width.
  for (QTextBlock b = doc->begin(); b.isValid() && !b.text().isEmpty(); b = b.next()) {
    mise_en_page->ensureBlockLayout(b);
    ASSERT_EQ(b.layout()->lineCount(), 1) << b.blockNumber();
    const QTextLine ligne = b.layout()->lineAt(0);
    EXPECT_LE(ligne.naturalTextWidth(), largeur_visible) << b.blockNumber();
    std::vector<qreal> x;
    const QString texte = b.text();
    // cursorToX(i + 1) is where the field after the tab at i starts; 11 columns give 10 tabs.
    for (int i = -1; (i = texte.indexOf('\t', i + 1)) >= 0;) x.push_back(ligne.cursorToX(i + 1));
    ASSERT_EQ(x.size(), 10u) << b.blockNumber();
    // The header's tab positions are the reference every age line must match exactly.
    if (colonnes.empty()) colonnes = x;
    EXPECT_EQ(x, colonnes) << "ligne " << b.blockNumber() << ": " << texte.toStdString();
  }
  // Every field, heading included, ends before the next column starts.
  for (std::size_t k = 1; k < colonnes.size(); ++k)
    EXPECT_GE(colonnes[k] - colonnes[k - 1], 7 * QFontMetricsF(tra()->font()).horizontalAdvance('0'));
}

TEST_F(FenetreTrace, LesTextesTiennentDansLeursLibelles) {
  fenetre_->calcul();
  // contentsRect leaves out the frame and margins, so each non-empty text must fit the space it
  // really has.
  for (QLabel* lab : fenetre_->findChildren<QLabel*>()) {
    if (lab->text().isEmpty()) continue;
    EXPECT_LE(lab->fontMetrics().horizontalAdvance(lab->text()), lab->contentsRect().width())
        << lab->objectName().toStdString() << " " << lab->text().toStdString();
  }
}

TEST_F(FenetreTrace, EffacerVideToutSaufLesCouleursDuTexte) {
  fenetre_->calcul();
  fenetre_->effacer();
  for (auto [nom, premier, dernier] :
       {std::tuple{"synth", 0, 3}, std::tuple{"synth", 8, 8}, std::tuple{"vie", 3, 10},
        std::tuple{"borne", 0, 3}, std::tuple{"Grille", 1, 9}, std::tuple{"dif", 0, 2}})
    for (int i = premier; i <= dernier; ++i) EXPECT_TRUE(l(nom, i)->text().isEmpty()) << nom << i;
  // Clearing also turns the current period's white cells back to pale yellow.
  for (int i = 3; i <= 10; ++i) EXPECT_EQ(ui::back_color(l("vie", i)), QColor(255, 255, 128)) << i;
  EXPECT_TRUE(fenetre_->texte_rapport().isEmpty());
  // calcul sets the colours again each time; clearing leaves them.
  EXPECT_EQ(ui::fore_color(l("Grille", 2)), QColor(192, 0, 0));
  EXPECT_EQ(ui::fore_color(l("synth", 2)), QColor(192, 0, 0));
}

TEST_F(FenetreTrace, PeriodeMarqueeAuJourDAnniversaire) {
  {
    // The inner scope ends this clock before the next one is made; on 14 July 2003 she is 27,
    // period 0.
    ui::FixedClock veille({2003, 7, 14});  // still 27
    fenetre_->effacer();
    fenetre_->calcul();
    for (int i = 3; i <= 10; ++i) EXPECT_EQ(blanc("vie", i), i == 3 || i == 7) << i;
  }
  ui::FixedClock jour({2003, 7, 15});  // 28: the second period begins
  fenetre_->effacer();
  fenetre_->calcul();
  for (int i = 3; i <= 10; ++i) EXPECT_EQ(blanc("vie", i), i == 4 || i == 8) << i;
}

TEST_F(FenetreTrace, RapportRemplaceEtRelu) {
  fenetre_->calcul();
  const QString r = fenetre_->texte_rapport();
  // Replacing the report text must keep the tab stops that align its columns.
  const qreal tabulation = tra()->tabStopDistance();
  const QString titre = QString::fromUtf8("ANNE DURAND : Tracé de vie\r\n") + r;
  fenetre_->remplacer_rapport(titre);
  EXPECT_EQ(fenetre_->texte_rapport(), titre);
  EXPECT_EQ(tra()->tabStopDistance(), tabulation);
  fenetre_->remplacer_rapport(r);
  EXPECT_EQ(fenetre_->texte_rapport(), r);
}

TEST_F(FenetreTrace, DechargeeQuandLaSousFenetreEstDetruite) {
  bool unloaded = false;
  // Deleting the subwindow deletes fenetre_ as its child, so fenetre_ is left dangling and is not
  // used again.
  QObject::connect(fenetre_, &ui::AnalysisWindow::unloaded, [&] { unloaded = true; });
  delete fenetre_->subwindow();
  EXPECT_TRUE(unloaded);
}

}  // namespace
}  // namespace trace
