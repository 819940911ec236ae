/*
 * Tests the main workspace window FMdi. Each fixture test builds it from fake views made by a
 * Fabrique, in a fresh temporary data folder. It types a person into the five strip boxes, clicks
 * strip buttons or triggers menu actions, then checks three things: the journal of calls the fake
 * views recorded, whether each view's open flag, menu tick and frame visibility agree, and the
 * messages collected by a ui::RecordingMessages member. Free-standing tests at the end check the
 * sizes main_window_size picks for several screens, and that the drawn program icon is drawn once
 * per pixel size and keeps its scale.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

#include "core/person.h"
#include "shell/app_icon.h"
#include "shell/f_aide.h"
#include "shell/f_imprimer.h"
#include "shell/f_mdi.h"
#include "tests/shell/fake_view.h"
#include "tests/support/saisie_fmdi.h"
#include "ui/controls.h"
#include "ui/drawn_icon.h"
#include "ui/recording_messages.h"
#include "ui/twips.h"

namespace shell {
namespace {

using zelto::Champ;
using Appels = std::vector<std::string>;

// The completeness message, compared with recorded messages wherever a command must refuse an
// incomplete person.
const QString kIncomplet = QString::fromUtf8(zelto::kMessageIncomplet);

// The chart and the life plan run the real field checks, as the real windows do; the life
// trace writes down the person it would compute from.
struct Fabrique {
  // Each fake view appends "view.event" entries here. The tests rely on prendre() handing back
  // only the entries made since its last call, so a bare prendre() discards earlier history.
  Journal journal;
  // One string per life-trace computation, "prenom nom jour/mois/annee", for example "Marie Dupont
  // 12/7/1975".
  std::vector<std::string> personnes_du_trace;

  // The makers come in the order caractere, plan, trace, annee. The year view gets no compute
  // callback, so it does nothing beyond journaling.
  WindowMakers vues() {
    // Only failures are reported. report_check_failure also gets the boxes, which the focus tests
    // show ends with focus in the box at fault.
    auto signaler = [](FausseVue& w, ui::PersonBoxes& b, const zelto::CheckOutcome& r) {
      if (!r.ok()) ui::report_check_failure(&w, *r.failure, b);
    };
    return {
        fausse_vue("caractere", journal,
                   [signaler](FausseVue& w, zelto::StoredPerson& p, ui::PersonBoxes& b) {
                     // The chart's check, run on what the boxes hold against the stored record, as
                     // the real chart does.
                     signaler(w, b, zelto::verifier_caractere(b.input(), p.record));
                   }),
        fausse_vue("plan", journal,
                   [signaler](FausseVue& w, zelto::StoredPerson& p, ui::PersonBoxes& b) {
                     signaler(w, b, zelto::verifier_plan(b.input(), p.record));
                   }),
        fausse_vue("trace", journal,
                   [this](FausseVue&, zelto::StoredPerson& p, ui::PersonBoxes&) {
                     const auto& r = p.record;
                     // Built from the stored record, not from the boxes. This is why a failed
                     // check can leave an older date in the trace's input.
                     personnes_du_trace.push_back(zelto::to_utf8(r.prenom) + " " + zelto::to_utf8(r.nom) +
                                                  " " + std::to_string(r.jour) + "/" +
                                                  std::to_string(r.mois) + "/" + std::to_string(r.annee));
                   }),
        fausse_vue("annee", journal),
    };
  }
};

class FenetrePrincipale : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new window per test, with its data folder pointed at the temporary directory with a
    // trailing slash.
    f = std::make_unique<FMdi>(fabrique.vues(), people::DataFolder{donnees.path().toStdString() + "/", true});
    // Shown so that subwindow isVisible() can be true. A child of a hidden top-level window never
    // counts as visible.
    f->show();
  }
  void TearDown() override {
    // Destroyed before the posted deletions are flushed, so any window scheduled with deleteLater
    // is gone before the next test.
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void saisir(const char* prenom, const char* nom, const char* jour, const char* mois, const char* annee) {
    // Arguments go to the Prénom, Nom, day, month and year boxes in that order.
    test_support::saisir(*f, prenom, nom, jour, mois, annee);
  }
  // A complete person that passes both field checks; most tests start from it.
  void marie() { saisir("Marie", "Dupont", "12", "7", "1975"); }

  void cliquer(const char* bouton) {
    // Looked up by object name anywhere under the window. The ASSERT returns from this helper
    // only, not from the calling test.
    auto* b = ui::control<QPushButton>(f.get(), bouton);
    ASSERT_NE(b, nullptr) << bouton;
    b->click();
  }
  void choisir(const char* entree) {
    // On a checkable action, trigger() flips the tick before the window's handler runs. The
    // refused-toggle test relies on this.
    auto* a = f->findChild<QAction*>(entree);
    ASSERT_NE(a, nullptr) << entree;
    a->trigger();
  }
  // Null when no action has that object name.
  QAction* entree(const char* nom) const { return f->findChild<QAction*>(nom); }

  // Shown in the workspace: loaded and its frame not hidden.
  bool montree(views::Vue v) const {
    // All three must hold: the window is loaded, has a frame, and the frame is visible.
    const ui::AnalysisWindow* w = f->loaded_window(v);
    return w && w->subwindow() && w->subwindow()->isVisible();
  }
  // The flag and the tick agree, and say `etat`.
  void attendre_ouvert(views::Vue v, bool etat) const {
    EXPECT_EQ(f->is_open(v), etat);
    EXPECT_EQ(f->coche(v), etat);
    EXPECT_EQ(montree(v), etat);
  }

  // Declared first, so it is removed last, after the window has let go of its files.
  QTemporaryDir donnees;  // saving and opening work in it
  // Collects each message the window raises, as title, text and icon. Tests clear shown before an
  // action to count only that action's messages.
  ui::RecordingMessages messages;
  Fabrique fabrique;
  std::unique_ptr<FMdi> f;
};

// ---- The window as designed ----

TEST_F(FenetrePrincipale, BandeauEtEspaceDeTravail) {
  EXPECT_EQ(f->objectName(), "f_mdi");
  EXPECT_EQ(f->windowTitle(), "Zelto Version Pro");
  // The workspace colour, a paler yellow than the strip's (255, 255, 128).
  EXPECT_EQ(f->espace()->background().color(), QColor(255, 255, 192));
  // The test's screen (800x600) is smaller than the window: it opens inside the screen.
  const QSize ecran = f->screen()->availableGeometry().size();
  EXPECT_LE(f->width(), ecran.width());
  EXPECT_LE(f->height(), ecran.height());
  // With room, the design's width of 18570 twips, and below the menu bar the height the life
  // trace needs under the strip (10760 twips, more than the 10515 drawn).
  f->resize(main_window_size({1600, 1000}, {}, f->menuBar()->height(), f->espace()->frameWidth()));
  QApplication::sendPostedEvents();
  // At 15 twips per pixel, 18570 twips is 1238 px, the 375-twip strip is 25 px, and 10760 twips is
  // 717 px. The workspace border counts on both sides.
  EXPECT_EQ(f->centralWidget()->size(), QSize(1238, 25 + 717 + 2 * f->espace()->frameWidth()));

  // The strip is found as the parent of the first name box.
  QWidget* bandeau = ui::control(f.get(), "Text1")->parentWidget();
  EXPECT_EQ(bandeau->geometry(), QRect(0, 0, 1238, 25));  // 375 twips high, full width
  EXPECT_EQ(ui::back_color(bandeau), QColor(255, 255, 128));

  // Positions in twips, as designed; px_rect converts them, for example a 615-twip width to 41 px.
  const struct {
    const char* nom;
    const char* caption;
    int left, top, width, height;
  } controles[] = {
      {"Command1", "Ouvrir", 0, 0, 615, 335},
      {"Command4", "Enreg.", 600, 0, 615, 335},
      {"Label1", "Prénom", 1425, 60, 615, 255},
      {"Text1", "", 2040, 0, 2055, 335},
      {"Label2", "Nom", 4260, 60, 375, 255},
      {"Text2", "", 4680, 0, 2295, 335},
      {"Label3", "jj", 7200, 60, 135, 255},
      {"Text3", "", 7320, 0, 350, 360},
      {"Label4", "mm", 7725, 60, 255, 255},
      {"Text4", "", 8040, 0, 350, 360},
      {"Label5", "aaaa", 8500, 60, 375, 255},
      {"Text5", "", 8950, 0, 615, 360},
      {"Command5", "Calculer", 9840, 0, 855, 335},
      {"Command6", "Fermer", 10680, 0, 735, 335},
      {"Command2", "Caractère", 11640, 0, 1095, 335},
      {"Command3", "Plan de vie", 12720, 0, 1095, 335},
      {"Command8", "Tracé de vie", 13800, 0, 1095, 335},
      {"Command7", "Année", 14900, 0, 1095, 335},
  };
  for (const auto& c : controles) {
    SCOPED_TRACE(c.nom);
    QWidget* w = ui::control(bandeau, c.nom);
    ASSERT_NE(w, nullptr);
    // The strip control's rectangle, converted to pixels, must match exactly.
    EXPECT_EQ(w->geometry(), ui::px_rect(c.left, c.top, c.width, c.height));
    if (auto* b = qobject_cast<QPushButton*>(w)) {
      EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(l->text(), QString::fromUtf8(c.caption));
      EXPECT_FALSE(l->autoFillBackground());  // the strip shows through
    }
    if (auto* t = qobject_cast<QLineEdit*>(w)) {
      EXPECT_EQ(t->font().pointSizeF(), 9.75);
      EXPECT_EQ(t->font().family(), "MS Sans Serif");
      // 32767 is QLineEdit's default limit, so the boxes carry no shorter cap.
      EXPECT_GE(t->maxLength(), 32767);
    }
  }
}

TEST_F(FenetrePrincipale, OrdreDeTabulation) {
  // Left to right, as the strip reads on screen.
  const char* ordre[] = {"Command1", "Command4", "Text1",    "Text2",    "Text3",    "Text4",   "Text5",
                         "Command5", "Command6", "Command2", "Command3", "Command8", "Command7"};
  QWidget* w = ui::control(f.get(), ordre[0]);
  for (std::size_t i = 1; i < std::size(ordre); ++i) {
    // Steps along the focus chain, skipping widgets that take no Tab focus or are hidden. This is
    // why the labels are absent from the expected order.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(f.get()));
    EXPECT_EQ(w->objectName(), ordre[i]) << "after " << ordre[i - 1];
  }
}

TEST_F(FenetrePrincipale, MenusEntreesEtTouchesDAcces) {
  const struct {
    const char* menu;
    const char* title;
    std::vector<std::pair<const char*, const char*>> entrees;
  } menus[] = {
      {"m_fichier",
       "&Fichier",
       {{"m_ouvrir", "&Ouvrir"},
        {"m_enregistrer", "&Enregistrer"},
        {"m_imprimer", "&Imprimer"},
        {"m_femer", "&Fermer"},
        {"m_quitter", "&Quitter"}}},
      {"m_affichage",
       "&Affichage",
       {{"m_caractere", "&Caractère"},
        {"m_plan", "&Plan de vie"},
        {"m_trace", "&Tracé de vie"},
        {"m_annee", "&Année"},
        {"m_comparaison", "Co&mparaison"}}},
      {"m_definitions",
       "&Définitions",
       {{"m_def_caractere", "&Caractère"},
        {"m_def_plandevie", "&Plan de vie"},
        {"m_def_tracedevie", "&Tracé de vie"},
        {"m_def_annees", "&Année"}}},
      {"m_aide", "&?", {{"m_apropos", "&A propos..."}}},
  };
  const QList<QAction*> barre = f->menuBar()->actions();
  // Exactly four top-level menus, in the order of the table.
  ASSERT_EQ(barre.size(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(menus[i].menu);
    QMenu* m = barre[i]->menu();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->objectName(), menus[i].menu);
    EXPECT_EQ(m->title(), QString::fromUtf8(menus[i].title));
    const QList<QAction*> actions = m->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(menus[i].entrees.size()));
    for (qsizetype j = 0; j < actions.size(); ++j) {
      EXPECT_EQ(actions[j]->objectName(), menus[i].entrees[j].first);
      EXPECT_EQ(actions[j]->text(), QString::fromUtf8(menus[i].entrees[j].second));
      // Only the entries of the second menu, Affichage, are checkable.
      EXPECT_EQ(actions[j]->isCheckable(), i == 1);
      // Every entry starts unticked, before any view is opened.
      EXPECT_FALSE(actions[j]->isChecked());
    }
  }
}

TEST_F(FenetrePrincipale, LesCinqBoitesVuesParLesFenetres) {
  saisir(" Marie ", "Dupont", "12", "7", "1975");
  const zelto::PersonInput s = f->input();
  // Spaces reach the input untouched; trimming is left to the checks.
  EXPECT_EQ(s.prenom, U" Marie ");  // as typed: the checks trim
  EXPECT_EQ(s.annee, U"1975");
  // Sets one box by field, then reads it back through input().
  f->fixer_texte(Champ::Text2, "Élise");
  EXPECT_EQ(f->input().nom, U"Élise");
  f->effacer();
  // Casts 0 to 4 to Champ to reach each of the five boxes.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(f->boite(static_cast<Champ>(i))->text().isEmpty());
}

// ---- Completeness check ----

TEST_F(FenetrePrincipale, BoiteVideRienNeSeFaitSaufLeMessage) {
  // Every command here checks completeness before doing anything. Names starting with 'C' are
  // strip buttons; the rest are menu entries.
  const char* commandes[] = {"Command2",    "Command3", "Command8", "Command7", "Command5",
                             "m_caractere", "m_plan",   "m_trace",  "m_annee",  "m_imprimer"};
  struct Cas {
    const char *prenom, *nom, *jour, *mois, *annee;
  };
  // An empty first name, a first name of blanks only, and a year of a single blank. After
  // trimming, all three count as empty.
  for (const Cas& c : {Cas{"", "Dupont", "12", "7", "1975"}, Cas{"   ", "Dupont", "12", "7", "1975"},
                       Cas{"Marie", "Dupont", "12", "7", " "}}) {
    saisir(c.prenom, c.nom, c.jour, c.mois, c.annee);
    for (const char* commande : commandes) {
      SCOPED_TRACE(commande);
      messages.shown.clear();
      if (commande[0] == 'C')
        cliquer(commande);
      else
        choisir(commande);
      // One message per command and no other, so no view check ran behind it.
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].title, "Attention");
      EXPECT_EQ(messages.shown[0].text, kIncomplet);
      EXPECT_EQ(messages.shown[0].icon, ui::Icon::Exclamation);
    }
  }
  // No view was made or computed by any of the thirty refused commands.
  EXPECT_EQ(fabrique.journal.prendre(), Appels{});
  for (views::Vue v : views::kVues) {
    EXPECT_EQ(f->loaded_window(v), nullptr);
    attendre_ouvert(v, false);
  }

  // Saving, opening and closing do not check.
  saisir("", "Dupont", "12", "7", "1975");
  // Enreg., Ouvrir and Fermer, going by the design table's captions.
  for (const char* commande : {"Command4", "Command1", "Command6"}) {
    messages.shown.clear();
    cliquer(commande);
    // They may raise other messages, just not the completeness one.
    for (const auto& m : messages.shown) EXPECT_NE(m.text, kIncomplet) << commande;
  }
}

// ---- Toggles ----

TEST_F(FenetrePrincipale, CaractereTroisFoisMontreCacheMontre) {
  marie();
  cliquer("Command2");
  EXPECT_EQ(fabrique.journal.prendre(),
            (Appels{"caractere.charger", "caractere.effacer", "caractere.calcul"}));
  attendre_ouvert(views::Vue::Caractere, true);
  ui::AnalysisWindow* premiere = f->loaded_window(views::Vue::Caractere);

  cliquer("Command2");  // hidden, not unloaded, nothing recomputed
  EXPECT_EQ(fabrique.journal.prendre(), Appels{});
  attendre_ouvert(views::Vue::Caractere, false);
  // The same object, hidden rather than made again.
  EXPECT_EQ(f->loaded_window(views::Vue::Caractere), premiere);

  cliquer("Command2");
  // Showing it again clears and recomputes, but does not make it again.
  EXPECT_EQ(fabrique.journal.prendre(), (Appels{"caractere.effacer", "caractere.calcul"}));
  attendre_ouvert(views::Vue::Caractere, true);
  EXPECT_EQ(f->loaded_window(views::Vue::Caractere), premiere);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FenetrePrincipale, LesAutresFenetresFontCalculerLeCaractereSansLeMontrer) {
  marie();
  const struct {
    const char* bouton;
    views::Vue vue;
    Appels appels;
  } cas[] = {
      {"Command3",
       views::Vue::Plan,
       {"caractere.charger", "caractere.calcul", "plan.charger", "plan.effacer", "plan.calcul"}},
      {"Command8", views::Vue::Trace, {"caractere.calcul", "trace.charger", "trace.effacer", "trace.calcul"}},
      {"Command7", views::Vue::Annee, {"caractere.calcul", "annee.charger", "annee.effacer", "annee.calcul"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.bouton);
    cliquer(c.bouton);
    EXPECT_EQ(fabrique.journal.prendre(), c.appels);
    attendre_ouvert(c.vue, true);
    attendre_ouvert(views::Vue::Caractere, false);  // computed, loaded, never shown
    EXPECT_NE(f->loaded_window(views::Vue::Caractere), nullptr);
  }
  // A single entry, since the trace view was computed once.
  EXPECT_EQ(fabrique.personnes_du_trace, std::vector<std::string>{"Marie Dupont 12/7/1975"});
}

TEST_F(FenetrePrincipale, LeMenuAffichageBasculeCommeLesBoutonsEtSaCocheSuitLeDrapeau) {
  marie();
  choisir("m_plan");
  attendre_ouvert(views::Vue::Plan, true);
  choisir("m_plan");
  attendre_ouvert(views::Vue::Plan, false);
  // The strip button and the menu entry drive the same toggle and flag.
  cliquer("Command3");
  attendre_ouvert(views::Vue::Plan, true);
  choisir("m_plan");
  attendre_ouvert(views::Vue::Plan, false);
  // Each window made once, however often it is shown and hidden.
  const Appels appels = fabrique.journal.prendre();
  // Made once, computed twice: once for each time it was shown.
  EXPECT_EQ(std::count(appels.begin(), appels.end(), "plan.charger"), 1);
  EXPECT_EQ(std::count(appels.begin(), appels.end(), "plan.calcul"), 2);

  // A refused toggle leaves the tick alone, though Qt flipped it on the click.
  saisir("", "Dupont", "12", "7", "1975");
  // Refused by the completeness check. The action's own flip of the tick must be undone.
  choisir("m_trace");
  EXPECT_FALSE(entree("m_trace")->isChecked());
}

// ---- Failed field checks ----

TEST_F(FenetrePrincipale, UnControleEchoueLaFenetreSOuvreQuandMemeEtLeFocusVaDansLaBoite) {
  // Month 13 fails both the chart's check and the life plan's check.
  saisir("Marie", "Dupont", "12", "13", "1975");
  // Focus starts in another box, so the final check proves it moved.
  f->boite(Champ::Text1)->setFocus();
  cliquer("Command3");
  // The chart's check, then the life plan's own.
  ASSERT_EQ(messages.shown.size(), 2u);
  for (const auto& m : messages.shown) {
    EXPECT_EQ(m.title, "Erreur");
    EXPECT_EQ(m.text, "Mois incorrect");
    EXPECT_EQ(m.icon, ui::Icon::Exclamation);
  }
  // Both views are still computed after their checks fail.
  EXPECT_EQ(fabrique.journal.prendre(),
            (Appels{"caractere.charger", "caractere.calcul", "plan.charger", "plan.effacer", "plan.calcul"}));
  attendre_ouvert(views::Vue::Plan, true);
  // Text4 is the month box, the one that failed.
  EXPECT_EQ(f->focusWidget(), f->boite(Champ::Text4));
}

TEST_F(FenetrePrincipale, LeTraceCalculeAvecCeQueLeControleAStocke) {
  marie();
  cliquer("Command8");
  // Hidden; the trace view stays loaded.
  cliquer("Command8");  // hidden
  // A new person with a bad day: the chart stores the new names, keeps the old date.
  saisir("Jean", "Martin", "32", "1", "2000");
  cliquer("Command8");
  // One message only: in this Fabrique the trace view runs no check of its own, so only the
  // chart's check reports.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Jour incorrect");
  EXPECT_EQ(fabrique.personnes_du_trace,
            (std::vector<std::string>{"Marie Dupont 12/7/1975", "Jean Martin 12/7/1975"}));
  attendre_ouvert(views::Vue::Trace, true);
  // Text3 is the day box, the one that failed.
  EXPECT_EQ(f->focusWidget(), f->boite(Champ::Text3));
}

// ---- Calculer ----

TEST_F(FenetrePrincipale, CalculerLaisseLAnneeMontrerLaPersonnePrecedente) {
  marie();
  cliquer("Command7");
  // Discards the entries from opening the year view.
  fabrique.journal.prendre();
  saisir("Jean", "Martin", "3", "1", "2000");
  cliquer("Command5");
  // Calculer recomputes only the chart. The open year view is not recomputed and still reflects
  // the earlier person.
  EXPECT_EQ(fabrique.journal.prendre(), (Appels{"caractere.effacer", "caractere.calcul"}));
  attendre_ouvert(views::Vue::Annee, true);
  // Calculer also shows the chart, which was computed but hidden until now.
  attendre_ouvert(views::Vue::Caractere, true);
}

TEST_F(FenetrePrincipale, CalculerMontreLeCaractereCacheEtRecalculeLePlanOuvert) {
  marie();
  cliquer("Command2");
  cliquer("Command2");  // the chart is hidden
  cliquer("Command3");  // the life plan is open
  // Discards the entries from the opening sequence above.
  fabrique.journal.prendre();

  cliquer("Command5");
  EXPECT_EQ(fabrique.journal.prendre(),
            (Appels{"caractere.effacer", "caractere.calcul", "plan.effacer", "plan.calcul"}));
  attendre_ouvert(views::Vue::Caractere, true);
  attendre_ouvert(views::Vue::Plan, true);

  cliquer("Command3");  // the life plan hidden: "Calculer" leaves it
  cliquer("Command5");
  EXPECT_EQ(fabrique.journal.prendre(), (Appels{"caractere.effacer", "caractere.calcul"}));
  // A hidden life plan is neither recomputed nor shown again.
  attendre_ouvert(views::Vue::Plan, false);
}

// ---- Fermer, close box, Quitter ----

TEST_F(FenetrePrincipale, FermerVideLesBoitesEtDechargeLesFenetresOuvertesDansLOrdre) {
  marie();
  // Opened as trace, year, plan, chart. Fermer's unload order below differs from this.
  for (const char* b : {"Command8", "Command7", "Command3", "Command2"}) cliquer(b);
  fabrique.journal.prendre();

  cliquer("Command6");
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(f->boite(static_cast<Champ>(i))->text().isEmpty());
  EXPECT_EQ(fabrique.journal.prendre(),
            (Appels{"caractere.decharge", "plan.decharge", "annee.decharge", "trace.decharge"}));
  for (views::Vue v : views::kVues) {
    attendre_ouvert(v, false);
    EXPECT_EQ(f->loaded_window(v), nullptr);
  }
  // Unloading also removes every frame from the workspace.
  EXPECT_TRUE(f->espace()->subWindowList().isEmpty());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FenetrePrincipale, FermerNeToucheNiAuxFenetresCacheesNiAuCaractereCalculeEnCoulisse) {
  marie();
  cliquer("Command3");  // the chart loaded, hidden
  cliquer("Command7");
  cliquer("Command7");  // the year view hidden by its toggle
  fabrique.journal.prendre();

  choisir("m_femer");
  // Only the visible life plan is unloaded. The hidden chart and hidden year view keep their
  // windows.
  EXPECT_EQ(fabrique.journal.prendre(), Appels{"plan.decharge"});
  EXPECT_NE(f->loaded_window(views::Vue::Caractere), nullptr);
  EXPECT_NE(f->loaded_window(views::Vue::Annee), nullptr);
  for (views::Vue v : views::kVues) attendre_ouvert(v, false);
}

TEST_F(FenetrePrincipale, LaCaseDeFermetureDechargeEtEfface) {
  marie();
  cliquer("Command2");
  cliquer("Command3");
  fabrique.journal.prendre();

  // Closed through the frame's close box. The flush lets windows scheduled for deletion go before
  // the journal is read.
  f->loaded_window(views::Vue::Caractere)->subwindow()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(fabrique.journal.prendre(), Appels{"caractere.decharge"});
  attendre_ouvert(views::Vue::Caractere, false);
  EXPECT_EQ(f->loaded_window(views::Vue::Caractere), nullptr);
  // Closing one frame leaves the other open view alone.
  attendre_ouvert(views::Vue::Plan, true);

  // The next toggle loads it afresh.
  cliquer("Command2");
  EXPECT_EQ(fabrique.journal.prendre(),
            (Appels{"caractere.charger", "caractere.effacer", "caractere.calcul"}));
  attendre_ouvert(views::Vue::Caractere, true);
}

TEST_F(FenetrePrincipale, QuitterFermeToutSansQuestion) {
  marie();
  cliquer("Command2");
  choisir("m_def_caractere");
  // QPointer turns null once the definitions window is deleted.
  QPointer<FAide> aide = f->definitions(views::Vue::Caractere);
  ASSERT_TRUE(aide && aide->isVisible());
  choisir("m_quitter");
  // The flush is needed before checking, because the definitions window is deleted through posted
  // events.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(aide.isNull());
  // Quitting asks nothing.
  EXPECT_TRUE(messages.shown.empty());
}

// ---- Commands handed to other windows ----

TEST_F(FenetrePrincipale, ImprimerControleDAbordPuisOuvreLeDialogueUneSeuleFois) {
  choisir("m_imprimer");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kIncomplet);
  // With an incomplete person, no print dialog is made.
  EXPECT_EQ(f->dialogue_impression(), nullptr);
  marie();
  choisir("m_imprimer");
  // The second trigger reuses the existing dialog instead of making another.
  choisir("m_imprimer");
  EXPECT_EQ(messages.shown.size(), 1u);
  ASSERT_NE(f->dialogue_impression(), nullptr);
  EXPECT_TRUE(f->dialogue_impression()->isVisible());
  EXPECT_EQ(f->dialogue_impression()->windowTitle(), "Imprimer");
  // Exactly one print dialog is a child of the window.
  EXPECT_EQ(f->findChildren<FImprimer*>().size(), 1);
  // Opening the dialog computes nothing.
  EXPECT_EQ(fabrique.journal.prendre(), Appels{});
}

// ---- Definitions and About ----

TEST_F(FenetrePrincipale, UneFenetreDeDefinitionsParVueAmeneeDevant) {
  const struct {
    const char* entree;
    views::Vue vue;
    const char* nom;
  } cas[] = {{"m_def_caractere", views::Vue::Caractere, "f_aide"},
             {"m_def_plandevie", views::Vue::Plan, "f_aide2"},
             {"m_def_tracedevie", views::Vue::Trace, "f_aide3"},
             {"m_def_annees", views::Vue::Annee, "f_aide4"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    choisir(c.entree);
    // Triggered twice, yet there is still one window per object name.
    choisir(c.entree);
    EXPECT_EQ(f->findChildren<FAide*>(c.nom).size(), 1);
    FAide* aide = f->definitions(c.vue);
    ASSERT_NE(aide, nullptr);
    EXPECT_EQ(aide->objectName(), c.nom);
    // A top-level window, though still a child object of the main window, as findChildren finds
    // it.
    EXPECT_TRUE(aide->isWindow());
    EXPECT_TRUE(aide->isVisible());
  }
  // Four definitions windows in all, one per view.
  EXPECT_EQ(f->findChildren<FAide*>().size(), 4);
  EXPECT_TRUE(f->espace()->subWindowList().isEmpty());  // separate windows, not in the workspace
}

TEST_F(FenetrePrincipale, UneFenetreDeDefinitionsFermeeRepartDuTexteFixe) {
  choisir("m_def_annees");
  QPointer<FAide> aide = f->definitions(views::Vue::Annee);
  auto* texte = aide->findChild<QPlainTextEdit*>("Text1");
  // Edits the text, to prove that a reopened window does not keep these edits.
  texte->setPlainText("tapé par l'utilisateur");
  aide->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(aide.isNull());
  // Once deleted, the window no longer hands back the dead definitions window.
  EXPECT_EQ(f->definitions(views::Vue::Annee), nullptr);

  choisir("m_def_annees");
  ASSERT_NE(f->definitions(views::Vue::Annee), nullptr);
  // A fresh window starts again from the fixed text, not from the edited one.
  EXPECT_TRUE(f->definitions(views::Vue::Annee)
                  ->findChild<QPlainTextEdit*>("Text1")
                  ->toPlainText()
                  .startsWith("Année universelle : Vibration de l'année civile\n"));
}

TEST_F(FenetrePrincipale, APropos) {
  choisir("m_apropos");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Zelto Version Pro");
  // The project's release number, as the package and `zelto --version` give it, then the
  // project's contact, the same the package names its maintainer by.
  EXPECT_EQ(messages.shown[0].text, "Zelto Version Pro " ZELTO_VERSION "\n" ZELTO_CONTACT);
  EXPECT_EQ(messages.shown[0].icon, ui::Icon::Information);
}

// The life trace, the lowest window (800 twips down, 9960 high), shows whole under the
// strip (25 px) when the screen has room: 25 + 53 + 664 = 742 px of client area, with the
// workspace's border; the width stays the designed 1238 px, which every window fits.
TEST(TailleFenetrePrincipale, ChaqueFenetreEntiereQuandLEcranALaPlace) {
  struct Cas {
    const char* ecran;
    QSize disponible;
    QMargins cadre;
    QSize taille;
  };
  // Left, top, right and bottom frame margins, with a 30-pixel title bar on top.
  const QMargins cadre(4, 30, 4, 4);
  const Cas cas[] = {
      {"1600x1000", {1600, 1000}, cadre, {1238, 742 + 2 + 20}},
      {"1920x1080 with a panel", {1920, 1048}, cadre, {1238, 764}},
      {"1366x768 with a panel", {1366, 740}, cadre, {1238, 740 - 34}},
      {"1366x768 without a window manager", {1366, 768}, {}, {1238, 764}},
      {"1024x600", {1024, 576}, cadre, {1016, 542}},
      {"1280x720 at scale 1.5", {853, 480}, cadre, {845, 446}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ecran);
    // The 20 is the menu bar height and the 1 is the workspace border width.
    const QSize taille = main_window_size(c.disponible, c.cadre, 20, 1);
    EXPECT_EQ(taille, c.taille);
    // Whatever size is picked, it plus its frame fits the available area.
    EXPECT_LE(taille.width() + c.cadre.left() + c.cadre.right(), c.disponible.width());
    EXPECT_LE(taille.height() + c.cadre.top() + c.cadre.bottom(), c.disponible.height());
  }
}

// The window icon is drawn at the size it is shown in device pixels, never enlarged.
TEST(IconeProgramme, DessineeATouteEchelle) {
  const QIcon icone = program_icon();
  for (const qreal echelle : {1.0, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE(echelle);
    const QPixmap p = icone.pixmap(QSize(16, 16), echelle);
    // Device pixels at each scale, for example qRound(16 * 1.25) = 20 and qRound(16 * 1.5) = 24.
    const int pixels = qRound(16 * echelle);
    EXPECT_EQ(p.size(), QSize(pixels, pixels));
    // The result must be exactly the fresh drawing at that pixel size.
    EXPECT_EQ(p.toImage(), icone_dessinee(pixels).toImage());
  }
}

// Counts calls to the drawer, so the test below can tell a reused drawing from a new one.
int dessins = 0;
QPixmap dessin_compte(int pixels) {
  ++dessins;
  QPixmap p(pixels, pixels);
  // Red only at 16 pixels, so a pixmap shows which drawing it came from.
  p.fill(pixels == 16 ? Qt::red : Qt::blue);
  return p;
}

// The window system asks for the window icon's sizes more than once as a window opens:
// each size is drawn once, and a drawing kept for later keeps its own scale.
TEST(IconeProgramme, ChaqueTailleDessineeUneFois) {
  // Reset, because the counter is global.
  dessins = 0;
  const QIcon icone = ui::drawn_icon(&dessin_compte);
  for (int fois = 0; fois < 2; ++fois)
    for (const int cote : {16, 32, 64, 128})
      EXPECT_EQ(icone.pixmap(QSize(cote, cote), 1.0).size(), QSize(cote, cote));
  // Eight requests over two passes, but only four drawings, one per size.
  EXPECT_EQ(dessins, 4);

  const QPixmap agrandie = icone.pixmap(QSize(16, 16), 2.0);  // the 32-pixel drawing
  EXPECT_EQ(agrandie.size(), QSize(32, 32));
  EXPECT_EQ(agrandie.devicePixelRatio(), 2.0);
  // Blue shows this is the 32-pixel drawing, not the 16-pixel one enlarged.
  EXPECT_EQ(agrandie.toImage().pixelColor(0, 0), QColor(Qt::blue));
  // The same drawing handed out at scale 1.0 reports a pixel ratio of 1.0, not the 2.0 given
  // above.
  EXPECT_EQ(icone.pixmap(QSize(32, 32), 1.0).devicePixelRatio(), 1.0);
  // A copy of the icon shares the drawings already made, so the count below stays at 4.
  EXPECT_EQ(QIcon(icone).pixmap(QSize(16, 16), 1.0).toImage().pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(dessins, 4);
}

}  // namespace
}  // namespace shell
