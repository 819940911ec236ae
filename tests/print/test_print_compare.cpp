// `zelto print --compare`: two to six people of a file side by side on A4 landscape pages,
// the title line and the header row on every page; and what it refuses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <sstream>

#include "cli/exit_status.h"
#include "commande_print.h"
#include "imprimantes_factices.h"
#include "pdf_lu.h"
#include "shell/f_comparaison.h"
#include "shell/f_mdi.h"
#include "shell/print_command.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/printing.h"
#include "ui/recording_messages.h"
#include "views/comparaison/comparaison.h"

namespace {

using test_impression::lire_pdf;

using test_impression::Sortie;

// One person per line, quoted and comma-separated as surname, first name, day, month, year, each
// line ending in CRLF. Dupont and Martin differ only by surname, so every row that depends on the
// birth date is the same for both.
constexpr const char* kDupont = "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n";
constexpr const char* kMartin = "\"Martin\",\"Marie\",\"12\",\"7\",\"1975\"\r\n";
constexpr const char* kDurand = "\"Durand\",\"Paul\",\"3\",\"11\",\"1980\"\r\n";
// The header of each person: first name, surname and the date with day and month padded to two
// digits, as in 3 → "03".
const QStringList kEntetes = {"Marie Dupont 12/07/1975", "Marie Martin 12/07/1975", "Paul Durand 03/11/1980"};

// Each test gets a temporary folder for its people files and PDFs, and fake printers with "Bureau"
// as the default; TearDown drops any job left open so it cannot reach the next test.
class PrintCompare : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dossier.isValid()); }
  void TearDown() override { ui::abandon_document(); }

  // The bytes are written as they are, so the quotes and CRLF stay. A failed open is only an
  // EXPECT, so the test goes on and returns the path anyway.
  std::string fichier(const char* nom, const std::string& contenu) const {
    const QString chemin = dossier.filePath(nom);
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu.data(), static_cast<qint64>(contenu.size()));
    return chemin.toStdString();
  }
  std::string chemin(const char* nom) const { return dossier.filePath(nom).toStdString(); }
  Sortie lancer(const std::vector<std::string>& args) { return test_impression::lancer_print(args); }

  test_impression::FakePrinters imprimantes{{"Bureau", "Atelier"}, "Bureau"};
  QTemporaryDir dossier;
};

TEST_F(PrintCompare, ThreePeopleTitleAndHeaderOnEveryPage) {
  const std::string gens = fichier("trois.txt", std::string(kDupont) + kMartin + kDurand);
  // No `--view` is given; `--compare` alone chooses what prints, and `--today` fixes the day the
  // comparison is made on.
  const Sortie s =
      lancer({"--compare", "--people", gens, "--today", "2026-12-13", "--pdf", chemin("trois.pdf")});
  ASSERT_EQ(s.statut, cli::kExitOk) << s.err;
  EXPECT_EQ(s.err, "");

  const auto lu = lire_pdf(QString::fromStdString(chemin("trois.pdf")));
  ASSERT_TRUE(lu.erreur.isEmpty()) << lu.erreur.toStdString();
  // Every row of the library on paper: more than one page, each A4 landscape.
  ASSERT_GE(lu.nombre_pages(), 2);
  for (int p = 0; p < lu.nombre_pages(); ++p) {
    SCOPED_TRACE(p);
    // Landscape: the long side of A4 is the width.
    EXPECT_NEAR(lu.pages[static_cast<std::size_t>(p)].width(), test_impression::kA4Long, 1.0);
    EXPECT_NEAR(lu.pages[static_cast<std::size_t>(p)].height(), test_impression::kA4Court, 1.0);
    const QString texte = lu.texte_page(p);
    EXPECT_TRUE(texte.startsWith("Zelto Pro - Comparaison")) << texte.left(80).toStdString();
    for (const QString& entete : kEntetes) EXPECT_TRUE(texte.contains(entete)) << entete.toStdString();
  }
  // The first and the last row of the library, each once.
  const QString tout =
      QString::fromStdString(test_impression::texte_lu(QString::fromStdString(chemin("trois.pdf"))));
  const auto rangees = comparaison::rows();
  for (const auto& r : {rangees.front(), rangees.back()}) {
    const QString nom = QString::fromUtf8(r.name.data(), static_cast<qsizetype>(r.name.size()));
    // A row name is counted whether it ends its line or is followed by a space, so a total of
    // exactly 1 means the row printed once: not lost, and not repeated on a later page.
    EXPECT_EQ(tout.count(nom + "\n") + tout.count(nom + " "), 1) << nom.toStdString();
  }
}

TEST_F(PrintCompare, OnAnInstalledPrinterTitledComparaison) {
  const std::string gens = fichier("deux.txt", std::string(kDupont) + kMartin);
  const Sortie s = lancer({"--compare", "--people", gens, "--printer", "Atelier"});
  ASSERT_EQ(s.statut, cli::kExitOk) << s.err;
  ASSERT_EQ(imprimantes.envois.size(), 1u);
  EXPECT_EQ(imprimantes.envois[0].imprimante, "Atelier");
  // The job title names the comparison, not the person shown in the main window.
  EXPECT_EQ(imprimantes.envois[0].title, "Zelto Pro - Comparaison");
}

TEST_F(PrintCompare, RefusalsAndTheirStatuses) {
  const std::string deux = fichier("deux.txt", std::string(kDupont) + kMartin);
  const std::string un = fichier("un.txt", kDupont);
  std::string sept_lignes;
  // Seven copies of the same line still count as seven people.
  for (int i = 0; i < 7; ++i) sept_lignes += kDupont;
  const std::string sept = fichier("sept.txt", sept_lignes);
  const std::string abimee = fichier("abimee.txt", std::string(kDupont) + "Dupont;Marie\r\n" + kMartin);
  const std::string refusee =
      fichier("refusee.txt", std::string(kDupont) + "\"Martin\",\"Marie\",\"32\",\"7\",\"1975\"\r\n");
  const std::string pdf = chemin("x.pdf");
  struct Cas {
    const char* nom;
    std::vector<std::string> args;
    int statut;
    std::string debut_message;
  };
  // Statuses by kind: wrong options and head counts give `kExitUsage`, a line that is no person or
  // fails the checks gives `kExitCheck`, a missing file `kExitFile`, and an uninstalled printer
  // `kExitPrint`.
  const Cas cas[] = {
      {"without --people",
       {"--compare", "--pdf", pdf},
       cli::kExitUsage,
       "zelto print : --compare demande --people"},
      {"one person",
       {"--compare", "--people", un, "--pdf", pdf},
       cli::kExitUsage,
       "zelto print : --compare compare de 2 à 6 personnes ; le fichier en a 1"},
      {"seven people",
       {"--compare", "--people", sept, "--pdf", pdf},
       cli::kExitUsage,
       "zelto print : --compare compare de 2 à 6 personnes ; le fichier en a 7"},
      {"a person option besides",
       {"--compare", "--people", deux, "--day", "3", "--pdf", pdf},
       cli::kExitUsage,
       "zelto print : --compare ne prend que --people"},
      {"no output", {"--compare", "--people", deux}, cli::kExitUsage, "zelto print : choisissez --pdf"},
      {"a damaged line",
       {"--compare", "--people", abimee, "--pdf", pdf},
       cli::kExitCheck,
       "zelto print : ligne 2 : Cette ligne n'est pas une personne"},
      {"a person the checks refuse",
       {"--compare", "--people", refusee, "--pdf", pdf},
       cli::kExitCheck,
       "zelto print : ligne 2 : Jour incorrect"},
      {"a missing file",
       {"--compare", "--people", chemin("absent.txt"), "--pdf", pdf},
       cli::kExitFile,
       "zelto print : le fichier « " + chemin("absent.txt") + " » n'existe pas"},
      {"a printer not installed",
       {"--compare", "--people", deux, "--printer", "Salle 2"},
       cli::kExitPrint,
       "L'imprimante « Salle 2 » n'est pas installée."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Sortie s = lancer(c.args);
    EXPECT_EQ(s.statut, c.statut) << s.err;
    // Only the start of the message is compared, so the rest of a longer message is free.
    EXPECT_EQ(s.err.substr(0, c.debut_message.size()), c.debut_message);
    EXPECT_EQ(s.out, "");
  }
  // No refusal leaves a PDF behind or sends a job to a printer.
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pdf)));
  EXPECT_TRUE(imprimantes.envois.empty());
}

// "Imprimer…" in the window prints what it shows: with "Différences seulement", the rows
// that differ only, on the printer chosen in its dialog ("Fichier PDF" here).
TEST_F(PrintCompare, TheWindowPrintsWhatItShows) {
  // A fixed clock, so the comparison does not depend on the real date.
  ui::FixedClock horloge({2026, 12, 13});
  ui::RecordingMessages messages;
  test_impression::ChoixFactice choix;
  shell::FMdi f(shell::program_windows(), people::DataFolder{});
  const char* textes[] = {"Marie", "Dupont", "12", "7", "1975"};
  for (int i = 0; i < 5; ++i) f.boite(static_cast<zelto::Champ>(i))->setText(textes[i]);
  f.basculer_comparaison();
  shell::FComparaison* c = f.comparaison();
  ASSERT_NE(c, nullptr);
  zelto::PersonInput martin = f.input();
  martin.nom = U"Martin";
  // Martin is a copy of the main window's input with only the surname changed.
  ASSERT_TRUE(c->ajouter(martin, c));

  int pages_toutes = 0;
  // `false` runs first, so `pages_toutes` holds the full page count before the differences-only
  // run is compared with it.
  for (const bool seulement : {false, true}) {
    SCOPED_TRACE(seulement);
    ui::control<QCheckBox>(c, "Differences")->setChecked(seulement);
    const std::string sortie = chemin(seulement ? "differences.pdf" : "tout.pdf");
    // The fake chooser answers with this path, where the "Fichier PDF" entry writes the job.
    choix.reponse = QString::fromStdString(sortie);
    ui::control<QPushButton>(c, "Imprimer")->click();
    auto* dialogue = c->findChild<QDialog*>("f_imprimer_comparaison");
    ASSERT_NE(dialogue, nullptr);
    auto* liste = ui::control<QComboBox>(dialogue, "cboPrinterList");
    liste->setCurrentIndex(liste->findText(ui::kFichierPdf));
    ui::control<QPushButton>(dialogue, "OKButton")->click();
    // Flushing the deferred deletions removes this dialog, so the next pass cannot find the old
    // one by name.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();

    const auto lu = lire_pdf(QString::fromStdString(sortie));
    ASSERT_TRUE(lu.erreur.isEmpty()) << lu.erreur.toStdString();
    const QString texte = lu.texte_page(0);
    EXPECT_TRUE(texte.startsWith("Zelto Pro - Comparaison"));
    EXPECT_TRUE(texte.contains("Marie Martin 12/07/1975"));
    // The birth day is the same for both: shown and printed with every row only.
    EXPECT_EQ(QString::fromStdString(test_impression::texte_lu(QString::fromStdString(sortie)))
                  .contains("Jour de naissance"),
              !seulement);
    if (seulement)
      EXPECT_LT(lu.nombre_pages(), pages_toutes);
    else
      pages_toutes = lu.nombre_pages();
  }
  // Printing to "Fichier PDF" writes a file and sends nothing to the fake printers.
  EXPECT_EQ(imprimantes.envois.size(), 0u);
}

}  // namespace
