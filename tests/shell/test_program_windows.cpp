// The main window with the program's own four analysis windows: what the user sees after
// the commands, on the worked example of Marie Dupont born 12 July 1975.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "shell/f_mdi.h"
#include "tests/support/saisie_fmdi.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/recording_messages.h"

namespace shell {
namespace {

using zelto::Champ;

std::map<QString, QString> textes_des_labels(const QWidget* w) {
  std::map<QString, QString> textes;
  for (const QLabel* l : w->findChildren<QLabel*>())
    if (!l->objectName().isEmpty()) textes[l->objectName()] = l->text();
  return textes;
}

class AvecLesVraiesFenetres : public ::testing::Test {
 protected:
  void SetUp() override {
    f = std::make_unique<FMdi>(program_windows(), DataFolder{donnees.path() + "/", true});
    f->show();
  }
  void TearDown() override {
    f.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void saisir(const char* prenom, const char* nom, const char* jour, const char* mois, const char* annee) {
    test_support::saisir(*f, prenom, nom, jour, mois, annee);
  }
  void cliquer(const char* bouton) { ui::control<QPushButton>(f.get(), bouton)->click(); }
  QLabel* label(Vue v, const char* nom, int index) {
    ui::AnalysisWindow* w = f->loaded_window(v);
    return w ? ui::label(w, nom, index) : nullptr;
  }

  ui::FixedClock horloge{zelto::Date{2010, 6, 1}};
  QTemporaryDir donnees;  // saving and opening work in it
  ui::RecordingMessages messages;
  std::unique_ptr<FMdi> f;
};

TEST_F(AvecLesVraiesFenetres, CaractereEtTraceDeMarieDupont) {
  saisir("Marie", "Dupont", "12", "7", "1975");
  cliquer("Command2");
  ASSERT_TRUE(messages.shown.empty());
  ui::AnalysisWindow* caractere = f->loaded_window(Vue::Caractere);
  ASSERT_NE(caractere, nullptr);
  EXPECT_EQ(caractere->objectName(), "f_caractere");
  EXPECT_EQ(caractere->subwindow()->windowTitle(), "Caractère");
  EXPECT_TRUE(caractere->subwindow()->isVisible());
  // Life path: 1+2 + 7 + 1+9+7+5 = 32 -> 5, in green.
  QLabel* chemin = label(Vue::Caractere, "synth", 3);
  ASSERT_NE(chemin, nullptr);
  EXPECT_EQ(chemin->text(), "5");
  EXPECT_EQ(ui::fore_color(chemin), QColor(0, 128, 0));

  cliquer("Command8");
  ASSERT_TRUE(messages.shown.empty());
  // The first period of the life trace ends at 36 - 5 = 31.
  QLabel* borne = label(Vue::Trace, "borne", 0);
  ASSERT_NE(borne, nullptr);
  EXPECT_EQ(borne->text(), "0 - 31 ans :");
  EXPECT_TRUE(f->coche(Vue::Caractere));
  EXPECT_TRUE(f->coche(Vue::Trace));
}

TEST_F(AvecLesVraiesFenetres, MoisIncorrectDeuxMessagesLePlanSOuvreEtLeFocusVaAuMois) {
  saisir("Marie", "Dupont", "12", "13", "1975");
  cliquer("Command3");
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[0].text, "Mois incorrect");
  EXPECT_EQ(messages.shown[1].text, "Mois incorrect");
  EXPECT_TRUE(f->is_open(Vue::Plan));
  EXPECT_TRUE(f->loaded_window(Vue::Plan)->subwindow()->isVisible());
  EXPECT_EQ(f->focusWidget(), f->boite(Champ::Text4));
}

TEST_F(AvecLesVraiesFenetres, CalculerLaisseLAnneeSurLaPersonnePrecedente) {
  saisir("Marie", "Dupont", "12", "7", "1975");
  cliquer("Command7");
  ASSERT_TRUE(messages.shown.empty());
  const auto annee_avant = textes_des_labels(f->loaded_window(Vue::Annee));

  // Life path of 3 January 2000: 3 + 1 + 2 = 6.
  saisir("Jean", "Martin", "3", "1", "2000");
  cliquer("Command5");
  ASSERT_TRUE(messages.shown.empty());
  EXPECT_EQ(label(Vue::Caractere, "synth", 3)->text(), "6");
  EXPECT_EQ(textes_des_labels(f->loaded_window(Vue::Annee)), annee_avant);

  // Toggled off and on, it shows the new person.
  cliquer("Command7");
  cliquer("Command7");
  EXPECT_NE(textes_des_labels(f->loaded_window(Vue::Annee)), annee_avant);
}

}  // namespace
}  // namespace shell
