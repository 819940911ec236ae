// The print dialog: its controls, what it lists and selects, what "OK" asks of the main
// window and in which order, the printer before and after, and its failures.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "fenetre_essai.h"
#include "hote_factice.h"
#include "imprimantes_factices.h"
#include "pdf_lu.h"
#include "shell/f_imprimer.h"
#include "ui/recording_messages.h"

namespace {

using shell::FImprimer;
using test_impression::ChoixFactice;
using test_impression::FakePrinters;
using test_impression::FenetreEssai;
using test_impression::HoteFactice;
using test_impression::nom_vue;
using views::Vue;

// The fakes are members, so each is installed while the fixture is built and removed when it is
// destroyed, around every test. The fixture's printers are "Bureau" and "Atelier", with "Bureau"
// the default.
class PrintDialog : public ::testing::Test {
 protected:
  // The PDF file tests write into this folder.
  void SetUp() override { ASSERT_TRUE(dossier.isValid()); }
  void TearDown() override {
    delete dialogue;
    ui::abandon_document();
  }

  // Any earlier dialog is deleted first, so a test can open it again. On a null QPointer the
  // delete does nothing.
  FImprimer* ouvrir() {
    delete dialogue;
    dialogue = new FImprimer(hote);
    dialogue->show();
    return dialogue;
  }
  template <typename T = QWidget>
  T* c(const char* nom) const {
    return ui::control<T>(dialogue.data(), nom);
  }
  void cocher(const std::vector<const char*>& cases) {
    for (const char* nom : cases) c<QCheckBox>(nom)->setChecked(true);
  }
  void choisir(const QString& texte) { c<QComboBox>("cboPrinterList")->setEditText(texte); }
  void cliquer(const char* bouton) {
    c<QPushButton>(bouton)->click();
    // Runs the deferred deletions, so a dialog that closed itself is gone and dialogue reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The pages sent to the printer, by the title each one shows.
  QStringList pages_envoyees(std::size_t envoi = 0) const {
    // An envoi that does not exist gives an empty list, so the comparison fails with a readable
    // difference instead of an out-of-range access.
    if (envoi >= imprimantes.envois.size()) return {};
    return titres_des_pages(imprimantes.envois[envoi].fichier);
  }
  static QStringList titres_des_pages(const QString& fichier) {
    const auto pdf = test_impression::lire_pdf(fichier);
    QStringList titres;
    for (int p = 0; p < pdf.nombre_pages(); ++p) {
      const QString texte = pdf.texte_page(p);
      // A page adds every view whose whole title line it contains and adds nothing when it has
      // none, so the list can be shorter than the page count.
      for (views::Vue v : {views::Vue::Caractere, views::Vue::Plan, views::Vue::Trace, views::Vue::Annee})
        if (texte.contains("Zelto Pro - " + nom_vue(v) + " - Marie Dupont")) titres << nom_vue(v);
    }
    return titres;
  }

  FakePrinters imprimantes{{"Bureau", "Atelier"}, "Bureau"};
  ui::RecordingMessages messages;
  ChoixFactice choix;
  HoteFactice hote;
  QPointer<FImprimer> dialogue;
  QTemporaryDir dossier;
};

// --- Its controls -----------------------------------------------------------------------------

TEST_F(PrintDialog, ControlsArePlacedAsDesigned) {
  ouvrir();
  EXPECT_EQ(dialogue->windowTitle(), "Imprimer");
  EXPECT_EQ(dialogue->objectName(), "f_imprimer");
  EXPECT_FALSE(dialogue->isModal());
  // 6795 x 3210 twips at 15 twips a pixel.
  EXPECT_EQ(dialogue->size(), QSize(453, 214));
  EXPECT_EQ(ui::back_color(dialogue), QColor(255, 255, 128));
  struct Cas {
    const char* nom;
    const char* classe;
    const char* conteneur;
    QRect pixels;  // the twips of the design divided by 15
    const char* texte;
  };
  // Each rectangle is the design in twips divided by 15: the OK button's left edge at 264 pixels
  // is 3960 twips.
  const Cas cas[] = {
      {"OKButton", "QPushButton", "f_imprimer", {264, 176, 81, 25}, "OK"},
      {"CancelButton", "QPushButton", "f_imprimer", {360, 176, 81, 25}, "Annuler"},
      {"Frame1", "QGroupBox", "f_imprimer", {160, 8, 281, 153}, "Choisir une imprimante :"},
      {"cboPrinterList", "QComboBox", "Frame1", {8, 24, 265, 21}, nullptr},
      {"Frame2", "QGroupBox", "f_imprimer", {8, 8, 145, 153}, "Pages à imprimer :"},
      {"Check1", "QCheckBox", "Frame2", {16, 24, 105, 25}, "Caractère"},
      {"Check2", "QCheckBox", "Frame2", {16, 56, 105, 25}, "Plan de vie"},
      {"Check3", "QCheckBox", "Frame2", {16, 120, 105, 25}, "Année"},
      {"Check4", "QCheckBox", "f_imprimer", {24, 96, 121, 25}, "Tracé de vie"},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    QWidget* w = c(x.nom);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), x.classe);
    EXPECT_EQ(w->parentWidget()->objectName(), x.conteneur);
    EXPECT_EQ(w->geometry(), x.pixels);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_EQ(b->text(), x.texte);
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      EXPECT_EQ(g->title(), x.texte);
    }
    // The frames and the boxes are checked for the pale yellow; the buttons and the list are not.
    if (qobject_cast<QGroupBox*>(w) || qobject_cast<QCheckBox*>(w)) {
      EXPECT_EQ(ui::back_color(w), QColor(255, 255, 128));
    }
  }
  EXPECT_TRUE(c<QComboBox>("cboPrinterList")->isEditable());
  // On screen the frames and the boxes show the dialog's pale yellow, not a shade of grey.
  const QImage vue = dialogue->grab().toImage();
  // Maps a point given in a control's own coordinates onto the grabbed image of the dialog.
  const auto point = [&](const char* nom, QPoint p) {
    return vue.pixelColor(c(nom)->mapTo(dialogue.data(), p));
  };
  // Each point lies inside its frame but away from the boxes, for Frame2 near its lower right
  // corner.
  EXPECT_EQ(point("Frame2", {130, 140}), QColor(255, 255, 128));
  EXPECT_EQ(point("Frame1", {200, 140}), QColor(255, 255, 128));
  for (const char* boite : {"Check1", "Check2", "Check3", "Check4"})
    EXPECT_EQ(point(boite, {100, 3}), QColor(255, 255, 128)) << boite;
  // "Tracé de vie" lies on the dialog over the frame, so it must be drawn above it.
  const auto enfants = dialogue->children();
  // Children later in the list are drawn above earlier siblings, so the box must come after the
  // frame.
  EXPECT_GT(enfants.indexOf(c("Check4")), enfants.indexOf(c("Frame2")));
}

TEST_F(PrintDialog, TabGoesFromOkToTheBoxes) {
  ouvrir();
  QStringList ordre;
  QWidget* w = c("OKButton");
  // The 200 steps stop the walk if the chain never returns. Eight names are enough to show the
  // chain going back from the last box to OK.
  for (int i = 0; i < 200 && ordre.size() < 8; ++i, w = w->nextInFocusChain()) {
    // Widgets that take no Tab focus, and widgets of other windows in the chain, are skipped.
    if (!(w->focusPolicy() & Qt::TabFocus) || w->window() != dialogue) continue;
    // The list takes the focus through its edit line.
    QWidget* controle = qobject_cast<QLineEdit*>(w) ? w->parentWidget() : w;
    // A name is added only when it differs from the last one, since the list and its edit line
    // both appear in the chain.
    if (ordre.isEmpty() || ordre.back() != controle->objectName()) ordre << controle->objectName();
  }
  EXPECT_EQ(ordre, QStringList({"OKButton", "CancelButton", "cboPrinterList", "Check1", "Check2", "Check3",
                                "Check4", "OKButton"}));
}

TEST_F(PrintDialog, ListsThePrintersAndSelectsTheCurrentOne) {
  struct Cas {
    const char* nom;
    QStringList installees;
    QString defaut;
    QStringList liste;
    int selection;
    QString texte;
  };
  // "no default" shows "Fichier PDF" at index 1. With equal names the selection is index 2, the
  // last entry that matches the default.
  const Cas cas[] = {
      {"the default selected",
       {"Bureau", "Atelier"},
       "Atelier",
       {"Bureau", "Atelier", "Fichier PDF"},
       1,
       "Atelier"},
      {"no default", {"Bureau"}, "", {"Bureau", "Fichier PDF"}, 1, "Fichier PDF"},
      {"no printer", {}, "", {"Fichier PDF"}, 0, "Fichier PDF"},
      {"the last of equal names",
       {"Bureau", "Atelier", "Bureau"},
       "Bureau",
       {"Bureau", "Atelier", "Bureau", "Fichier PDF"},
       2,
       "Bureau"},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    // These printers replace the fixture's for this case only, and the dialog opened next reads
    // them.
    FakePrinters installees{x.installees, x.defaut};
    ouvrir();
    auto* liste = c<QComboBox>("cboPrinterList");
    QStringList noms;
    for (int i = 0; i < liste->count(); ++i) noms << liste->itemText(i);
    EXPECT_EQ(noms, x.liste);
    EXPECT_EQ(liste->currentIndex(), x.selection);
    EXPECT_EQ(liste->currentText(), x.texte);
    // The PDF file shown for want of a printer is no printer to go back to.
    EXPECT_EQ(dialogue->imprimante_depart(), x.defaut.isEmpty() ? QString() : x.texte);
    // The dialog is deleted before this case's printers go away at the end of the loop pass.
    delete dialogue;
  }
}

TEST_F(PrintDialog, ThePdfFileStaysSelectedWhenItIsCurrent) {
  // With "Bureau" and "Atelier" installed, index 2 is the PDF file entry.
  ASSERT_TRUE(ui::select_printer(ui::kFichierPdf));
  ouvrir();
  EXPECT_EQ(c<QComboBox>("cboPrinterList")->currentIndex(), 2);
  EXPECT_EQ(dialogue->imprimante_depart(), "Fichier PDF");
}

TEST_F(PrintDialog, BoxesAreUntickedAtEachOpeningAndCancelChangesNothing) {
  ouvrir();
  for (const char* nom : {"Check1", "Check2", "Check3", "Check4"})
    EXPECT_FALSE(c<QCheckBox>(nom)->isChecked());
  cocher({"Check1", "Check2", "Check3", "Check4"});
  choisir("Atelier");
  cliquer("CancelButton");
  EXPECT_TRUE(dialogue.isNull());  // closed and gone
  // Nothing was asked of the main window.
  EXPECT_TRUE(hote.journal.isEmpty());
  EXPECT_EQ(ui::current_printer(), "Bureau");
  ouvrir();
  for (const char* nom : {"Check1", "Check2", "Check3", "Check4"})
    EXPECT_FALSE(c<QCheckBox>(nom)->isChecked());
  dialogue->reject();  // Escape, or the close box
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialogue.isNull());
  // No job was sent by either way of closing.
  EXPECT_TRUE(imprimantes.envois.empty());
}

// --- "OK" -------------------------------------------------------------------------------------

TEST_F(PrintDialog, OkPrintsTheTickedWindowsAsTheMainWindowShowsThem) {
  struct Cas {
    const char* nom;
    std::vector<const char*> cases;
    std::vector<views::Vue> deja_ouvertes;
    QStringList journal;
    QStringList pages;
  };
  // A closed chart is shown with its menu entry ticked and stays open; any other closed view is
  // shown without the tick and hidden after it prints. An already open view is only printed. Pages
  // always follow chart, plan, year, trace, whatever order the boxes were ticked in.
  const Cas cas[] = {
      {"nothing ticked", {}, {}, {}, {}},
      {"the chart, closed: it stays open",
       {"Check1"},
       {},
       {"montrer Caractère et cocher", "imprimer Caractère"},
       {"Caractère"}},
      {"the chart, open", {"Check1"}, {views::Vue::Caractere}, {"imprimer Caractère"}, {"Caractère"}},
      {"the life plan, closed: shown only while it prints",
       {"Check2"},
       {},
       {"montrer Plan de vie", "imprimer Plan de vie", "cacher Plan de vie"},
       {"Plan de vie"}},
      {"the life plan, open", {"Check2"}, {views::Vue::Plan}, {"imprimer Plan de vie"}, {"Plan de vie"}},
      {"all four, in the order chart, plan, year, trace",
       {"Check4", "Check3", "Check2", "Check1"},
       {views::Vue::Annee},
       {"montrer Caractère et cocher", "imprimer Caractère", "montrer Plan de vie", "imprimer Plan de vie",
        "cacher Plan de vie", "imprimer Année", "montrer Tracé de vie", "imprimer Tracé de vie",
        "cacher Tracé de vie"},
       {"Caractère", "Plan de vie", "Année", "Tracé de vie"}},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    // The fixture is shared by every case of the loop, so the host and the sent jobs are reset for
    // each one.
    hote.journal.clear();
    hote.ouvertes.clear();
    hote.cochees.clear();
    imprimantes.envois.clear();
    // Views are opened directly on the fake host, so nothing goes into the journal.
    for (views::Vue v : x.deja_ouvertes) {
      hote.ouvertes[v] = true;
      hote.fenetres[v]->show();
    }
    ouvrir();
    cocher(x.cases);
    cliquer("OKButton");
    EXPECT_TRUE(dialogue.isNull());
    EXPECT_EQ(hote.journal, x.journal);
    if (x.pages.isEmpty()) {
      EXPECT_TRUE(imprimantes.envois.empty()) << "no document is ended when nothing printed";
    } else {
      ASSERT_EQ(imprimantes.envois.size(), 1u) << "one print job";
      EXPECT_EQ(pages_envoyees(), x.pages);
      EXPECT_EQ(imprimantes.envois[0].imprimante, "Bureau");
      EXPECT_EQ(imprimantes.envois[0].title, "Zelto - Marie Dupont");
    }
    // Windows opened for printing only are hidden again and their menu entry not ticked.
    for (views::Vue v : {views::Vue::Plan, views::Vue::Trace, views::Vue::Annee}) {
      const bool avant =
          std::find(x.deja_ouvertes.begin(), x.deja_ouvertes.end(), v) != x.deja_ouvertes.end();
      EXPECT_EQ(hote.is_open(v), avant) << nom_vue(v).toStdString();
      EXPECT_EQ(hote.fenetres[v]->isVisible(), avant) << nom_vue(v).toStdString();
      EXPECT_FALSE(hote.cochees[v]);
    }
    EXPECT_TRUE(messages.shown.empty());
  }
}

TEST_F(PrintDialog, TheChosenPrinterPrintsThenTheStartingOneIsCurrentAgain) {
  struct Cas {
    const char* choisie;
    const char* imprimante;
  };
  const Cas cas[] = {
      {"Atelier", "Atelier"},
      {"Bureau", "Bureau"},
      {"Salle 2", "Bureau"},  // typed by hand and unknown: the current printer prints
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.choisie);
    imprimantes.envois.clear();
    ouvrir();
    cocher({"Check1"});
    choisir(x.choisie);
    cliquer("OKButton");
    ASSERT_EQ(imprimantes.envois.size(), 1u);
    EXPECT_EQ(imprimantes.envois[0].imprimante, x.imprimante);
    // Whatever printed, "Bureau" is current again afterwards.
    EXPECT_EQ(ui::current_printer(), "Bureau");
  }
}

TEST_F(PrintDialog, ThePdfFileAsksForAFileAndWritesTheDocumentThere) {
  const QString fichier = dossier.filePath("Marie.pdf");
  choix.reponse = fichier;
  ouvrir();
  cocher({"Check1", "Check2"});
  choisir("Fichier PDF");
  cliquer("OKButton");
  ASSERT_EQ(choix.proposes.size(), 1u);
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The proposed path is the documents folder joined with the document title and ".pdf".
  EXPECT_EQ(choix.proposes[0], QDir(documents).filePath("Zelto - Marie Dupont.pdf"));
  EXPECT_EQ(titres_des_pages(fichier), QStringList({"Caractère", "Plan de vie"}));
  // Nothing went to a printer.
  EXPECT_TRUE(imprimantes.envois.empty());
  EXPECT_EQ(ui::current_printer(), "Bureau");
  EXPECT_TRUE(dialogue.isNull());
}

TEST_F(PrintDialog, GivingUpTheFileLeavesTheDialogOpenAndNothingDone) {
  // An empty answer stands for the user giving up in the chooser.
  choix.reponse.reset();
  ouvrir();
  cocher({"Check2"});
  choisir("Fichier PDF");
  cliquer("OKButton");
  EXPECT_EQ(choix.proposes.size(), 1u);
  ASSERT_FALSE(dialogue.isNull());
  // The dialog stays with its boxes ticked, so the user can choose again.
  EXPECT_TRUE(c<QCheckBox>("Check2")->isChecked());
  EXPECT_TRUE(hote.journal.isEmpty());
  EXPECT_EQ(ui::current_printer(), "Bureau");
  // Nothing was asked of the host and no document is left running.
  EXPECT_FALSE(ui::document_running());
}

TEST_F(PrintDialog, NoFileIsAskedWhenNothingIsTicked) {
  ouvrir();
  choisir("Fichier PDF");
  cliquer("OKButton");
  // With nothing ticked, OK closes without asking for a file.
  EXPECT_TRUE(choix.proposes.empty());
  EXPECT_TRUE(dialogue.isNull());
  EXPECT_EQ(ui::current_printer(), "Bureau");
}

// --- Failures ----------------------------------------------------------------------------------

TEST_F(PrintDialog, AFailureIsShownAndNothingIsLeftHalfDone) {
  struct Cas {
    const char* nom;
    const char* imprimante;
    std::optional<views::Vue> fenetre_en_echec;
    QStringList journal;
    QString message;
  };
  // A refusing printer is only met when the document is sent, so all three windows print first. A
  // window that fails stops at once, and the year view is never shown.
  const Cas cas[] = {
      {"the printer refuses the document",
       "Atelier",
       std::nullopt,
       {"montrer Caractère et cocher", "imprimer Caractère", "montrer Plan de vie", "imprimer Plan de vie",
        "cacher Plan de vie", "montrer Année", "imprimer Année", "cacher Année"},
       "L'imprimante « Atelier » refuse."},
      {"the life plan cannot print: the year view is not even tried",
       "Bureau",
       views::Vue::Plan,
       {"montrer Caractère et cocher", "imprimer Caractère", "montrer Plan de vie", "imprimer Plan de vie",
        "cacher Plan de vie"},
       "La fenêtre n'a pas pu s'imprimer."},
  };
  // "Atelier" refuses in both cases; the first case chooses it.
  imprimantes.refusees = {"Atelier"};
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.nom);
    hote.journal.clear();
    hote.ouvertes.clear();
    // The first case has no failing window, the second fails on the life plan.
    hote.echoue = x.fenetre_en_echec;
    messages.shown.clear();
    ouvrir();
    cocher({"Check1", "Check2", "Check3"});
    choisir(x.imprimante);
    cliquer("OKButton");
    EXPECT_EQ(hote.journal, x.journal);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Erreur");
    EXPECT_EQ(messages.shown[0].text, x.message);
    EXPECT_EQ(messages.shown[0].icon, ui::Icon::Exclamation);
    EXPECT_TRUE(imprimantes.envois.empty());
    EXPECT_FALSE(ui::document_running());
    // After a failure the chart stays open and the life plan, opened only to print, is hidden
    // again.
    EXPECT_TRUE(hote.is_open(views::Vue::Caractere));
    EXPECT_FALSE(hote.is_open(views::Vue::Plan));
    EXPECT_FALSE(hote.fenetres[views::Vue::Plan]->isVisible());
    EXPECT_EQ(ui::current_printer(), "Bureau");
    EXPECT_TRUE(dialogue.isNull());
  }
}

TEST_F(PrintDialog, WithoutAnyPrinterOkWritesThePdfFileTheListShows) {
  // With no printer and no default, the list shows only "Fichier PDF", so OK asks for a file.
  FakePrinters aucune{{}, ""};
  const QString fichier = dossier.filePath("Sans imprimante.pdf");
  choix.reponse = fichier;
  ouvrir();
  EXPECT_EQ(c<QComboBox>("cboPrinterList")->currentText(), "Fichier PDF");
  cocher({"Check1"});
  cliquer("OKButton");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(choix.proposes.size(), 1u);
  EXPECT_EQ(titres_des_pages(fichier), QStringList({"Caractère"}));
  EXPECT_TRUE(dialogue.isNull());
}

}  // namespace
