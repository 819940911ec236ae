// The installed printers come from a module loaded on first use: the windowed program itself
// must not bring Qt's print support or libcups with it, and without the module it still
// prints into a PDF file and says plainly that a printer cannot be used.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/support/process_run_qt.h"

namespace {

using test_support::ProcessRun;
using test_support::run_process;

std::string needed(const QString& fichier) {
  const ProcessRun r = test_support::linked_libraries(fichier);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

TEST(ModuleImprimantes, SeulLeModuleChargeLImpressionDeQtEtCups) {
  const std::string programme = needed(ZELTO_WINDOW);
  ASSERT_NE(programme.find("libQt6Widgets"), std::string::npos) << programme;
  EXPECT_EQ(programme.find("libQt6PrintSupport"), std::string::npos) << programme;
  EXPECT_EQ(programme.find("libcups"), std::string::npos) << programme;

  const std::string module = needed(ZELTO_PRINTERS_MODULE);
  EXPECT_NE(module.find("libQt6PrintSupport"), std::string::npos) << module;
  EXPECT_NE(module.find("libcups"), std::string::npos) << module;
}

TEST(ModuleImprimantes, SansLeModuleLePdfSImprimeEtUneImprimanteEstRefusee) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString seul = dossier.filePath("zelto-window");  // no modules/ beside it
  ASSERT_TRUE(QFile::copy(ZELTO_WINDOW, seul));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("HOME", dossier.path());
  const QStringList personne = {"--first-name", "Marie", "--surname", "Dupont", "--day",  "12",
                                "--month",      "7",     "--year",    "1975",   "--view", "caractere"};

  const QString pdf = dossier.filePath("caractere.pdf");
  const ProcessRun dans_un_pdf = run_process(seul, QStringList{"print", "--pdf", pdf} + personne, env);
  EXPECT_EQ(dans_un_pdf.status, 0) << dans_un_pdf.err;
  EXPECT_GT(QFile(pdf).size(), 0);

  const ProcessRun sur_une_imprimante =
      run_process(seul, QStringList{"print", "--printer", "Bureau"} + personne, env);
  EXPECT_EQ(sur_une_imprimante.status, 1);
  EXPECT_NE(sur_une_imprimante.err.find("L'imprimante « Bureau » n'est pas installée."), std::string::npos)
      << sur_une_imprimante.err;
}

}  // namespace
