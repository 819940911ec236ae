// `zelto print`: its options, its exit statuses and messages, and the job it prints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <sstream>

#include "cli/person_options.h"
#include "imprimantes_factices.h"
#include "pdf_lu.h"
#include "shell/print_command.h"
#include "ui/printing.h"

namespace {

using test_impression::lire_pdf;

struct Sortie {
  int statut;
  std::string out;
  std::string err;
};

class PrintCommand : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dossier.isValid()); }
  void TearDown() override { ui::abandon_document(); }

  Sortie lancer(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int statut = shell::run_print(args, out, err);
    return {statut, out.str(), err.str()};
  }
  // Marie Dupont, born 12 July 1975, on 13 December 2026, plus `autres`.
  std::vector<std::string> marie(std::vector<std::string> autres) const {
    std::vector<std::string> a = {"--first-name", "Marie", "--surname", "Dupont", "--day",   "12",
                                  "--month",      "7",     "--year",    "1975",   "--today", "2026-12-13"};
    a.insert(a.end(), autres.begin(), autres.end());
    return a;
  }
  std::string pdf(const char* nom) const { return dossier.filePath(nom).toStdString(); }
  QStringList titres(const std::string& fichier) const {
    const auto lu = lire_pdf(QString::fromStdString(fichier));
    QStringList t;
    for (int p = 0; p < lu.nombre_pages(); ++p) {
      const QString texte = lu.texte_page(p);
      if (texte.contains("Zelto Pro - Caractère - Marie Dupont")) t << "caractere";
      if (texte.contains("Zelto Pro - Plan de vie - Marie Dupont")) t << "plan";
      if (texte.contains("Zelto Pro - Année - Marie Dupont")) t << "annee";
      if (texte.contains("Marie Dupont : Tracé de vie")) t << "trace";
    }
    return t;
  }

  test_impression::FakePrinters imprimantes{{"Bureau", "Atelier"}, "Bureau"};
  QTemporaryDir dossier;
};

TEST_F(PrintCommand, AllFourWindowsInOneJobInThePrintDialogsOrder) {
  const Sortie s = lancer(marie({"--pdf", pdf("tout.pdf")}));
  EXPECT_EQ(s.statut, 0) << s.err;
  EXPECT_EQ(s.err, "");
  // The life trace's report takes two pages.
  EXPECT_EQ(titres(pdf("tout.pdf")), QStringList({"caractere", "plan", "annee", "trace"}));
  EXPECT_EQ(lire_pdf(QString::fromStdString(pdf("tout.pdf"))).nombre_pages(), 5);
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "nothing left behind";
}

TEST_F(PrintCommand, ViewsChoseWhatPrints) {
  struct Cas {
    const char* vues;
    QStringList pages;
  };
  const Cas cas[] = {
      {"plan,caractere", {"caractere", "plan"}},
      {"annee", {"annee"}},
      {"trace,annee", {"annee", "trace"}},
      {"all", {"caractere", "plan", "annee", "trace"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.vues);
    const Sortie s = lancer(marie({"--view", c.vues, "--pdf", pdf("vues.pdf")}));
    ASSERT_EQ(s.statut, 0) << s.err;
    EXPECT_EQ(titres(pdf("vues.pdf")), c.pages);
  }
}

TEST_F(PrintCommand, TheYearsShownCanBeChosen) {
  const Sortie s = lancer(marie(
      {"--view", "plan,annee", "--first-year", "2000", "--shown-year", "2030", "--pdf", pdf("annees.pdf")}));
  ASSERT_EQ(s.statut, 0) << s.err;
  const auto lu = lire_pdf(QString::fromStdString(pdf("annees.pdf")));
  ASSERT_EQ(lu.nombre_pages(), 2);
  for (int a = 2000; a <= 2008; ++a) EXPECT_EQ(lu.trouver(0, QString::number(a)).size(), 1u) << a;
  EXPECT_TRUE(lu.trouver(0, "2009").empty());
  EXPECT_EQ(lu.trouver(1, "2030").size(), 1u);
  EXPECT_EQ(lu.trouver(1, "2031").size(), 1u);
}

TEST_F(PrintCommand, OnAnInstalledPrinter) {
  const Sortie s = lancer(marie({"--view", "caractere", "--printer", "Atelier"}));
  ASSERT_EQ(s.statut, 0) << s.err;
  ASSERT_EQ(imprimantes.envois.size(), 1u);
  EXPECT_EQ(imprimantes.envois[0].imprimante, "Atelier");
  EXPECT_EQ(imprimantes.envois[0].title, "Zelto - Marie Dupont");
  EXPECT_EQ(titres(imprimantes.envois[0].fichier.toStdString()), QStringList({"caractere"}));
}

TEST_F(PrintCommand, ExitStatusesAndMessages) {
  imprimantes.refusees = {"Atelier"};
  const std::string absent = pdf("absent/x.pdf");
  struct Cas {
    const char* nom;
    std::vector<std::string> args;
    int statut;
    std::string debut_message;
  };
  const Cas cas[] = {
      {"neither --pdf nor --printer", marie({}), 64,
       "zelto print : choisissez --pdf FICHIER ou --printer NOM\n"},
      {"both", marie({"--pdf", pdf("a.pdf"), "--printer", "Bureau"}), 64, "zelto print : choisissez"},
      {"an empty file name", marie({"--pdf", ""}), 64, "zelto print : choisissez"},
      {"an unknown view", marie({"--view", "caractere,tarot", "--pdf", pdf("a.pdf")}), 64,
       "zelto print : vue inconnue : tarot"},
      {"an unknown option", marie({"--copies", "2", "--pdf", pdf("a.pdf")}), 64,
       "zelto print : option inconnue"},
      {"a blank box",
       {"--first-name", "Marie", "--day", "12", "--month", "7", "--year", "1975", "--pdf", pdf("a.pdf")},
       2,
       zelto::kMessageIncomplet},
      {"a wrong day",
       {"--first-name", "Marie", "--surname", "Dupont", "--day", "32", "--month", "7", "--year", "1975",
        "--pdf", pdf("a.pdf")},
       2,
       "Jour incorrect\n"},
      {"a printer not installed", marie({"--printer", "Salle 2"}), 1,
       "L'imprimante « Salle 2 » n'est pas installée.\n"},
      {"the PDF entry is no printer", marie({"--printer", "Fichier PDF"}), 1,
       "L'imprimante « Fichier PDF » n'est pas installée.\n"},
      {"a printer that refuses", marie({"--view", "annee", "--printer", "Atelier"}), 1,
       "L'imprimante « Atelier » refuse.\n"},
      {"a file that cannot be written", marie({"--view", "annee", "--pdf", absent}), 1,
       "Le fichier « " + absent + " » ne peut pas être écrit : "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Sortie s = lancer(c.args);
    EXPECT_EQ(s.statut, c.statut) << s.err;
    EXPECT_EQ(s.err.substr(0, c.debut_message.size()), c.debut_message);
    EXPECT_EQ(s.out, "");
  }
  EXPECT_FALSE(QFileInfo::exists(dossier.filePath("a.pdf")));
  EXPECT_TRUE(imprimantes.envois.empty());
  EXPECT_EQ(ui::current_printer(), "Bureau");
}

}  // namespace

namespace {

// The text of the whole job, as a PDF reader extracts it, for three people against the text
// recorded from an earlier build: the four windows print the same captions and values.
TEST_F(PrintCommand, TheJobsTextIsAsRecorded) {
  struct Cas {
    const char* fixture;
    std::vector<std::string> personne;
  };
  const Cas cas[] = {
      {"marie_dupont.txt",
       {"--first-name", "Marie", "--surname", "Dupont", "--day", "12", "--month", "7", "--year", "1975"}},
      {"jean-pierre_de_saint-exupery.txt",
       {"--first-name", "Jean-Pierre", "--surname", "de Saint-Exupéry-Montmorency", "--day", "29", "--month",
        "2", "--year", "1980"}},
      {"zoe_oeuf.txt",
       {"--first-name", "Zoë", "--surname", "Œuf", "--day", "31", "--month", "12", "--year", "1999"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fixture);
    std::vector<std::string> args = c.personne;
    for (const char* a : {"--today", "2010-06-01", "--shown-year", "2011", "--first-year", "2008", "--pdf"})
      args.emplace_back(a);
    args.push_back(pdf("job.pdf"));
    const Sortie s = lancer(args);
    ASSERT_EQ(s.statut, 0) << s.err;
    const QByteArray texte =
        QByteArray::fromStdString(test_impression::texte_lu(QString::fromStdString(pdf("job.pdf"))));
    QFile attendu(QStringLiteral(ZELTO_FIXTURES "/print_text/") + c.fixture);
    ASSERT_TRUE(attendu.open(QIODevice::ReadOnly));
    EXPECT_EQ(texte, attendu.readAll());
  }
}

}  // namespace
