// "Ouvrir", "Enreg." and their menu entries in the main window: the saved-people file of
// its DataFolder, its boxes, and its analysis windows with their flags and ticks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <memory>

#include "shell/f_mdi.h"
#include "shell/ouvrir.h"
#include "tests/people/dossier_temporaire.h"
#include "tests/shell/fake_view.h"
#include "tests/support/saisie_fmdi.h"
#include "ui/controls.h"
#include "ui/recording_messages.h"

namespace shell {
namespace {

using people_test::DossierTemporaire;
using people_test::ecrire_octets;
using people_test::lire_octets;
using zelto::Champ;

// Each test builds a new FMdi over a temporary DataFolder, with four fake views that log their
// calls into journal; tests read the raised message boxes from messages.shown and the written
// files from d.
class FenetreEtPersonnes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fake views are given in the order caractere, plan, trace, annee, and each logs under its
    // own name, for example "caractere.decharge" when its window is unloaded.
    f = std::make_unique<FMdi>(WindowMakers{fausse_vue("caractere", journal), fausse_vue("plan", journal),
                                            fausse_vue("trace", journal), fausse_vue("annee", journal)},
                               people::DataFolder{d.chemin() / "", true});
    f->resize(1240, 760);
    f->show();
  }
  void TearDown() override {
    // The window goes first, then posted deferred deletions are flushed, so objects removed with
    // deleteLater, such as the Ouvrir dialog, are gone before the next test.
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void saisir(const char* prenom, const char* nom, const char* jour, const char* mois, const char* annee) {
    test_support::saisir(*f, prenom, nom, jour, mois, annee);
  }
  QStringList boites() const {
    QStringList l;
    // The five boxes in Champ order 0 to 4 are first name, name, day, month and year, as the
    // expected lists below show.
    for (int i = 0; i < 5; ++i) l << f->boite(static_cast<Champ>(i))->text();
    return l;
  }
  void cliquer(const char* bouton) { ui::control<QPushButton>(f.get(), bouton)->click(); }
  void choisir(const char* entree) { f->findChild<QAction*>(entree)->trigger(); }
  // This is looked up by object name under the MDI area, so it is null before the dialog opens and
  // again once its deferred deletion has run.
  Ouvrir* dialogue() const { return f->espace()->findChild<Ouvrir*>("Ouvrir"); }
  void toutes_les_fenetres() {
    saisir("Paul", "Durand", "1", "2", "1980");
    // A person is entered first, then each view is toggled once; later checks expect Trace and
    // Annee to be open after this.
    for (views::Vue v : views::kVues) f->basculer(v);
  }
  // All three signs of an open view must agree: is_open, the menu tick and a loaded window.
  void ferme_et_ouvre(views::Vue v, bool ouverte) {
    EXPECT_EQ(f->is_open(v), ouverte);
    EXPECT_EQ(f->coche(v), ouverte);
    EXPECT_EQ(f->loaded_window(v) != nullptr, ouverte);
  }

  DossierTemporaire d;
  ui::RecordingMessages messages;
  Journal journal;
  std::unique_ptr<FMdi> f;
};

// Each saved line is quoted and comma-separated, name before first name, with day and month as
// typed ("05", "7"), and ends in CRLF.
const std::string kMartin = "\"Martin\",\"\xC9lise\",\"05\",\"03\",\"1960\"\r\n";
const std::string kDupont = "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n";

TEST_F(FenetreEtPersonnes, EnregistrerParLeBoutonEtParLeMenu) {
  saisir(" Élise ", "Martin", "05", "03", "1960");
  cliquer("Command4");
  saisir("Marie", "Dupont", "12", "7", "1975");
  choisir("m_enregistrer");
  // The .bak holds the file as it was before the second save, so only Martin, while the .txt holds
  // both people.
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), kMartin + kDupont);
  EXPECT_EQ(lire_octets(d / "Rovazaru.bak"), kMartin);
  // No completeness check: a blank first name still saves (nothing appended, backup refreshed).
  saisir("", "Petit", "", "", "");
  cliquer("Command4");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), kMartin + kDupont);
  EXPECT_EQ(lire_octets(d / "Rovazaru.bak"), kMartin + kDupont);
  // The boxes are left as typed; nothing was computed.
  EXPECT_EQ(boites(), (QStringList{"", "Petit", "", "", ""}));
  EXPECT_TRUE(journal.appels.empty());
}

TEST_F(FenetreEtPersonnes, EnregistrerRefuseMetLeFocusDansLaBoite) {
  // The quote in the name is refused with one "Attention" message, focus goes to the name box, and
  // no file is created ("<absent>").
  saisir("Marie", "Du\"pont", "12", "7", "1975");
  cliquer("Command4");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Attention");
  EXPECT_EQ(f->focusWidget(), f->boite(Champ::Text2));
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), "<absent>");
}

TEST_F(FenetreEtPersonnes, OuvrirSansFichier) {
  // With no saved file the dialog still opens, says so, and keeps Command2 disabled.
  cliquer("Command1");
  ASSERT_NE(dialogue(), nullptr);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Pas de données enregistrées");
  EXPECT_FALSE(ui::control<QPushButton>(dialogue(), "Command2")->isEnabled());
}

TEST_F(FenetreEtPersonnes, BoutonOuvrirRemplitLesBoitesEtFermeCaractereEtPlan) {
  ecrire_octets(d / "Rovazaru.txt", kMartin + kDupont);
  toutes_les_fenetres();
  // Cleared so that only the calls made by opening a person are checked.
  journal.appels.clear();
  cliquer("Command1");
  Ouvrir* o = dialogue();
  ASSERT_NE(o, nullptr);
  auto* liste = ui::control<QListView>(o, "List1");
  // Row 1 is Martin and row 0 is Dupont, the reverse of their order in the file.
  liste->selectionModel()->select(liste->model()->index(1, 0), QItemSelectionModel::Select);  // Martin
  ui::control<QPushButton>(o, "Command2")->click();

  EXPECT_EQ(boites(), (QStringList{"Élise", "Martin", "05", "03", "1960"}));
  // Loading a person unloads Caractere and Plan but leaves Trace and Annee open and not
  // recomputed.
  ferme_et_ouvre(views::Vue::Caractere, false);
  ferme_et_ouvre(views::Vue::Plan, false);
  ferme_et_ouvre(views::Vue::Trace, true);
  ferme_et_ouvre(views::Vue::Annee, true);
  EXPECT_EQ(journal.appels,
            (std::vector<std::string>{"caractere.decharge", "plan.decharge"}));  // nothing computed
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The dialog is only gone after deferred deletions are flushed.
  EXPECT_EQ(dialogue(), nullptr);
}

TEST_F(FenetreEtPersonnes, DoubleClicParLeMenuFermeAussiLAnnee) {
  ecrire_octets(d / "Rovazaru.txt", kMartin + kDupont);
  toutes_les_fenetres();
  choisir("m_ouvrir");
  auto* liste = ui::control<QListView>(dialogue(), "List1");
  const QPoint centre = liste->visualRect(liste->model()->index(0, 0)).center();  // Dupont
  // The single click selects the row, then the double click picks it; by this path Annee is closed
  // as well, while Trace stays.
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);

  EXPECT_EQ(boites(), (QStringList{"Marie", "Dupont", "12", "7", "1975"}));
  ferme_et_ouvre(views::Vue::Caractere, false);
  ferme_et_ouvre(views::Vue::Plan, false);
  ferme_et_ouvre(views::Vue::Trace, true);
  ferme_et_ouvre(views::Vue::Annee, false);
}

// The row the keyboard is on is drawn like the others until the user picks it.
TEST_F(FenetreEtPersonnes, AucuneLigneNeParaitChoisieAvantLeChoix) {
  ecrire_octets(d / "Rovazaru.txt", kMartin + kDupont);
  cliquer("Command1");
  auto* liste = ui::control<QListView>(dialogue(), "List1");
  // Row 0 is painted through the list's own delegate onto a white image for a given state, so that
  // states can be compared pixel for pixel.
  auto dessin = [liste](QStyle::State etat) {
    QStyleOptionViewItem option;
    option.initFrom(liste->viewport());
    option.rect = QRect(0, 0, 200, 16);
    option.state = QStyle::State_Enabled | QStyle::State_Active | etat;
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    liste->itemDelegate()->paint(&p, option, liste->model()->index(0, 0));
    return image;
  };
  const QImage simple = dessin({});
  // Focus alone must look the same as no state, while a selection must show; nothing is selected
  // yet.
  EXPECT_EQ(dessin(QStyle::State_HasFocus), simple);
  EXPECT_NE(dessin(QStyle::State_Selected | QStyle::State_HasFocus), simple);
  EXPECT_FALSE(liste->selectionModel()->hasSelection());
}

}  // namespace
}  // namespace shell
