// Printing through a real CUPS scheduler, as the print dialog does it: the queues are the
// installed printers, one "OK" is one job, the job comes out of the Generic PDF driver as
// A4 landscape pages, and a refusing queue is reported. Run by cups_harness.sh, which
// starts the scheduler with two queues that write PDF files; skipped without it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include "hote_factice.h"
#include "imprimantes_factices.h"
#include "pdf_lu.h"
#include "shell/f_imprimer.h"
#include "shell/f_mdi.h"
#include "ui/printing.h"
#include "ui/recording_messages.h"

namespace {

using test_impression::HoteFactice;
using test_impression::lancer;
using test_impression::lire_pdf;
using test_impression::PdfLu;

QString env(const char* nom) { return qEnvironmentVariable(nom); }

// Waits until the queue has no job left and its file is written; false after a minute.
bool attendre_la_file(const QString& file, const QString& sortie) {
  // Polls every 200 ms for at most a minute.
  const QDeadlineTimer limite(60000);
  while (!limite.hasExpired()) {
    int statut = 0;
    const QByteArray en_cours = lancer("lpstat", {"-o", file}, 10000, &statut);
    // Both conditions are required: lpstat -o must succeed and list no job for the queue, and the
    // output file must be non-empty. A failing lpstat counts as not done yet.
    if (statut == 0 && en_cours.trimmed().isEmpty() && QFileInfo(sortie).size() > 0) return true;
    QThread::msleep(200);
  }
  return false;
}

// The page is a sheet of A4, and the title line runs along its long side: the window was
// laid out landscape, whichever way the driver turns the sheet.
void verifier_page_a4_paysage(const PdfLu& pdf, int page, const QString& mot_du_titre) {
  SCOPED_TRACE(testing::Message() << "page " << page + 1);
  const QSizeF taille = pdf.pages.at(page);
  // Sides are compared as the shorter and the longer, so a sheet the driver turned to portrait
  // still passes, within 1.5 points.
  EXPECT_NEAR(std::min(taille.width(), taille.height()), test_impression::kA4Court, 1.5);
  EXPECT_NEAR(std::max(taille.width(), taille.height()), test_impression::kA4Long, 1.5);
  const auto mots = pdf.trouver(page, mot_du_titre);
  // The title word must appear exactly once on the page, or the box below would be ambiguous.
  ASSERT_EQ(mots.size(), 1u) << mot_du_titre.toStdString();
  const QRectF boite = mots[0].boite;
  // A word box wider than tall runs horizontally. On a page 841.89 wide and 595.28 high, a 60 by
  // 12 title box gives true on both sides, so the title runs along the long side.
  EXPECT_EQ(taille.width() > taille.height(), boite.width() > boite.height());
  for (const auto& m : pdf.mots.at(page))
    EXPECT_TRUE(QRectF(QPointF(0, 0), taille).contains(m.boite)) << m.texte.toStdString();
}

class Cups : public ::testing::Test {
 protected:
  void SetUp() override {
    // The harness sets the queue and output variables; without the first one the whole test is
    // skipped.
    if (env("ZELTO_CUPS_QUEUE").isEmpty()) GTEST_SKIP() << "runs under cups_harness.sh";
    file = env("ZELTO_CUPS_QUEUE");
    file2 = env("ZELTO_CUPS_QUEUE2");
    sortie = env("ZELTO_CUPS_OUTPUT");
    sortie2 = env("ZELTO_CUPS_OUTPUT2");
    // The output files are removed so that attendre_la_file and the existence checks see only this
    // test's job.
    QFile::remove(sortie);
    QFile::remove(sortie2);
    // The platform's printers, current printer read afresh.
    ui::replace_printers(nullptr);
  }
  void TearDown() override {
    // dialogue is null when the dialog already deleted itself after OK, so this delete does
    // nothing then.
    delete dialogue;
    ui::abandon_document();
  }

  // "OK" in the print dialog with these boxes ticked and this text in the printer list.
  void imprimer(const std::vector<const char*>& cases, const QString& imprimante = QString()) {
    // The dialog works on the fake host's windows, while the job goes to the real scheduler.
    dialogue = new shell::FImprimer(hote);
    dialogue->show();
    for (const char* nom : cases) ui::control<QCheckBox>(dialogue.data(), nom)->setChecked(true);
    if (!imprimante.isNull())
      ui::control<QComboBox>(dialogue.data(), "cboPrinterList")->setEditText(imprimante);
    ui::control<QPushButton>(dialogue.data(), "OKButton")->click();
    // Runs the deferred deletions, so a dialog that closed itself is destroyed and dialogue reads
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QString file, file2, sortie, sortie2;
  HoteFactice hote;
  ui::RecordingMessages messages;
  QPointer<shell::FImprimer> dialogue;
};

TEST_F(Cups, TheQueuesAreTheInstalledPrinters) {
  // The list also contains "Fichier PDF", after the queues.
  const QStringList liste = ui::printer_list();
  EXPECT_TRUE(liste.contains(file));
  EXPECT_TRUE(liste.contains(file2));
  EXPECT_EQ(liste.back(), "Fichier PDF");
  EXPECT_EQ(ui::current_printer(), file);
  EXPECT_TRUE(ui::select_printer(file2));
  // An unknown name is refused, and the next check shows it left the current printer unchanged.
  EXPECT_FALSE(ui::select_printer(file + "X"));
  EXPECT_EQ(ui::current_printer(), file2);
  EXPECT_TRUE(ui::select_printer(file));
}

TEST_F(Cups, OkPrintsTheTickedWindowsAsOneJobOnTheDefaultQueue) {
  imprimer({"Check1", "Check2", "Check3"});
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
  // The job must reach the first queue's output within the wait limit.
  ASSERT_TRUE(attendre_la_file(file, sortie));
  const PdfLu pdf = lire_pdf(sortie);
  ASSERT_EQ(pdf.erreur, "");
  ASSERT_EQ(pdf.nombre_pages(), 3);
  verifier_page_a4_paysage(pdf, 0, "Caractère");
  verifier_page_a4_paysage(pdf, 1, "Plan");
  verifier_page_a4_paysage(pdf, 2, "Année");
  const QString texte = pdf.texte;
  // The title positions in the text must follow the order chart, plan, year. Because a missing
  // title gives -1, which would pass as "less", the chart title's presence is checked separately
  // below.
  EXPECT_LT(texte.indexOf("Zelto Pro - Caractère - Marie Dupont"),
            texte.indexOf("Zelto Pro - Plan de vie - Marie Dupont"));
  EXPECT_LT(texte.indexOf("Zelto Pro - Plan de vie - Marie Dupont"),
            texte.indexOf("Zelto Pro - Année - Marie Dupont"));
  EXPECT_GE(texte.indexOf("Zelto Pro - Caractère - Marie Dupont"), 0);
  // The second queue received nothing.
  EXPECT_FALSE(QFileInfo::exists(sortie2));
}

TEST_F(Cups, AnotherQueuePrintsThenTheDefaultIsCurrentAgain) {
  imprimer({"Check2"}, file2);
  EXPECT_TRUE(messages.shown.empty());
  // Printing on the second queue leaves the first one current again at once.
  EXPECT_EQ(ui::current_printer(), file);
  ASSERT_TRUE(attendre_la_file(file2, sortie2));
  const PdfLu pdf = lire_pdf(sortie2);
  ASSERT_EQ(pdf.nombre_pages(), 1);
  verifier_page_a4_paysage(pdf, 0, "Plan");
  EXPECT_FALSE(QFileInfo::exists(sortie));
}

TEST_F(Cups, ANameNoQueueHasPrintsOnTheCurrentPrinter) {
  // The typed name matches no queue, so the first queue, which is current, prints.
  imprimer({"Check4"}, "ImprimanteQuiNExistePas");
  ASSERT_TRUE(attendre_la_file(file, sortie));
  EXPECT_EQ(lire_pdf(sortie).nombre_pages(), 1);
  EXPECT_FALSE(QFileInfo::exists(sortie2));
}

TEST_F(Cups, AQueueThatRejectsJobsIsReported) {
  int statut = -1;
  // The queue must really reject jobs before the dialog prints, or the test proves nothing.
  lancer("cupsreject", {file2}, 30000, &statut);
  ASSERT_EQ(statut, 0);
  imprimer({"Check1"}, file2);
  // The queue accepts jobs again before any assertion, so a failing check cannot leave it
  // rejecting for the next tests.
  lancer("cupsaccept", {file2}, 30000, &statut);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Erreur");
  // Only the fixed beginning is compared; the rest of the message comes from the scheduler.
  EXPECT_TRUE(messages.shown[0].text.startsWith(
      QStringLiteral("L'imprimante « %1 » a refusé le document : ").arg(file2)))
      << messages.shown[0].text.toStdString();
  EXPECT_EQ(ui::current_printer(), file);
  EXPECT_FALSE(QFileInfo::exists(sortie2));
}

TEST_F(Cups, ThePdfFileBesideTheQueues) {
  QTemporaryDir dossier;
  test_impression::ChoixFactice choix;
  choix.reponse = dossier.filePath("Marie Dupont.pdf");
  // "Fichier PDF" asks the fake chooser for a path and writes there directly, so there is no queue
  // to wait for.
  imprimer({"Check1", "Check4"}, "Fichier PDF");
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(ui::current_printer(), file);
  const PdfLu pdf = lire_pdf(*choix.reponse);
  ASSERT_EQ(pdf.nombre_pages(), 2);
  // Here width must be the long side, since no driver has turned the sheet.
  for (const QSizeF& page : pdf.pages) {
    EXPECT_NEAR(page.width(), test_impression::kA4Long, 1.0);
    EXPECT_NEAR(page.height(), test_impression::kA4Court, 1.0);
  }
  EXPECT_TRUE(pdf.texte.contains("Zelto Pro - Caractère - Marie Dupont"));
}

TEST_F(Cups, TheMainWindowPrintsItsFourWindowsAsOneJob) {
  // A real main window with the program's own windows, not the fake host.
  shell::FMdi f(shell::program_windows(), people::DataFolder{});
  f.show();
  const char* textes[] = {"Marie", "Dupont", "12", "7", "1975"};
  // The five texts fill the first five fields, in Champ order.
  for (int i = 0; i < 5; ++i) f.fixer_texte(static_cast<zelto::Champ>(i), textes[i]);
  f.findChild<QAction*>("m_imprimer")->trigger();
  shell::FImprimer* d = f.dialogue_impression();
  ASSERT_NE(d, nullptr);
  // The dialog opened from the menu shows the first queue as current.
  EXPECT_EQ(ui::control<QComboBox>(d, "cboPrinterList")->currentText(), file);
  for (const char* c : {"Check1", "Check2", "Check3", "Check4"})
    ui::control<QCheckBox>(d, c)->setChecked(true);
  ui::control<QPushButton>(d, "OKButton")->click();
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_TRUE(attendre_la_file(file, sortie));
  const PdfLu pdf = lire_pdf(sortie);
  // The chart, the life plan, the year view, then the life trace's report on two pages.
  ASSERT_EQ(pdf.nombre_pages(), 5);
  // The first three pages are found by the word that begins their title line; the report's title
  // starts differently, so page 4 is found by "Tracé".
  for (int page = 0; page < 3; ++page) verifier_page_a4_paysage(pdf, page, "Zelto");
  verifier_page_a4_paysage(pdf, 3, "Tracé");
  EXPECT_TRUE(pdf.texte_page(0).contains("Zelto Pro - Caractère - Marie Dupont"));
  EXPECT_TRUE(pdf.texte_page(1).contains("Zelto Pro - Plan de vie - Marie Dupont"));
  EXPECT_TRUE(pdf.texte_page(2).contains("Zelto Pro - Année - Marie Dupont"));
  EXPECT_TRUE(pdf.texte_page(3).contains("Marie Dupont : Tracé de vie"));
  // The chart stays open after printing, and the life plan, opened only to print, is closed again.
  EXPECT_TRUE(f.is_open(views::Vue::Caractere));
  EXPECT_FALSE(f.is_open(views::Vue::Plan));
}

TEST_F(Cups, ZeltoPrintPrintsOnAQueueWithoutADisplay) {
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  // Both display variables go, so the print command must run with no display at all.
  environnement.remove("QT_QPA_PLATFORM");  // the command needs none
  environnement.remove("DISPLAY");
  QProcess zelto;
  zelto.setProcessEnvironment(environnement);
  zelto.start(ZELTO_PROGRAMME,
              {"print", "--printer", file2, "--first-name", "Hélène", "--surname", "Durand", "--day", "3",
               "--month", "11", "--year", "1982", "--view", "caractere,trace"});
  // A hang fails the test after a minute.
  ASSERT_TRUE(zelto.waitForFinished(60000));
  EXPECT_EQ(zelto.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(zelto.exitCode(), 0) << zelto.readAllStandardError().toStdString();
  ASSERT_TRUE(attendre_la_file(file2, sortie2));
  const PdfLu pdf = lire_pdf(sortie2);
  // Two views give three pages: the chart, then the report on two pages.
  ASSERT_EQ(pdf.nombre_pages(), 3);  // the chart, then the report on two pages
  verifier_page_a4_paysage(pdf, 0, "Caractère");
  EXPECT_TRUE(pdf.texte.contains("Hélène Durand : Tracé de vie"));
}

}  // namespace
