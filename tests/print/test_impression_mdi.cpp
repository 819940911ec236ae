// "&Imprimer" of the main window: the print dialog drives the real main window's flags,
// ticks and windows (windows that write down what they are asked).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <memory>

#include "imprimantes_factices.h"
#include "pdf_lu.h"
#include "shell/f_imprimer.h"
#include "shell/f_mdi.h"
#include "tests/shell/fake_view.h"
#include "ui/controls.h"
#include "ui/recording_messages.h"

namespace {

using shell::FImprimer;
using shell::FMdi;
using views::Vue;
using Appels = std::vector<std::string>;

class PrintingFromTheMainWindow : public ::testing::Test {
 protected:
  // Each test starts a real main window whose four views are fakes that write every call they get
  // into `journal` under their own name, so the tests can read which views were loaded and
  // computed and in what order. The five boxes are then filled in `zelto::Champ` order 0 to 4,
  // which the job title "Zelto - Marie Dupont" checked below depends on.
  void SetUp() override {
    f = std::make_unique<FMdi>(
        shell::WindowMakers{shell::fausse_vue("caractere", journal), shell::fausse_vue("plan", journal),
                            shell::fausse_vue("trace", journal), shell::fausse_vue("annee", journal)},
        people::DataFolder{"/tmp/zelto-essai/", true});
    f->show();
    const char* textes[] = {"Marie", "Dupont", "12", "7", "1975"};
    for (int i = 0; i < 5; ++i) f->boite(static_cast<zelto::Champ>(i))->setText(textes[i]);
  }
  void TearDown() override {
    // The window is destroyed first and the deferred deletions it queued are then run, so none of
    // its objects outlive the test; `abandon_document` drops any print job still open.
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ui::abandon_document();
  }

  // The entry is looked up by the object name of its `QAction`, so the name must be one the main
  // window gives an action.
  void choisir(const char* entree) { f->findChild<QAction*>(entree)->trigger(); }
  // "&Imprimer", these boxes ticked, this printer, "OK".
  void imprimer(const std::vector<const char*>& cases, const QString& imprimante = QString()) {
    choisir("m_imprimer");
    FImprimer* d = f->dialogue_impression();
    ASSERT_NE(d, nullptr);
    for (const char* c : cases) ui::control<QCheckBox>(d, c)->setChecked(true);
    // A null printer name leaves the dialog on the printer it opened with, "Bureau" here.
    if (!imprimante.isNull()) ui::control<QComboBox>(d, "cboPrinterList")->setEditText(imprimante);
    ui::control<QPushButton>(d, "OKButton")->click();
    // Running the deferred deletions lets the dialog's own removal take effect, which is why
    // `dialogue_impression()` is null afterwards.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // A window that is loaded but whose sub-window is hidden counts as not shown.
  bool montree(views::Vue v) const {
    const ui::AnalysisWindow* w = f->loaded_window(v);
    return w && w->subwindow() && w->subwindow()->isVisible();
  }

  // Declared before `f`, so the fake printers exist before the main window is built; "Bureau" is
  // the default and every job sent lands in `envois`.
  test_impression::FakePrinters imprimantes{{"Bureau", "Atelier"}, "Bureau"};
  ui::RecordingMessages messages;
  shell::Journal journal;
  std::unique_ptr<FMdi> f;
};

TEST_F(PrintingFromTheMainWindow, ClosedWindowsAreComputedShownPrintedAndHiddenAgain) {
  // Whatever the boxes' order, the journal shows plan, then annee, then trace.
  imprimer({"Check2", "Check3", "Check4"});
  EXPECT_TRUE(messages.shown.empty());
  // Unlike the toggles, printing does not run the chart's `calcul` first.
  EXPECT_EQ(journal.prendre(),
            (Appels{"plan.charger", "plan.effacer", "plan.calcul", "annee.charger", "annee.effacer",
                    "annee.calcul", "trace.charger", "trace.effacer", "trace.calcul"}));
  // Windows opened only to be printed end closed, unticked and hidden, yet still loaded.
  for (views::Vue v : {views::Vue::Plan, views::Vue::Trace, views::Vue::Annee}) {
    EXPECT_FALSE(f->is_open(v));
    EXPECT_FALSE(f->coche(v));
    EXPECT_FALSE(montree(v));
    EXPECT_NE(f->loaded_window(v), nullptr) << "hidden, not unloaded";
  }
  // One job for all three windows, one page each.
  ASSERT_EQ(imprimantes.envois.size(), 1u);
  EXPECT_EQ(test_impression::lire_pdf(imprimantes.envois[0].fichier).nombre_pages(), 3);
  EXPECT_EQ(imprimantes.envois[0].title, "Zelto - Marie Dupont");
  EXPECT_EQ(f->dialogue_impression(), nullptr);
}

TEST_F(PrintingFromTheMainWindow, TheChartStaysOpenAndTicked) {
  imprimer({"Check1"});
  EXPECT_EQ(journal.prendre(), (Appels{"caractere.charger", "caractere.effacer", "caractere.calcul"}));
  // Unlike the windows in the test above, the chart is still open, ticked and shown after it
  // prints.
  EXPECT_TRUE(f->is_open(views::Vue::Caractere));
  EXPECT_TRUE(f->coche(views::Vue::Caractere));
  EXPECT_TRUE(montree(views::Vue::Caractere));
}

TEST_F(PrintingFromTheMainWindow, AnOpenWindowPrintsAsItIsAndStaysOpen) {
  choisir("m_plan");
  // Opening the plan logs its own calls; emptying the journal here leaves only what printing adds,
  // which is nothing.
  journal.prendre();
  imprimer({"Check2"});
  EXPECT_EQ(journal.prendre(), Appels{});
  EXPECT_TRUE(f->is_open(views::Vue::Plan));
  EXPECT_TRUE(f->coche(views::Vue::Plan));
  EXPECT_TRUE(montree(views::Vue::Plan));
  EXPECT_EQ(imprimantes.envois.size(), 1u);
}

TEST_F(PrintingFromTheMainWindow, TheChosenPrinterPrintsAndTheDefaultComesBack) {
  imprimer({"Check1"}, "Atelier");
  ASSERT_EQ(imprimantes.envois.size(), 1u);
  EXPECT_EQ(imprimantes.envois[0].imprimante, "Atelier");
  // The chosen printer serves only that job; the current printer goes back to the default.
  EXPECT_EQ(ui::current_printer(), "Bureau");
  // The next opening lists the default again.
  choisir("m_imprimer");
  EXPECT_EQ(ui::control<QComboBox>(f->dialogue_impression(), "cboPrinterList")->currentText(), "Bureau");
}

}  // namespace
