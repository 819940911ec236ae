// `zelto export --people`: each line of a saved-people file gives what the export of that
// one person gives, plus its line number; damaged lines and failed checks give their
// message and the run goes on.
#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "shell/batch_export.h"
#include "shell/export_command.h"
#include "shell/export_input.h"
#include "shell/people_file.h"
#include "shell/progress_line.h"
#include "tests/people/dossier_temporaire.h"
#include "tests/print/pdf_lu.h"
#include "tests/support/process_run.h"
#include "ui/person_boxes.h"

namespace shell {
namespace {

using Json = nlohmann::ordered_json;

const std::string kFixture = ZELTO_FIXTURES "/people_batch.txt";
const std::vector<std::string> kCommon = {"--today", "2010-06-01", "--view", "all", "--first-year", "2008"};

using ExportRun = test_support::ProcessRun;

ExportRun export_args(std::vector<std::string> args, const std::string& stdin_bytes = {}) {
  std::istringstream in(stdin_bytes);
  std::ostringstream out, err;
  const int status = run_export(std::move(args), in, out, err);
  return {status, out.str(), err.str()};
}

std::vector<std::string> with_common(std::vector<std::string> args) {
  args.insert(args.end(), kCommon.begin(), kCommon.end());
  return args;
}

// Each object against the single export of the person of its line, read from the file.
void expect_lines_match_single_exports(const ExportRun& r) {
  const PeopleFile file = parse_people(people_test::lire_octets(kFixture));
  std::istringstream lines(r.out);
  std::string text;
  std::vector<int> numbers;
  while (std::getline(lines, text)) {
    const Json doc = Json::parse(text);
    ASSERT_EQ(doc.begin().key(), "line");
    const int n = doc["line"];
    numbers.push_back(n);
    const PeopleFile::Ligne& ligne = file.lignes.at(static_cast<std::size_t>(n - 1));
    if (!ligne.fiche) {
      EXPECT_EQ(doc["error"], kDamagedLine);
      continue;
    }
    const SavedPerson p = file.personne(*ligne.fiche);
    const ExportRun single = export_args(with_common(
        {"--first-name", zelto::to_utf8(p.prenom), "--surname", zelto::to_utf8(p.nom), "--day",
         zelto::to_utf8(p.jour), "--month", zelto::to_utf8(p.mois), "--year", zelto::to_utf8(p.annee)}));
    if (single.status == kExitCheck) {
      EXPECT_EQ(doc.size(), 2u);
      EXPECT_EQ(doc["error"].get<std::string>() + "\n", single.err) << n;
    } else {
      ASSERT_EQ(single.status, kExitOk) << single.err;
      Json expected = Json::parse(single.out);
      Json got = doc;
      got.erase("line");
      EXPECT_EQ(got, expected) << "line " << n;
    }
  }
  // File order; the blank line 4 gives nothing.
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 5, 6}));
}

TEST(ExportParPersonnes, FichierEtEntreeStandardCommeLesExportsUnParUn) {
  const ExportRun from_file = export_args(with_common({"--people", kFixture}));
  EXPECT_EQ(from_file.status, kExitCheck) << from_file.err;
  EXPECT_EQ(from_file.err, "");  // not a terminal: no progress line
  expect_lines_match_single_exports(from_file);
  // Accents of the Windows-1252 file come out in UTF-8.
  EXPECT_NE(from_file.out.find("\"first_name\":\"H\xC3\xA9l\xC3\xA8ne\",\"surname\":\"Lef\xC3\xA8vre\""),
            std::string::npos);

  const ExportRun from_stdin =
      export_args(with_common({"--people", "-"}), people_test::lire_octets(kFixture));
  EXPECT_EQ(from_stdin.status, kExitCheck);
  EXPECT_EQ(from_stdin.out, from_file.out);
}

TEST(ExportParPersonnes, StatutsEtVues) {
  // Only good people: status 0, and only the views asked for.
  const std::string good =
      "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n\"Durand\",\"Anne\",\"3\",\"4\",\"1980\"";
  const ExportRun ok = export_args({"--people", "-", "--view", "plan", "--today", "2010-06-01"}, good);
  EXPECT_EQ(ok.status, kExitOk) << ok.err;
  std::istringstream lines(ok.out);
  std::string text;
  int count = 0;
  while (std::getline(lines, text)) {
    const Json doc = Json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [k, v] : doc.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"line", "person", "today", "plan"}));
    ++count;
  }
  EXPECT_EQ(count, 2);

  EXPECT_EQ(export_args({"--people", "-"}, "").status, kExitOk);  // an empty file: no people, no failure
  const ExportRun missing = export_args({"--people", "/nonexistent/Rovazaru.txt"});
  EXPECT_EQ(missing.status, kExitFile);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("/nonexistent/Rovazaru.txt"), std::string::npos);
  EXPECT_EQ(export_args({"--people", "-", "--view", "nulle"}, good).status, kExitUsage);
}

TEST(ExportParPersonnes, SansFichierLeDossierDeDonnees) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  const std::filesystem::path folder = std::filesystem::path(home.path().toStdString()) / "Zelto";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(kFixture, folder / kFichierPersonnes);
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string saved = before ? before : "";
  const auto remettre =
      qScopeGuard([&] { before ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME"); });
  setenv("XDG_DATA_HOME", home.path().toStdString().c_str(), 1);
  const ExportRun r = export_args(with_common({"--people"}));
  EXPECT_EQ(r.status, kExitCheck);
  EXPECT_EQ(r.out, export_args(with_common({"--people", kFixture})).out);
}

// A large file is read in parts, but its encoding is the whole file's: behind the UTF-8
// mark, a Windows-1252 line is damaged wherever it stands, in the first part or far in.
TEST(ExportParPersonnes, UnGrandFichierGardeLEncodageDeToutLeFichier) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string windows1252 = "\"Fabre\",\"Zo\xE9\",\"3\",\"4\",\"1990\"\r\n";
  const std::string utf8 = "\"Dupont\",\"H\xC3\xA9l\xC3\xA8ne\",\"12\",\"7\",\"1975\"\r\n";
  std::string octets = std::string("\xEF\xBB\xBF") + utf8 + windows1252;
  std::size_t lignes = 2;
  while (octets.size() < 3 * (1 << 18)) octets += utf8, ++lignes;
  octets += windows1252;
  const std::size_t loin = ++lignes;
  const std::string chemin = dir.filePath("Rovazaru.txt").toStdString();
  people_test::ecrire_octets(chemin, octets);

  const ExportRun r = export_args({"--people", chemin, "--view", "caractere", "--today", "2010-06-01"});
  EXPECT_EQ(r.status, kExitCheck);
  std::istringstream sortie(r.out);
  std::vector<std::size_t> endommagees;
  for (std::string ligne; std::getline(sortie, ligne);) {
    const Json doc = Json::parse(ligne);
    if (doc.contains("error")) {
      EXPECT_EQ(doc["error"], kDamagedLine);
      endommagees.push_back(doc["line"]);
    }
  }
  EXPECT_EQ(endommagees, (std::vector<std::size_t>{2, loin}));
}

// The export reads its texts without Qt: the same composed text as the boxes store.
TEST(ExportParPersonnes, TexteSaisiSansQtCommeAvecQt) {
  for (const char* t : {"Marie", " Hélène ", "He\xCC\x81le\xCC\x80ne",
                        "A\xCC\x8A"
                        "ngstr\xC3\xB6m",
                        "\xE1\x84\x80\xE1\x85\xA1", "Zoe\xCC\x88", "bad \xFF byte", "cut \xC3", "", "ﬁn"}) {
    EXPECT_EQ(typed_text(t), ui::typed_text(QString::fromStdString(t))) << t;
  }
}

TEST(ExportParPersonnes, LigneDeProgressionSeulementSurUnTerminalApresUneSeconde) {
  using namespace std::chrono_literals;
  for (const bool terminal : {false, true}) {
    std::ostringstream err;
    auto now = std::chrono::steady_clock::time_point{};
    {
      ProgressLine line(err, terminal, 1000, [&] { return now; });
      now += 500ms;
      line.advance(64);
      EXPECT_EQ(err.str(), "");  // before a second: nothing
      now += 1s;
      line.advance(128);
      if (terminal) {
        EXPECT_NE(err.str().find("128 / 1000 personnes"), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find('\n'), std::string::npos);  // rewritten in place
      }
    }
    if (terminal) {
      EXPECT_EQ(err.str().back(), '\n');
    } else {
      EXPECT_EQ(err.str(), "");
    }
  }
}

// The installed command: standard output carries only the JSON, and standard error, not
// a terminal here, nothing. It starts without Qt: none of Qt's libraries is linked in.
TEST(ExportParPersonnes, LaCommandeSansQt) {
  const auto libs = test_support::linked_libraries(ZELTO_PROGRAMME);
  ASSERT_EQ(libs.status, 0) << libs.err;
  EXPECT_NE(libs.out.find("libutf8proc"), std::string::npos) << libs.out;
  EXPECT_EQ(libs.out.find("libQt6"), std::string::npos) << libs.out;

  const auto r = test_support::run_process(
      ZELTO_PROGRAMME, {"export", "--people", QString::fromStdString(kFixture), "--today", "2010-06-01",
                        "--view", "all", "--first-year", "2008"});
  EXPECT_EQ(r.status, kExitCheck);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, export_args(with_common({"--people", kFixture})).out);
}

// Two people and one refused, in one job: the pages of each in file order, as many as
// each person's own `zelto print` gives, and the refused one reported.
TEST(ImpressionParPersonnes, DeuxPersonnesUnSeulPdf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString people = dir.filePath("Rovazaru.txt");
  people_test::ecrire_octets(
      people.toStdString(),
      "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n\"Martin\",\"Zo\xE9\",\"40\",\"2\",\"2000\"\r\n"
      "\"Lef\xE8vre\",\"H\xE9l\xE8ne\",\"1\",\"2\",\"1990\"\r\n");
  const QStringList common = {"--today", "2010-06-01", "--view", "caractere,trace"};
  const QString pdf = dir.filePath("tous.pdf");
  const auto r = test_support::run_process(ZELTO_PROGRAMME,
                                           QStringList{"print", "--people", people, "--pdf", pdf} + common);
  EXPECT_EQ(r.status, kExitCheck) << r.err;
  EXPECT_NE(r.err.find("ligne 2 : Jour incorrect"), std::string::npos) << r.err;

  int expected = 0;
  for (const QStringList& p : {QStringList{"Marie", "Dupont", "12", "7", "1975"},
                               QStringList{"H\u00e9l\u00e8ne", "Lef\u00e8vre", "1", "2", "1990"}}) {
    const QString one = dir.filePath("un.pdf");
    const auto single = test_support::run_process(
        ZELTO_PROGRAMME, QStringList{"print", "--pdf", one, "--first-name", p[0], "--surname", p[1], "--day",
                                     p[2], "--month", p[3], "--year", p[4]} +
                             common);
    ASSERT_EQ(single.status, kExitOk) << single.err;
    expected += test_impression::lire_pdf(one).nombre_pages();
  }
  EXPECT_GT(expected, 2);
  EXPECT_EQ(test_impression::lire_pdf(pdf).nombre_pages(), expected);

  const std::string text = test_support::run_process("pdftotext", {pdf, "-"}).out;
  std::vector<std::size_t> at;
  for (const char* title : {"Caract\xC3\xA8re - Marie Dupont", "Marie Dupont : Trac\xC3\xA9 de vie",
                            "Caract\xC3\xA8re - H\xC3\xA9l\xC3\xA8ne Lef\xC3\xA8vre",
                            "H\xC3\xA9l\xC3\xA8ne Lef\xC3\xA8vre : Trac\xC3\xA9 de vie"}) {
    at.push_back(text.find(title));
    EXPECT_NE(at.back(), std::string::npos) << title;
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  EXPECT_EQ(text.find("Martin"), std::string::npos);
}

}  // namespace
}  // namespace shell
