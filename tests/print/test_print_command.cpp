// `zelto print`: its options, its exit statuses and messages, and the job it prints.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "cli/export_command.h"
#include "cli/person_options.h"
#include "commande_print.h"
#include "imprimantes_factices.h"
#include "pdf_lu.h"
#include "shell/print_command.h"
#include "ui/fonts.h"
#include "ui/printing.h"

namespace {

using test_impression::lire_pdf;

using test_impression::Sortie;

class PrintCommand : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dossier.isValid()); }
  void TearDown() override { ui::abandon_document(); }

  Sortie lancer(const std::vector<std::string>& args) { return test_impression::lancer_print(args); }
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

// The usage names every option the command reads, and the command reads every option the
// usage names: each is taken (a wrong value at most), none refused as unknown.
TEST_F(PrintCommand, TheUsageNamesEveryOptionItReads) {
  const Sortie aide = lancer({"--help"});
  ASSERT_EQ(aide.statut, 0);
  const std::set<std::string> lues = {"--pdf",   "--printer", "--first-name", "--surname",    "--day",
                                      "--month", "--year",    "--today",      "--shown-year", "--first-year",
                                      "--view",  "--people",  "--compare",    "--help"};
  std::set<std::string> nommees;
  const QRegularExpression option("--[a-z][a-z-]*");
  for (auto it = option.globalMatch(QString::fromStdString(aide.out)); it.hasNext();)
    nommees.insert(it.next().captured().toStdString());
  EXPECT_EQ(nommees, lues);
  // An option the command does not read is refused by name; one it reads, never.
  EXPECT_NE(lancer({"--copies", "x"}).err.find("option inconnue : --copies"), std::string::npos);
  for (const std::string& o : nommees) {
    const Sortie s = lancer({o, "x"});
    EXPECT_EQ(s.err.find("inconnue : " + o), std::string::npos) << s.err;
  }
}

// The three people of the recorded texts, with the days that fix what they show.
struct Personne {
  const char* fixture;
  std::vector<std::string> args;
};
const Personne kPersonnes[] = {
    {"marie_dupont.txt",
     {"--first-name", "Marie", "--surname", "Dupont", "--day", "12", "--month", "7", "--year", "1975"}},
    {"jean-pierre_de_saint-exupery.txt",
     {"--first-name", "Jean-Pierre", "--surname", "de Saint-Exupéry-Montmorency", "--day", "29", "--month",
      "2", "--year", "1980"}},
    {"zoe_oeuf.txt",
     {"--first-name", "Zoë", "--surname", "Œuf", "--day", "31", "--month", "12", "--year", "1999"}},
};
const std::vector<std::string> kJours = {"--today", "2010-06-01",   "--shown-year",
                                         "2011",    "--first-year", "2008"};

std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The words of a text, each with how many times it is there.
std::map<QString, int> mots_de(const QString& texte) {
  std::map<QString, int> m;
  for (const QString& mot : texte.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) ++m[mot];
  return m;
}
// What `besoin` holds that `page` lacks.
QStringList manquants(const std::map<QString, int>& besoin, const std::map<QString, int>& page) {
  QStringList l;
  for (const auto& [mot, n] : besoin) {
    const auto it = page.find(mot);
    if (const int ecart = n - (it == page.end() ? 0 : it->second); ecart > 0)
      l << QString("%1 x%2").arg(mot).arg(ecart);
  }
  return l;
}

// Each page of the job against the export of the same person and days: a window's page
// shows every word of every caption the export gives for that window, as often; the life
// trace's pages show its report, word for word, under the title line. Independent of
// poppler's layout and of any recording.
TEST_F(PrintCommand, EachPageShowsTheExportsCaptions) {
  for (const Personne& p : kPersonnes) {
    SCOPED_TRACE(p.fixture);
    ASSERT_EQ(lancer(plus(plus(p.args, kJours), {"--pdf", pdf("job.pdf")})).statut, 0);
    std::ostringstream json, err;
    ASSERT_EQ(cli::run_export(plus(p.args, kJours), json, err), 0) << err.str();
    const nlohmann::json exporte = nlohmann::json::parse(json.str());
    const QString qui = QString::fromStdString(exporte["person"]["first_name"].get<std::string>() + " " +
                                               exporte["person"]["surname"].get<std::string>());

    const auto lu = lire_pdf(QString::fromStdString(pdf("job.pdf")));
    ASSERT_EQ(lu.erreur, "");
    const std::pair<const char*, const char*> titres[] = {{"caractere", "Zelto Pro - Caractère - "},
                                                          {"plan", "Zelto Pro - Plan de vie - "},
                                                          {"annee", "Zelto Pro - Année - "}};
    std::vector<std::string> vues;
    std::map<QString, int> trace;
    for (int page = 0; page < lu.nombre_pages(); ++page) {
      std::map<QString, int> mots;
      for (const auto& m : lu.mots[page]) ++mots[m.texte];
      const QString premiere = lu.texte_page(page).trimmed().section('\n', 0, 0).simplified();
      const char* vue = "trace";
      for (const auto& [cle, titre] : titres)
        if (premiere == titre + qui) vue = cle;
      if (vues.empty() || vues.back() != vue) vues.push_back(vue);
      if (std::string(vue) == "trace") {
        for (const auto& [mot, n] : mots) trace[mot] += n;
        continue;
      }
      std::map<QString, int> captions;
      for (const auto& [nom, label] : exporte[vue]["labels"].items())
        for (const auto& [mot, n] : mots_de(QString::fromStdString(label["text"].get<std::string>())))
          captions[mot] += n;
      EXPECT_GT(captions.size(), 10u) << vue;
      EXPECT_EQ(manquants(captions, mots).join(", ").toStdString(), "") << vue << ", page " << page + 1;
    }
    EXPECT_EQ(vues, (std::vector<std::string>{"caractere", "plan", "annee", "trace"}));
    // The trace: its title line once, then the report and nothing else.
    std::map<QString, int> attendu =
        mots_de(QString::fromStdString(exporte["trace"]["report"].get<std::string>()));
    for (const auto& [mot, n] : mots_de(qui + " : Tracé de vie")) attendu[mot] += n;
    EXPECT_EQ(manquants(attendu, trace).join(", ").toStdString(), "");
    EXPECT_EQ(manquants(trace, attendu).join(", ").toStdString(), "");
  }
}

// The design's fonts are drawn with the metric-compatible Liberation families, chosen
// whatever else is installed, and the job embeds those and no other.
TEST_F(PrintCommand, TheDesignsFontsAreTheLiberationFamilies) {
  EXPECT_EQ(QFontInfo(ui::make_font("MS Sans Serif", 8.25)).family(), "Liberation Sans");
  EXPECT_EQ(QFontInfo(ui::make_font("Arial", 12, true)).family(), "Liberation Sans");
  EXPECT_EQ(ui::fixed_family(), "Liberation Mono");
  EXPECT_EQ(QFontInfo(ui::make_font("Courier New", 9)).family(), "Liberation Mono");

  ASSERT_EQ(lancer(plus(plus(kPersonnes[0].args, kJours), {"--pdf", pdf("job.pdf")})).statut, 0);
  const QString fonts = QString::fromUtf8(test_impression::lancer("pdffonts", {dossier.filePath("job.pdf")}));
  QStringList noms;
  // "name type encoding emb sub uni object ID" under two heading lines; a subset's name
  // begins with six letters and "+".
  for (const QString& l : fonts.split('\n', Qt::SkipEmptyParts).mid(2))
    noms << l.section(' ', 0, 0).remove(QRegularExpression("^[A-Z]{6}\\+"));
  noms.sort();
  EXPECT_EQ(noms.join(' ').toStdString(), "LiberationMono LiberationSans LiberationSans-Bold")
      << fonts.toStdString();
}

// The text of the whole job, as a PDF reader extracts it, for three people against the text
// recorded from an earlier build by tests/fixtures/make_print_text.py: the four windows
// print the same captions and values at the same places. pdftotext's layout is its own: the
// recording is compared only with the poppler it was made with (the words and fonts above
// are checked with any).
TEST_F(PrintCommand, TheJobsTextIsAsRecorded) {
  QFile version_enregistree(QStringLiteral(ZELTO_FIXTURES "/print_text/poppler_version"));
  ASSERT_TRUE(version_enregistree.open(QIODevice::ReadOnly));
  const QString enregistree = QString::fromUtf8(version_enregistree.readAll()).trimmed();
  QByteArray v;
  test_impression::lancer("pdftotext", {"-v"}, 30000, nullptr, &v);
  const QString ici = QString::fromUtf8(v).section('\n', 0, 0).section(' ', -1).trimmed();
  if (ici != enregistree)
    GTEST_SKIP() << "recorded with poppler " << enregistree.toStdString() << ", this machine has "
                 << ici.toStdString() << ": run tests/fixtures/make_print_text.py to record again";
  for (const Personne& p : kPersonnes) {
    SCOPED_TRACE(p.fixture);
    const Sortie s = lancer(plus(plus(p.args, kJours), {"--pdf", pdf("job.pdf")}));
    ASSERT_EQ(s.statut, 0) << s.err;
    const QByteArray texte =
        QByteArray::fromStdString(test_impression::texte_lu(QString::fromStdString(pdf("job.pdf"))));
    QFile attendu(QStringLiteral(ZELTO_FIXTURES "/print_text/") + p.fixture);
    ASSERT_TRUE(attendu.open(QIODevice::ReadOnly));
    EXPECT_EQ(texte, attendu.readAll());
  }
}

}  // namespace
