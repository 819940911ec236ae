// `zelto export --people`: each line of a saved-people file gives what the export of that
// one person gives, plus its line number; damaged lines and failed checks give their
// message and the run goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "cli/batch_export.h"
#include "cli/export_command.h"
#include "cli/export_input.h"
#include "cli/progress_line.h"
#include "people/data_folder.h"
#include "people/people_file.h"
#include "tests/people/dossier_temporaire.h"
#include "tests/support/process_run.h"

namespace cli {
namespace {

using Json = nlohmann::ordered_json;

const std::string kFixture = ZELTO_FIXTURES "/people_batch.txt";
const std::vector<std::string> kCommon = {"--today", "2010-06-01", "--view", "all", "--first-year", "2008"};

using ExportRun = test_support::ProcessRun;

ExportRun export_args(std::vector<std::string> args, const std::string& stdin_bytes = {}) {
  std::istringstream in(stdin_bytes);
  std::ostringstream out, err;
  const int status = cli::run_export(std::move(args), in, out, err);
  return {status, out.str(), err.str()};
}

std::vector<std::string> with_common(std::vector<std::string> args) {
  args.insert(args.end(), kCommon.begin(), kCommon.end());
  return args;
}

// Each object against the single export of the person of its line, read from the file.
void expect_lines_match_single_exports(const ExportRun& r) {
  const people::PeopleFile file = people::parse_people(people_test::lire_octets(kFixture));
  std::istringstream lines(r.out);
  std::string text;
  std::vector<int> numbers;
  while (std::getline(lines, text)) {
    const Json doc = Json::parse(text);
    ASSERT_EQ(doc.begin().key(), "line");
    const int n = doc["line"];
    numbers.push_back(n);
    const people::PeopleFile::Ligne& ligne = file.lignes.at(static_cast<std::size_t>(n - 1));
    if (!ligne.fiche) {
      EXPECT_EQ(doc["error"], cli::kDamagedLine);
      continue;
    }
    const people::SavedPerson p = file.personne(*ligne.fiche);
    const ExportRun single = export_args(with_common(
        {"--first-name", zelto::to_utf8(p.prenom), "--surname", zelto::to_utf8(p.nom), "--day",
         zelto::to_utf8(p.jour), "--month", zelto::to_utf8(p.mois), "--year", zelto::to_utf8(p.annee)}));
    if (single.status == cli::kExitCheck) {
      EXPECT_EQ(doc.size(), 2u);
      EXPECT_EQ(doc["error"].get<std::string>() + "\n", single.err) << n;
    } else {
      ASSERT_EQ(single.status, cli::kExitOk) << single.err;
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
  EXPECT_EQ(from_file.status, cli::kExitCheck) << from_file.err;
  EXPECT_EQ(from_file.err, "");  // not a terminal: no progress line
  expect_lines_match_single_exports(from_file);
  // Accents of the Windows-1252 file come out in UTF-8.
  EXPECT_NE(from_file.out.find("\"first_name\":\"H\xC3\xA9l\xC3\xA8ne\",\"surname\":\"Lef\xC3\xA8vre\""),
            std::string::npos);

  const ExportRun from_stdin =
      export_args(with_common({"--people", "-"}), people_test::lire_octets(kFixture));
  EXPECT_EQ(from_stdin.status, cli::kExitCheck);
  EXPECT_EQ(from_stdin.out, from_file.out);
}

TEST(ExportParPersonnes, StatutsEtVues) {
  // Only good people: status 0, and only the views asked for.
  const std::string good =
      "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n\"Durand\",\"Anne\",\"3\",\"4\",\"1980\"";
  const ExportRun ok = export_args({"--people", "-", "--view", "plan", "--today", "2010-06-01"}, good);
  EXPECT_EQ(ok.status, cli::kExitOk) << ok.err;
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

  EXPECT_EQ(export_args({"--people", "-"}, "").status, cli::kExitOk);  // an empty file: no people, no failure
  const ExportRun missing = export_args({"--people", "/nonexistent/Rovazaru.txt"});
  EXPECT_EQ(missing.status, cli::kExitFile);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("/nonexistent/Rovazaru.txt"), std::string::npos);
  EXPECT_EQ(export_args({"--people", "-", "--view", "nulle"}, good).status, cli::kExitUsage);
}

// XDG_DATA_HOME and ZELTO_PROGRAM_DIR for one test, put back afterwards.
class DossiersDuProgramme : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* nom : {"XDG_DATA_HOME", "ZELTO_PROGRAM_DIR"}) {
      const char* v = std::getenv(nom);
      anciens_.emplace_back(nom, v ? std::optional<std::string>(v) : std::nullopt);
    }
    setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);
    setenv("ZELTO_PROGRAM_DIR", (home / "bin").c_str(), 1);
  }
  void TearDown() override {
    for (const auto& [nom, valeur] : anciens_) valeur ? setenv(nom, valeur->c_str(), 1) : unsetenv(nom);
  }
  people_test::DossierTemporaire home;

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> anciens_;
};

TEST_F(DossiersDuProgramme, SansFichierLeDossierDeDonnees) {
  const std::filesystem::path folder = home / "share/Zelto";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(kFixture, folder / people::kFichierPersonnes);
  const ExportRun r = export_args(with_common({"--people"}));
  EXPECT_EQ(r.status, cli::kExitCheck);
  EXPECT_EQ(r.out, export_args(with_common({"--people", kFixture})).out);
}

// The export takes the folder the window takes: the user's data folder, made when missing,
// even where an earlier start left a fallback folder beside the program.
TEST_F(DossiersDuProgramme, LeDossierDeLaFenetrePasUnAncienRepli) {
  std::filesystem::create_directories(home / "bin/Sirvanel");
  std::filesystem::copy_file(kFixture, home / "bin/Sirvanel" / people::kFichierPersonnes);
  const ExportRun r = export_args(with_common({"--people"}));
  EXPECT_EQ(r.status, cli::kExitFile);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find((home / "share/Zelto/Rovazaru.txt").string()), std::string::npos) << r.err;
  EXPECT_EQ(people::data_folder().path, home / "share/Zelto/");
}

// A large file is read in parts, but its encoding is the whole file's: behind the UTF-8
// mark, a Windows-1252 line is damaged wherever it stands, in the first part or far in.
TEST(ExportParPersonnes, UnGrandFichierGardeLEncodageDeToutLeFichier) {
  people_test::DossierTemporaire dir;
  const std::string windows1252 = "\"Fabre\",\"Zo\xE9\",\"3\",\"4\",\"1990\"\r\n";
  const std::string utf8 = "\"Dupont\",\"H\xC3\xA9l\xC3\xA8ne\",\"12\",\"7\",\"1975\"\r\n";
  std::string octets = std::string("\xEF\xBB\xBF") + utf8 + windows1252;
  std::size_t lignes = 2;
  while (octets.size() < 3 * (1 << 18)) octets += utf8, ++lignes;
  octets += windows1252;
  const std::size_t loin = ++lignes;
  const std::string chemin = dir / "Rovazaru.txt";
  people_test::ecrire_octets(chemin, octets);

  const ExportRun r = export_args({"--people", chemin, "--view", "caractere", "--today", "2010-06-01"});
  EXPECT_EQ(r.status, cli::kExitCheck);
  std::istringstream sortie(r.out);
  std::vector<std::size_t> endommagees;
  for (std::string ligne; std::getline(sortie, ligne);) {
    const Json doc = Json::parse(ligne);
    if (doc.contains("error")) {
      EXPECT_EQ(doc["error"], cli::kDamagedLine);
      endommagees.push_back(doc["line"]);
    }
  }
  EXPECT_EQ(endommagees, (std::vector<std::size_t>{2, loin}));
}

// The export of a file from standard input read `part` bytes at a time.
std::vector<std::string> export_by_parts(const std::string& octets, std::size_t part) {
  cli::PeopleOption people{.asked = true, .file = "-"};
  cli::PersonOptions options;
  options.today = zelto::Date{2010, 6, 1};
  options.views = {"caractere"};
  std::istringstream in(octets);
  std::ostringstream out, err;
  const int status = cli::export_people(people, options, in, out, err, part);
  EXPECT_EQ(status, cli::kExitCheck) << err.str();
  EXPECT_EQ(err.str(), "");
  std::vector<std::string> lignes;
  std::istringstream sortie(out.str());
  for (std::string l; std::getline(sortie, l);) lignes.push_back(l);
  return lignes;
}

// Wherever the parts are cut, even through a CR LF or just before or after a line end, each
// line of the file gives what the whole file read at once gives for it: a CR at the end of a
// part may be half of a CR LF, and the encoding is the whole file's (a Windows-1252 é).
TEST(ExportParPersonnes, PartiesCoupeesAutourDeChaqueFinDeLigne) {
  const std::vector<std::string> lignes = {
      "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"",
      "\"Lef\xE8vre\",\"H\xE9l\xE8ne\",\"3\",\"11\",\"1988\"",
      "",
      "abc",
      "\"Durand\",\"Anne\",\"3\",\"4\",\"1980\"",
      "\"X\",\"Y\",\"40\",\"1\",\"2000\"",
      "\"Petit\",\"Luc\",\"1\",\"1\",\"1990\"",
  };
  for (const std::string fin : {"\r", "\n", "\r\n"}) {
    for (const bool derniere_terminee : {true, false}) {
      std::string octets;
      std::vector<std::size_t> fins;  // where each line end begins
      for (const std::string& l : lignes) {
        octets += l;
        fins.push_back(octets.size());
        octets += fin;
      }
      if (!derniere_terminee) octets.resize(octets.size() - fin.size());

      // The whole file, read at once, as the saved-people reader reads it.
      const people::PeopleFile fichier = people::parse_people(octets);
      ASSERT_EQ(fichier.lignes.size(), lignes.size());
      const std::vector<std::string> entier = export_by_parts(octets, octets.size() + 1);
      std::vector<int> numeros, attendus = {1, 2, 4, 5, 6, 7};  // the blank line 3 gives nothing
      for (const std::string& l : entier) numeros.push_back(Json::parse(l)["line"]);
      ASSERT_EQ(numeros, attendus);
      EXPECT_EQ(Json::parse(entier[1])["person"]["first_name"], "H\xC3\xA9l\xC3\xA8ne");
      EXPECT_EQ(Json::parse(entier[2])["error"], cli::kDamagedLine);

      std::set<std::size_t> parts;
      for (const std::size_t f : fins)
        for (const std::size_t p : {f - 1, f, f + 1, f + 2}) parts.insert(p);
      for (const std::size_t p : parts) {
        SCOPED_TRACE(testing::Message() << "line end " << testing::PrintToString(fin) << ", parts of " << p
                                        << (derniere_terminee ? "" : ", last line unended"));
        const std::vector<std::string> coupe = export_by_parts(octets, p);
        ASSERT_EQ(coupe.size(), entier.size());
        for (std::size_t i = 0; i < coupe.size(); ++i) EXPECT_EQ(coupe[i], entier[i]) << "output line " << i;
      }
    }
  }
}

TEST(ExportParPersonnes, LigneDeProgressionSeulementSurUnTerminalApresUneSeconde) {
  using namespace std::chrono_literals;
  for (const bool terminal : {false, true}) {
    std::ostringstream err;
    auto now = std::chrono::steady_clock::time_point{};
    {
      cli::ProgressLine line(err, terminal, 1000, [&] { return now; });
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
      ZELTO_PROGRAMME,
      {"export", "--people", kFixture, "--today", "2010-06-01", "--view", "all", "--first-year", "2008"});
  EXPECT_EQ(r.status, cli::kExitCheck);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, export_args(with_common({"--people", kFixture})).out);
}

}  // namespace
}  // namespace cli
