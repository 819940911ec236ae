// The main window from the keyboard and through a screen reader's eyes (QAccessible, the
// interface the AT-SPI bridge reads), with the program's own four windows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "shell/f_aide.h"
#include "shell/f_imprimer.h"
#include "shell/f_mdi.h"
#include "shell/ouvrir.h"
#include "tests/support/saisie_fmdi.h"
#include "ui/accessibility.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/recording_messages.h"
#include "views/annee/f_annee.h"
#include "views/plan/f_plan.h"
#include "views/trace/f_trace.h"

// Texts in failures as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace shell {
namespace {

// Fixture: each test gets a freshly built FMdi over the program's own four windows, with its data
// folder in a temporary directory. Members are destroyed in reverse order, so f goes before
// donnees, messages and horloge, which it may still use while closing.
class AuClavier : public ::testing::Test {
 protected:
  void SetUp() override {
    // Runs before the FMdi is built, so the interfaces the later tests query exist from the first
    // widget on.
    ui::install_accessibility();
    // The folder path ends in a slash; the Ctrl+S case looks for Rovazaru.txt directly inside
    // donnees.
    f = std::make_unique<FMdi>(program_windows(),
                               people::DataFolder{donnees.path().toStdString() + "/", true});
    f->show();
    // Key clicks and shortcuts only reach an active window. The wait returns false on timeout, and
    // a fatal failure in SetUp skips the test body.
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  }
  void TearDown() override {
    // The window goes first, then the deferred deletes it queued are run. ToucheEtEffet calls
    // TearDown and SetUp once per case, and without this flush, objects from one case could still
    // be alive in the next.
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Fills the five boxes with a valid person. Most windows are opened only after this.
  void marie() { test_support::saisir(*f, "Marie", "Dupont", "12", "7", "1975"); }
  QWidget* focus() const { return QApplication::focusWidget(); }
  // The placeholder keeps comparisons and failure messages readable when nothing has the focus.
  QString nom_du_focus() const { return focus() ? focus()->objectName() : QStringLiteral("(aucun)"); }
  // A key as the user presses it: to the control that has the focus.
  void touche(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    // With no focus widget the key goes to the main window itself, so a shortcut is still tried.
    QWidget* cible = focus() ? focus() : f.get();
    QTest::keyClick(cible, static_cast<Qt::Key>(k), m);
    // Both flushes run before touche returns, so a window closed through deleteLater is really
    // gone when the next check runs.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // click() fires the button without moving the focus, so these clicks never disturb the focus
  // being tested.
  void cliquer(const char* bouton) { ui::control<QPushButton>(f.get(), bouton)->click(); }
  QMdiSubWindow* active() const { return f->espace()->activeSubWindow(); }
  QWidget* dans(views::Vue v, const char* nom) const { return ui::control(f->loaded_window(v), nom); }
  // Null gives false. isAncestorOf also counts the strip itself.
  bool dans_le_bandeau(const QWidget* w) const {
    return w && f->findChild<QWidget*>("bandeau")->isAncestorOf(w);
  }

  // Fixed at 2027-03-01. The year-window tests start from 2027: one + gives 2028, two − give 2026,
  // and the annual cell reads 2027.
  ui::FixedClock horloge{zelto::Date{2027, 3, 1}};
  // Only f is rebuilt between the cases of ToucheEtEffet, so this folder and what is saved in it
  // last for the whole test.
  QTemporaryDir donnees;
  ui::RecordingMessages messages;
  std::unique_ptr<FMdi> f;
};

TEST_F(AuClavier, LeFocusCommenceDansLePrenomEtYRevientApresFermer) {
  // The first-name box has the focus from the start, before any key is pressed.
  EXPECT_EQ(nom_du_focus(), "Text1");
  marie();
  cliquer("Command2");
  // Command7 takes the focus first, so the check after "Fermer" shows the focus coming back to
  // Text1 rather than staying where it was.
  ui::control(f.get(), "Command7")->setFocus();
  cliquer("Command6");  // "Fermer"
  EXPECT_EQ(nom_du_focus(), "Text1");
}

// A window shown from the strip comes to the front; the keys stay where they were typed.
TEST_F(AuClavier, UneFenetreMontreeLaisseLeFocusSurLeBandeau) {
  marie();
  ui::control(f.get(), "Text5")->setFocus();
  touche(Qt::Key_Return);
  ASSERT_TRUE(f->is_open(views::Vue::Caractere));
  EXPECT_EQ(active(), f->loaded_window(views::Vue::Caractere)->subwindow());
  EXPECT_EQ(nom_du_focus(), "Text5");
  // Per the order checked in TabSuitLeBandeau, four Tabs from Text5 pass Command5, Command6 and
  // Command2 and land on Command3.
  for (int i = 0; i < 4; ++i) touche(Qt::Key_Tab);
  EXPECT_EQ(nom_du_focus(), "Command3");
  touche(Qt::Key_Return);
  EXPECT_EQ(active(), f->loaded_window(views::Vue::Plan)->subwindow());
  EXPECT_EQ(nom_du_focus(), "Command3");
}

TEST_F(AuClavier, TabSuitLeBandeauPuisLaFenetreActivePuisRevient) {
  marie();
  cliquer("Command3");  // the life plan, active
  // One full cycle of 15 stops: the 13 strip controls, then the active plan window's two buttons,
  // then back to Command1. That is why Command1 appears both first and last.
  const std::vector<QWidget*> attendu = {
      ui::control(f.get(), "Command1"),   ui::control(f.get(), "Command4"),
      ui::control(f.get(), "Text1"),      ui::control(f.get(), "Text2"),
      ui::control(f.get(), "Text3"),      ui::control(f.get(), "Text4"),
      ui::control(f.get(), "Text5"),      ui::control(f.get(), "Command5"),
      ui::control(f.get(), "Command6"),   ui::control(f.get(), "Command2"),
      ui::control(f.get(), "Command3"),   ui::control(f.get(), "Command8"),
      ui::control(f.get(), "Command7"),   dans(views::Vue::Plan, "Command1"),
      dans(views::Vue::Plan, "Command2"), ui::control(f.get(), "Command1")};
  attendu.front()->setFocus();
  for (std::size_t i = 1; i < attendu.size(); ++i) {
    touche(Qt::Key_Tab);
    EXPECT_EQ(focus(), attendu[i]) << "Tab n° " << i << " sur " << nom_du_focus().toStdString();
  }
  // Starts at index 14 after the post-decrement. Going backwards from the final Command1, the
  // first Shift+Tab should reach the plan's Command2 and the last should reach index 0.
  for (std::size_t i = attendu.size() - 1; i-- > 0;) {
    touche(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), attendu[i]) << "Maj+Tab vers n° " << i << " sur " << nom_du_focus().toStdString();
  }
}

// From inside each window, Tab and F6 both lead back to the strip: no window keeps them.
TEST_F(AuClavier, AucuneFenetreNeGardeLeFocus) {
  marie();
  for (const views::ViewRow& v : views::kViews) {
    SCOPED_TRACE(v.key);
    // Each view's own strip button opens it, and that window must then be the active one.
    cliquer(v.strip_button);
    ASSERT_TRUE(f->is_open(v.vue));
    ASSERT_EQ(active(), f->loaded_window(v.vue)->subwindow());
    ui::control(f.get(), "Text5")->setFocus();
    // The first F6 must go into the active window, on the window itself or a child of it. The
    // second F6 must come back to the very box it left.
    touche(Qt::Key_F6);
    EXPECT_TRUE(active()->isAncestorOf(focus()) || active() == focus()) << nom_du_focus().toStdString();
    touche(Qt::Key_F6);
    EXPECT_EQ(nom_du_focus(), "Text5");

    touche(Qt::Key_F6);
    int tabs = 0;
    // The cap of 10 keeps the loop finite if the focus never leaves the window; the check below
    // needs 3 Tabs or fewer.
    while (!dans_le_bandeau(focus()) && tabs < 10) {
      touche(Qt::Key_Tab);
      ++tabs;
    }
    EXPECT_TRUE(dans_le_bandeau(focus())) << "encore sur " << nom_du_focus().toStdString();
    EXPECT_LE(tabs, 3);
  }
}

TEST_F(AuClavier, CacherOuFermerUneFenetreRendLeFocusAuBandeau) {
  marie();
  // Plan, then trace: two windows are open, so the second case still has an active window to act
  // on.
  cliquer("Command3");
  cliquer("Command8");
  const struct {
    const char* quoi;
    std::function<void()> faire;
  } cas[] = {
      {"Affichage → Tracé de vie", [&] { f->findChild<QAction*>("m_trace")->trigger(); }},
      {"Ctrl+W", [&] { touche(Qt::Key_W, Qt::ControlModifier); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    ui::control(f.get(), "Text2")->setFocus();
    touche(Qt::Key_F6);  // into the active window
    ASSERT_FALSE(dans_le_bandeau(focus()));
    // A QPointer goes null when its object is deleted, so the check below covers both hiding (the
    // menu) and deleting (Ctrl+W).
    const QPointer<QMdiSubWindow> avant = active();  // Ctrl+W deletes it
    c.faire();
    QApplication::processEvents();
    EXPECT_FALSE(avant && avant->isVisible());
    ASSERT_NE(focus(), nullptr);
    EXPECT_TRUE(focus()->isVisible());
    EXPECT_TRUE(focus()->isEnabled());
    // Each case puts the focus on Text2 before F6, so Text2 is the box the focus must come back
    // to.
    EXPECT_EQ(nom_du_focus(), "Text2") << "the box last used";
  }
}

// Each case gives the box or button that gets the focus, the key, an optional setup, and an effect
// that must be false before the key and true after it.
TEST_F(AuClavier, ToucheEtEffet) {
  const struct {
    const char* quoi;
    const char* focus;  // where the key is pressed
    int cle;
    Qt::KeyboardModifiers mod;
    std::function<void()> avant;
    std::function<bool()> effet;
  } cas[] = {
      {"Entrée dans l'année calcule",
       "Text5",
       Qt::Key_Return,
       {},
       [] {},
       [&] { return f->is_open(views::Vue::Caractere); }},
      {"Entrée dans le prénom calcule", "Text1", Qt::Key_Enter, Qt::KeypadModifier, [] {},
       [&] { return f->is_open(views::Vue::Caractere); }},
      {"Entrée sur un bouton l'enfonce",
       "Command3",
       Qt::Key_Return,
       {},
       [] {},
       [&] { return f->is_open(views::Vue::Plan); }},
      {"Espace sur un bouton l'enfonce",
       "Command8",
       Qt::Key_Space,
       {},
       [] {},
       [&] { return f->is_open(views::Vue::Trace); }},
      {"F5 calcule", "Text2", Qt::Key_F5, {}, [] {}, [&] { return f->is_open(views::Vue::Caractere); }},
      {"Ctrl+S enregistre", "Text2", Qt::Key_S, Qt::ControlModifier, [] {},
       [&] { return QFileInfo::exists(donnees.filePath("Rovazaru.txt")); }},
      {"Ctrl+O ouvre", "Text2", Qt::Key_O, Qt::ControlModifier, [] {},
       [&] { return f->espace()->findChild<Ouvrir*>() != nullptr; }},
      {"Ctrl+P imprime", "Text2", Qt::Key_P, Qt::ControlModifier, [] {},
       [&] { return f->dialogue_impression() != nullptr; }},
      {"F1 montre les définitions de la fenêtre active",
       "Text2",
       Qt::Key_F1,
       {},
       [&] { cliquer("Command7"); },
       [&] { return f->definitions(views::Vue::Annee) && !f->definitions(views::Vue::Caractere); }},
      {"Ctrl+F4 ferme la fenêtre active", "Text2", Qt::Key_F4, Qt::ControlModifier,
       [&] {
         // Caractere, then Plan: closing the active plan must leave the character window open.
         cliquer("Command2");
         cliquer("Command3");
       },
       [&] { return !f->is_open(views::Vue::Plan) && f->is_open(views::Vue::Caractere); }},
      {"Ctrl+Tab passe à la fenêtre suivante", "Text2", Qt::Key_Tab, Qt::ControlModifier,
       [&] {
         // With the plan active, the next window in order is Caractere.
         cliquer("Command2");
         cliquer("Command3");
       },
       [&] {
         return active() == f->loaded_window(views::Vue::Caractere)->subwindow() &&
                (active() == focus() || active()->isAncestorOf(focus()));
       }},
      {"Ctrl+Maj+Tab revient à la précédente", "Text2", Qt::Key_Backtab,
       Qt::ControlModifier | Qt::ShiftModifier,
       [&] {
         // Three windows are opened in the order Caractere, Plan, Annee; going back from the
         // active year window gives the plan.
         cliquer("Command2");
         cliquer("Command3");
         cliquer("Command7");
       },
       [&] {
         return active() == f->loaded_window(views::Vue::Plan)->subwindow() &&
                active()->isAncestorOf(focus());
       }},
      {"Ctrl+Q quitte", "Text2", Qt::Key_Q, Qt::ControlModifier, [] {}, [&] { return !f->isVisible(); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    // The fixture is rebuilt for each case, so windows, dialogs and focus never carry over from
    // one case to the next.
    TearDown();
    SetUp();
    marie();
    c.avant();
    ui::control(f.get(), c.focus)->setFocus();
    // This check before the key only holds while no earlier case has left the effect in place, for
    // example Rovazaru.txt in the folder, which is not rebuilt.
    ASSERT_FALSE(c.effet()) << "before the key";
    touche(c.cle, c.mod);
    EXPECT_TRUE(c.effet());
  }
}

TEST_F(AuClavier, LesMenusMontrentLesTouches) {
  const struct {
    const char* action;
    QKeySequence touche;
  } cas[] = {
      {"m_ouvrir", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"m_enregistrer", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"m_imprimer", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"m_quitter", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"m_def_caractere", QKeySequence(Qt::Key_F1)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.action);
    EXPECT_EQ(f->findChild<QAction*>(c.action)->shortcut(), c.touche);
  }
  marie();
  cliquer("Command3");
  // F1 belongs to the active window's definitions. Once the plan is active, the character action
  // must lose F1, since two actions with the same shortcut would be ambiguous to Qt.
  EXPECT_EQ(f->findChild<QAction*>("m_def_plandevie")->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_TRUE(f->findChild<QAction*>("m_def_caractere")->shortcut().isEmpty());
}

TEST_F(AuClavier, EchapFermeLesDialoguesEtVideDAbordLaRecherche) {
  marie();
  f->montrer_definitions(views::Vue::Plan);
  FAide* aide = f->definitions(views::Vue::Plan);
  QTest::keyClick(aide, Qt::Key_Escape);
  // Dialogs closed with Escape are deleted later; the flush makes the null check meaningful.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(f->definitions(views::Vue::Plan), nullptr);

  f->imprimer();
  QTest::keyClick(f->dialogue_impression(), Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(f->dialogue_impression(), nullptr);

  f->enregistrer();
  f->ouvrir();
  auto* recherche = ui::control<QLineEdit>(f->espace()->findChild<Ouvrir*>(), "Text1");
  recherche->setText("dup");
  // The first Escape only clears the search box. The second Escape closes the dialog, and the
  // focus goes back to the first-name box.
  QTest::keyClick(recherche, Qt::Key_Escape);
  EXPECT_EQ(recherche->text(), "");
  ASSERT_NE(f->espace()->findChild<Ouvrir*>(), nullptr) << "the first Escape only clears the search";
  QTest::keyClick(recherche, Qt::Key_Escape);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(f->espace()->findChild<Ouvrir*>(), nullptr);
  EXPECT_EQ(nom_du_focus(), "Text1");
}

TEST_F(AuClavier, OuvrirRendLeFocusAuPrenom) {
  marie();
  f->enregistrer();
  // The boxes are emptied after saving, so "Marie" can only come back from what was saved.
  // Command7 then opens a window so the focus starts outside the first-name box.
  f->effacer();
  cliquer("Command7");
  f->ouvrir();
  auto* dialogue = f->espace()->findChild<Ouvrir*>();
  QTest::keyClick(ui::control(dialogue, "Text1"), Qt::Key_Return);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(f->boite(zelto::Champ::Text1)->text(), "Marie");
  EXPECT_EQ(nom_du_focus(), "Text1");
}

TEST_F(AuClavier, LesAnneesDuPlanSuiventLesTouchesEtLaMolette) {
  marie();
  cliquer("Command3");
  auto* plan = static_cast<plan::FPlan*>(f->loaded_window(views::Vue::Plan));
  const int depart = *plan->premiere_annee();
  const struct {
    int cle;
    int decalage;  // from the first column before the key
  } cas[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 1},     {Qt::Key_Left, -1},
             {Qt::Key_Up, -1},   {Qt::Key_PageDown, 9}, {Qt::Key_PageUp, -9}};
  dans(views::Vue::Plan, "Command2")->setFocus();
  for (const auto& c : cas) {
    SCOPED_TRACE(QKeySequence(c.cle).toString().toStdString());
    const int avant = *plan->premiere_annee();
    touche(c.cle);
    EXPECT_EQ(*plan->premiere_annee(), avant + c.decalage);
    // Label index 1 is the first year column, so its text must follow the first year.
    EXPECT_EQ(ui::label(plan, "l_an", 1)->text(), QString::number(avant + c.decalage));
  }
  touche(Qt::Key_PageDown);
  touche(Qt::Key_Home);
  EXPECT_EQ(*plan->premiere_annee(), depart);
  // Never before the birth year, however far back.
  for (int i = 0; i < 10; ++i) touche(Qt::Key_PageUp);
  EXPECT_EQ(*plan->premiere_annee(), 1975);

  touche(Qt::Key_Home);
  // angleDelta 240 is two notches of 120, and the first year goes back by 2. The Home key before
  // it makes the start the same as depart.
  QWheelEvent haut(QPointF(50, 50), plan->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, 240), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(plan, &haut);
  EXPECT_EQ(*plan->premiere_annee(), depart - 2);
}

TEST_F(AuClavier, LAnneeSuitMoinsEtPlus) {
  marie();
  cliquer("Command7");
  auto* annee = static_cast<annee::FAnnee*>(f->loaded_window(views::Vue::Annee));
  dans(views::Vue::Annee, "Command1")->setFocus();
  // The plus is sent with Shift, as on keyboards where + is a shifted key. The minus is checked
  // from both the main keys and the keypad.
  touche(Qt::Key_Plus, Qt::ShiftModifier);
  EXPECT_EQ(annee->annee_affichee(), 2028);
  touche(Qt::Key_Minus);
  touche(Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(annee->annee_affichee(), 2026);
  EXPECT_EQ(ui::label(annee, "an")->text(), "2026");
}

TEST_F(AuClavier, LEnteteDuRapportResteEnVue) {
  marie();
  cliquer("Command8");
  auto* trace = static_cast<trace::FTrace*>(f->loaded_window(views::Vue::Trace));
  QPlainTextEdit* rapport = trace->zone_rapport();
  QWidget* entete = trace->entete_rapport();
  // At the top of the report, its own first line shows the header, so the separate header stays
  // hidden.
  EXPECT_FALSE(entete->isVisible()) << "the report's own first line shows it";
  // Scrolled from the keyboard, as from the bar.
  rapport->setFocus();
  QTest::keyClick(rapport, Qt::Key_End, Qt::ControlModifier);
  ASSERT_GT(rapport->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(entete->isVisible());
  // Once shown, the header's top-left corner matches the viewport's, and it is at least one text
  // line high.
  EXPECT_EQ(entete->mapTo(rapport, QPoint(0, 0)), rapport->viewport()->mapTo(rapport, QPoint(0, 0)));
  EXPECT_GE(entete->height(), rapport->fontMetrics().height());
  EXPECT_TRUE(rapport->toPlainText().startsWith("Age\t")) << "the report itself keeps its header";
  rapport->verticalScrollBar()->setValue(0);
  EXPECT_FALSE(entete->isVisible());
}

// ---- What a screen reader reads ----

QAccessibleInterface* lu(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

void parcourir(QAccessibleInterface* i, std::vector<QAccessibleInterface*>& tous, int profondeur = 0) {
  // The depth limit stops a runaway tree. A fatal assertion here only returns from this helper,
  // not from the test.
  ASSERT_LT(profondeur, 30);
  tous.push_back(i);
  for (int k = 0; k < i->childCount(); ++k) {
    QAccessibleInterface* enfant = i->child(k);
    ASSERT_NE(enfant, nullptr);
    parcourir(enfant, tous, profondeur + 1);
  }
}

// All four windows are opened and the character definitions are shown, so every focusable control
// is in the tree when it is walked.
TEST_F(AuClavier, ChaqueControleQuiPrendLeFocusAUnNom) {
  marie();
  for (const views::ViewRow& v : views::kViews) cliquer(v.strip_button);
  f->montrer_definitions(views::Vue::Caractere);
  std::vector<QAccessibleInterface*> tous;
  parcourir(lu(f.get()), tous);
  // The definitions window is walked as its own root, separately from the main window.
  parcourir(lu(f->definitions(views::Vue::Caractere)), tous);
  int focalisables = 0;
  for (QAccessibleInterface* i : tous) {
    if (!i->state().focusable || i->state().invisible) continue;
    ++focalisables;
    EXPECT_FALSE(i->text(QAccessible::Name).trimmed().isEmpty())
        << i->object()->metaObject()->className() << " " << i->object()->objectName().toStdString();
  }
  // At least 18 named controls: the 13 strip controls from the Tab cycle, plus 5 more from the
  // windows.
  EXPECT_GE(focalisables, 13 + 5);
}

TEST_F(AuClavier, LesCinqBoitesEtLesFenetresOntLeurNom) {
  const char* noms[] = {"Prénom", "Nom", "Jour", "Mois", "Année"};
  for (int i = 0; i < 5; ++i) {
    // The cast expects Champ values 0 to 4 to be the five boxes, in the order of noms.
    QAccessibleInterface* boite = lu(f->boite(static_cast<zelto::Champ>(i)));
    EXPECT_EQ(boite->role(), QAccessible::EditableText);
    EXPECT_EQ(boite->text(QAccessible::Name), QString::fromUtf8(noms[i]));
  }
  marie();
  for (const views::ViewRow& v : views::kViews) {
    cliquer(v.strip_button);
    f->montrer_definitions(v.vue);
    QAccessibleInterface* fenetre = lu(f->loaded_window(v.vue)->subwindow());
    EXPECT_EQ(fenetre->role(), QAccessible::Window);
    EXPECT_EQ(fenetre->text(QAccessible::Name), QString::fromUtf8(v.title));
    // The title bar's buttons, drawn by the workspace, are there with what they do.
    QStringList boutons;
    for (int k = 0; k < fenetre->childCount(); ++k)
      if (QAccessibleInterface* e = fenetre->child(k); e->role() == QAccessible::PushButton && !e->object())
        boutons << e->text(QAccessible::Name);
    EXPECT_EQ(boutons, (QStringList{"Réduire", "Agrandir", "Fermer"}));
    QAccessibleInterface* aide = lu(f->definitions(v.vue));
    EXPECT_EQ(aide->role(), QAccessible::Window);
    EXPECT_EQ(aide->text(QAccessible::Name), QStringLiteral("Définitions – ") + QString::fromUtf8(v.title));
  }
}

TEST_F(AuClavier, LeBoutonFermerDuCadreFermeLaFenetre) {
  marie();
  cliquer("Command3");
  QAccessibleInterface* fenetre = lu(f->loaded_window(views::Vue::Plan)->subwindow());
  // The last child of the frame is the Close button from the title bar. Its rectangle must not be
  // empty, so it is actually on screen.
  QAccessibleInterface* fermer = fenetre->child(fenetre->childCount() - 1);
  ASSERT_EQ(fermer->text(QAccessible::Name), "Fermer");
  EXPECT_FALSE(fermer->rect().isEmpty());
  fermer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(f->is_open(views::Vue::Plan));
  // Pressing Close through the accessibility action both closes the window and unloads it.
  EXPECT_EQ(f->loaded_window(views::Vue::Plan), nullptr);
}

TEST_F(AuClavier, UneValeurSeLitAvecSaLegende) {
  marie();
  cliquer("Command2");
  cliquer("Command8");
  const struct {
    views::Vue vue;
    const char* valeur;
    int index;
    const char* legende;
  } cas[] = {
      {views::Vue::Caractere, "naiss", 0, "Nombre d'équilibre"},  // beside it
      {views::Vue::Caractere, "naiss", 12, "Difficulté"},
      {views::Vue::Trace, "vie", 3, "Apogée"},  // under it
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.legende);
    QLabel* l = ui::label(f->loaded_window(c.vue), c.valeur, c.index);
    ASSERT_FALSE(l->text().isEmpty());
    // The name read is the caption, then " : ", then the shown value.
    EXPECT_EQ(lu(l)->text(QAccessible::Name), QString::fromUtf8(c.legende) + " : " + l->text());
  }
}

// The window's child that a screen reader reads as a table.
QAccessibleTableInterface* table_de(QWidget* fenetre) {
  // Returns the table interface of the first child with the Table role, or nullptr if there is
  // none.
  QAccessibleInterface* i = lu(fenetre);
  for (int k = 0; k < i->childCount(); ++k)
    if (QAccessibleInterface* e = i->child(k); e->role() == QAccessible::Table) return e->tableInterface();
  return nullptr;
}

TEST_F(AuClavier, LesGrillesSeLisentCommeDesTables) {
  marie();
  cliquer("Command3");
  cliquer("Command7");
  QWidget* plan = f->loaded_window(views::Vue::Plan);
  QAccessibleTableInterface* table = table_de(plan);
  ASSERT_NE(table, nullptr);
  // 22 rows by 9 year columns. Labels are numbered from 1 while table columns start at 0, so
  // column c shows l_ap label c+1.
  EXPECT_EQ(table->rowCount(), 22);
  EXPECT_EQ(table->columnCount(), 9);
  for (int colonne : {0, 4, 8}) {
    QAccessibleInterface* cellule = table->cellAt(1, colonne);
    ASSERT_NE(cellule, nullptr);
    const QString an = ui::label(plan, "l_an", colonne + 1)->text();
    EXPECT_EQ(cellule->object(), ui::label(plan, "l_ap", colonne + 1));
    EXPECT_EQ(cellule->text(QAccessible::Name),
              "Année personnelle, " + an + " : " + ui::label(plan, "l_ap", colonne + 1)->text());
    EXPECT_EQ(cellule->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(cellule->tableCellInterface()->columnIndex(), colonne);
    EXPECT_EQ(cellule->parent()->tableInterface(), table) << "a cell's parent is its table";
  }
  // The bottom row (row 21) is the arcane row.
  EXPECT_EQ(table->cellAt(21, 0)->object(), ui::label(plan, "l_arcane", 1));

  QWidget* annee = f->loaded_window(views::Vue::Annee);
  QAccessibleTableInterface* mois = table_de(annee);
  ASSERT_NE(mois, nullptr);
  EXPECT_EQ(mois->columnCount(), 15);
  EXPECT_EQ(mois->rowDescription(2), "Année personnelle");
  QAccessibleInterface* annuelle = mois->cellAt(2, 5);
  EXPECT_EQ(annuelle->object(), ui::label(annee, "l_ap", 0));
  // The year's own value sits in a single cell spanning 12 columns, one per month.
  EXPECT_EQ(annuelle->tableCellInterface()->columnExtent(), 12);
  EXPECT_EQ(annuelle->text(QAccessible::Name),
            "Année personnelle, 2027 : " + ui::label(annee, "l_ap", 0)->text());
  // Column 12 of the month row is label l_mp 13, named "Mois personnel, janvier 2028".
  EXPECT_EQ(mois->cellAt(3, 12)->text(QAccessible::Name),
            "Mois personnel, janvier 2028 : " + ui::label(annee, "l_mp", 13)->text());
}

}  // namespace
}  // namespace shell
