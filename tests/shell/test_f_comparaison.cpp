// The "Comparaison" window in the main window: its "Affichage" entry, the first column from
// the boxes, "Ajouter…", "Depuis les enregistrés…", removing a column, "Différences
// seulement", the keyboard and what a screen reader reads.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

#include "shell/f_comparaison.h"
#include "shell/f_mdi.h"
#include "shell/ouvrir.h"
#include "tests/people/dossier_temporaire.h"
#include "tests/support/saisie_fmdi.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/recording_messages.h"

namespace shell {
namespace {

using zelto::Champ;

// Each test builds a main window over a temporary data folder, shows it and types one person into
// its boxes; that person becomes the comparison's first column.
class FenetreComparaison : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<FMdi>(program_windows(), people::DataFolder{d.chemin() / "", true});
    f->resize(1240, 760);
    f->show();
    test_support::saisir(*f, "Marie", "Dupont", "12", "7", "1975");
  }
  void TearDown() override {
    // Destroying the window and flushing deferred deletes here removes widgets queued with
    // deleteLater before the clock, the message recorder and the temporary folder go away.
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QAction* entree() const { return f->findChild<QAction*>("m_comparaison"); }
  // Null until the window is first opened, and null again once it has been closed and deleted.
  FComparaison* fenetre() const { return f->comparaison(); }
  QAbstractItemModel* modele() const { return fenetre()->tableau()->model(); }
  QStringList entetes() const {
    QStringList t;
    // Column 0 holds the difference mark, so the person headers start at column 1.
    for (int k = 1; k < modele()->columnCount(); ++k) t << modele()->headerData(k, Qt::Horizontal).toString();
    return t;
  }
  // The row of the table whose header reads `nom`, -1 when it is not shown.
  int rangee(const QString& nom) const {
    // Rows filtered out by "Différences seulement" have no header to find, hence -1.
    for (int r = 0; r < modele()->rowCount(); ++r)
      if (modele()->headerData(r, Qt::Vertical).toString() == nom) return r;
    return -1;
  }
  // "Ajouter…" with one field changed, then "Ajouter".
  FAjout* ajouter(Champ champ, const char* texte) {
    ui::control<QPushButton>(fenetre(), "Ajouter")->click();
    FAjout* form = fenetre()->findChild<FAjout*>("f_ajout");
    // EXPECT is used rather than ASSERT because ASSERT needs a void function; the form is returned
    // even when the person is refused, so the caller can inspect it.
    EXPECT_NE(form, nullptr);
    form->boite(champ)->setText(QString::fromUtf8(texte));
    ui::control<QPushButton>(form, "Command1")->click();
    return form;
  }

  // Pins the time the windows read, so results do not depend on the day the tests run.
  ui::FixedClock horloge{{2026, 12, 13}};
  ui::RecordingMessages messages;
  people_test::DossierTemporaire d;
  std::unique_ptr<FMdi> f;
};

TEST_F(FenetreComparaison, AffichageCocheCommeLesAutres) {
  ASSERT_NE(entree(), nullptr);
  EXPECT_EQ(entree()->text(), "Co&mparaison");
  // The "Affichage" menu holds five actions, this one included.
  EXPECT_EQ(f->findChild<QMenu*>("m_affichage")->actions().size(), 5);

  entree()->trigger();
  ASSERT_NE(fenetre(), nullptr);
  EXPECT_TRUE(entree()->isChecked());
  EXPECT_TRUE(fenetre()->isVisible());
  EXPECT_EQ(entetes(), QStringList({"Marie Dupont 12/07/1975"}));

  // A second trigger hides the window and unticks the entry, while fenetre() still returns the
  // window.
  entree()->trigger();
  EXPECT_FALSE(entree()->isChecked());
  EXPECT_FALSE(fenetre()->isVisible()) << "hidden, not unloaded";

  entree()->trigger();
  EXPECT_TRUE(entree()->isChecked());
  // Closing the window itself takes the tick away.
  qobject_cast<QMdiSubWindow*>(fenetre()->parentWidget())->close();
  // The subwindow goes away through deferred deletion, so posted events are flushed before
  // checking.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(fenetre(), nullptr);
  EXPECT_FALSE(entree()->isChecked());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FenetreComparaison, UnePersonneRefuseeNOuvrePas) {
  // Day 32 makes the boxes' person invalid, so the window does not open and only the check's
  // message appears.
  f->boite(Champ::Text3)->setText("32");
  entree()->trigger();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Jour incorrect");
  EXPECT_FALSE(entree()->isChecked());
  EXPECT_TRUE(fenetre() == nullptr || !fenetre()->isVisible());
}

TEST_F(FenetreComparaison, AjouterPuisRetirer) {
  entree()->trigger();
  ui::control<QPushButton>(fenetre(), "Ajouter")->click();
  FAjout* form = fenetre()->findChild<FAjout*>("f_ajout");
  ASSERT_NE(form, nullptr);
  // The form starts from the boxes: a name variant is one field changed.
  EXPECT_EQ(form->boite(Champ::Text1)->text(), "Marie");
  EXPECT_EQ(form->boite(Champ::Text2)->text(), "Dupont");
  EXPECT_EQ(form->boite(Champ::Text5)->text(), "1975");
  QPointer<FAjout> garde = form;
  form->boite(Champ::Text2)->setText("Martin");
  ui::control<QPushButton>(form, "Command1")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(garde.isNull() || !garde->isVisible()) << "closed once the person is added";
  EXPECT_EQ(entetes(), QStringList({"Marie Dupont 12/07/1975", "Marie Martin 12/07/1975"}));

  // The surname row differs and is marked; the birth day is the same and is not.
  const int nom = rangee("Nom");
  const int jour = rangee("Jour de naissance");
  ASSERT_GE(nom, 0);
  ASSERT_GE(jour, 0);
  // Column 0 marks a differing row with "≠"; the person columns show the surname in capitals.
  EXPECT_EQ(modele()->index(nom, 0).data().toString(), "≠");
  EXPECT_TRUE(modele()->index(nom, 1).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(modele()->index(nom, 2).data().toString(), "MARTIN");
  EXPECT_EQ(modele()->index(jour, 0).data().toString(), "");
  EXPECT_FALSE(modele()->index(jour, 1).data(Qt::FontRole).value<QFont>().bold());

  // The first column is the boxes' person: it cannot be removed; the second can.
  auto* retirer = ui::control<QPushButton>(fenetre(), "Retirer");
  // The button follows the current cell's column, and column 1 is the boxes' person.
  fenetre()->tableau()->setCurrentIndex(modele()->index(0, 1));
  EXPECT_FALSE(retirer->isEnabled());
  fenetre()->tableau()->setCurrentIndex(modele()->index(0, 2));
  ASSERT_TRUE(retirer->isEnabled());
  retirer->click();
  EXPECT_EQ(entetes(), QStringList({"Marie Dupont 12/07/1975"}));
  EXPECT_EQ(modele()->index(nom, 0).data().toString(), "") << "nothing left to differ";
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FenetreComparaison, RefusGardeLeFormulaireOuvert) {
  entree()->trigger();
  // Month 13 is refused: one message, the form stays open with focus on the month box, and no
  // column is added.
  FAjout* form = ajouter(Champ::Text4, "13");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Mois incorrect");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->focusWidget(), form->boite(Champ::Text4)) << "the faulty field is the one to type in";
  EXPECT_EQ(entetes().size(), 1);

  // Corrected in the same form, it is taken.
  form->boite(Champ::Text4)->setText("8");
  ui::control<QPushButton>(form, "Command1")->click();
  EXPECT_EQ(entetes(), QStringList({"Marie Dupont 12/07/1975", "Marie Dupont 12/08/1975"}));
}

TEST_F(FenetreComparaison, SixPersonnesAuPlus) {
  entree()->trigger();
  const char* prenoms[] = {"Léa", "Zoé", "Anne", "Eve", "Ida"};
  // Five people added on top of the boxes' person reach the limit of six columns.
  for (const char* p : prenoms) ajouter(Champ::Text1, p);
  EXPECT_EQ(entetes().size(), 6);
  EXPECT_FALSE(ui::control<QPushButton>(fenetre(), "Ajouter")->isEnabled());
  EXPECT_FALSE(ui::control<QPushButton>(fenetre(), "Enregistres")->isEnabled());
  // Calling ajouter directly past the limit returns false and shows this test's only message.
  EXPECT_FALSE(fenetre()->ajouter(f->input(), fenetre()));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Six personnes au plus peuvent être comparées.");
}

TEST_F(FenetreComparaison, DifferencesSeulement) {
  entree()->trigger();
  const int toutes = modele()->rowCount();
  // Unfiltered, the table has one row per entry of comparaison::rows().
  EXPECT_EQ(toutes, static_cast<int>(comparaison::rows().size()));
  // The same person twice differs nowhere.
  ajouter(Champ::Text1, "Marie");
  auto* seulement = ui::control<QCheckBox>(fenetre(), "Differences");
  seulement->click();
  EXPECT_EQ(modele()->rowCount(), 0);
  seulement->click();
  EXPECT_EQ(modele()->rowCount(), toutes);

  // The form starts from the boxes again, so this third column differs from the first two only by
  // surname.
  ajouter(Champ::Text2, "Martin");
  seulement->click();
  const int differentes = modele()->rowCount();
  EXPECT_GT(differentes, 0);
  EXPECT_LT(differentes, toutes);
  // Filtered, every row left carries the difference mark.
  for (int r = 0; r < differentes; ++r) EXPECT_EQ(modele()->index(r, 0).data().toString(), "≠") << r;
  EXPECT_EQ(rangee("Jour de naissance"), -1);
  EXPECT_GE(rangee("Nom"), 0);
}

TEST_F(FenetreComparaison, CalculerEtEntreeRafraichissentLaPremiere) {
  entree()->trigger();
  ajouter(Champ::Text2, "Martin");
  f->boite(Champ::Text2)->setText("Durand");
  // Command5 reloads the first column from the boxes, and the added column is kept.
  ui::control<QPushButton>(f.get(), "Command5")->click();
  EXPECT_EQ(entetes(), QStringList({"Marie Durand 12/07/1975", "Marie Martin 12/07/1975"}));

  f->boite(Champ::Text1)->setText("Léa");
  // Return in a box does the same refresh.
  QTest::keyClick(f->boite(Champ::Text1), Qt::Key_Return);
  EXPECT_EQ(entetes().front(), "Léa Durand 12/07/1975");

  // A refused person leaves the column as it was, after the check's message.
  f->boite(Champ::Text5)->setText("19x5");
  // The year is refused: one message, and the first column keeps the last accepted person.
  QTest::keyClick(f->boite(Champ::Text5), Qt::Key_Return);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(entetes().front(), "Léa Durand 12/07/1975");
}

TEST_F(FenetreComparaison, DepuisLesEnregistres) {
  // One saved person in the data folder, as a quoted, comma-separated line ending in CR LF:
  // surname, first name, day, month, year.
  people_test::ecrire_octets(d / "Rovazaru.txt", "\"Martin\",\"Marie\",\"12\",\"7\",\"1975\"\r\n");
  entree()->trigger();
  // Opens a list of saved people as a subwindow of the main window's MDI area.
  ui::control<QPushButton>(fenetre(), "Enregistres")->click();
  Ouvrir* liste = nullptr;
  for (QMdiSubWindow* s : f->espace()->subWindowList())
    if (auto* o = qobject_cast<Ouvrir*>(s->widget())) liste = o;
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(ui::control<QPushButton>(liste, "Command2")->text(), "-> Ajouter");
  // The main window's own "Ouvrir" is another dialog, which fills the boxes.
  ui::control<QPushButton>(f.get(), "Command1")->click();
  // Two Ouvrir dialogs coexist, the comparison's whose button adds and the main window's.
  int dialogues = 0;
  for (QMdiSubWindow* s : f->espace()->subWindowList())
    if (qobject_cast<Ouvrir*>(s->widget())) ++dialogues;
  EXPECT_EQ(dialogues, 2);
  auto* vue = liste->findChild<QListView*>("List1");
  vue->setCurrentIndex(vue->model()->index(0, 0));
  // Choosing the selected saved person adds it as a new column.
  liste->choisir(false);
  EXPECT_EQ(entetes(), QStringList({"Marie Dupont 12/07/1975", "Marie Martin 12/07/1975"}));
  // The main window's boxes are left alone.
  EXPECT_EQ(f->boite(Champ::Text2)->text(), "Dupont");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FenetreComparaison, ClavierEtLecteurDEcran) {
  entree()->trigger();
  ajouter(Champ::Text2, "Martin");
  QTableView* t = fenetre()->tableau();
  EXPECT_TRUE(t->horizontalHeader()->isVisible());
  EXPECT_TRUE(t->verticalHeader()->isVisible());
  const int nom = rangee("Nom");
  // The accessible text joins the row header, the column header and the cell's value.
  EXPECT_EQ(modele()->index(nom, 2).data(Qt::AccessibleTextRole).toString(),
            "Nom, Marie Martin 12/07/1975 : MARTIN");

  // Tab from "Ajouter…" reaches the table and "Différences seulement".
  QWidget* depart = ui::control<QPushButton>(fenetre(), "Ajouter");
  QSet<QWidget*> atteints;
  QWidget* w = depart;
  // Follows the focus chain for twelve steps from the button and keeps each widget that Tab can
  // reach.
  for (int i = 0; i < 12; ++i) {
    w = w->nextInFocusChain();
    if (w->focusPolicy() & Qt::TabFocus) atteints.insert(w);
  }
  EXPECT_TRUE(atteints.contains(t));
  EXPECT_TRUE(atteints.contains(ui::control<QCheckBox>(fenetre(), "Differences")));
}

TEST_F(FenetreComparaison, FermerLaRetire) {
  entree()->trigger();
  // Command6 in the main window also closes and deletes the comparison window and unticks its
  // entry.
  ui::control<QPushButton>(f.get(), "Command6")->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(fenetre(), nullptr);
  EXPECT_FALSE(entree()->isChecked());
}

}  // namespace
}  // namespace shell
