// `zelto export --compare`: the comparison of a saved-people file as the library writes it,
// and what the command refuses, with its statuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/export_command.h"
#include "views/comparaison/comparaison.h"

namespace {

using Json = nlohmann::ordered_json;

// One saved person per line: quoted surname, first name, day, month and year, ended by CRLF. The
// surname comes first here, unlike the command-line options.
constexpr const char* kDupont = "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n";
constexpr const char* kMartin = "\"Martin\",\"Marie\",\"12\",\"7\",\"1975\"\r\n";
constexpr const char* kDurand = "\"Durand\",\"Paul\",\"3\",\"11\",\"1980\"\r\n";

// What one run of the command leaves: its exit status and the full text of both streams.
struct Sortie {
  int statut;
  std::string out;
  std::string err;
};

class ExportCompare : public ::testing::Test {
 protected:
  // The directory is named after the running test, so tests cannot see each other's files, and
  // TearDown removes only what this test wrote.
  void SetUp() override {
    dossier =
        std::filesystem::temp_directory_path() /
        ("zelto-compare-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dossier);
  }
  void TearDown() override { std::filesystem::remove_all(dossier); }

  // The file is written in binary, so the CRLF line ends reach the command unchanged. The path
  // comes back as a string to pass as an argument.
  std::string fichier(const char* nom, const std::string& contenu) const {
    const std::filesystem::path p = dossier / nom;
    std::ofstream(p, std::ios::binary) << contenu;
    return p.string();
  }
  // The input stream feeds `--people -`; runs that read no standard input leave it empty.
  static Sortie lancer(std::vector<std::string> args, const std::string& entree = "") {
    std::istringstream in(entree);
    std::ostringstream out, err;
    const int statut = cli::run_export(std::move(args), in, out, err);
    return {statut, out.str(), err.str()};
  }
  // The person as the export's own checks give it, on the test's day.
  static zelto::ExportContext contexte(const char* prenom, const char* nom, const char* jour,
                                       const char* mois, const char* annee) {
    // Same --today as the command runs below, so the library's comparison and the command's output
    // are built for one day.
    const cli::ParsedOptions lu =
        cli::parse_options({"--first-name", prenom, "--surname", nom, "--day", jour, "--month", mois,
                            "--year", annee, "--today", "2026-12-13"});
    zelto::ExportContext ctx;
    // prepare returns something only on failure, so an empty result means the person passed the
    // checks.
    EXPECT_FALSE(cli::prepare(*lu.options, ctx));
    return ctx;
  }

  std::filesystem::path dossier;
};

// The rows the command writes are the library's rows for the same people, in file order.
TEST_F(ExportCompare, RowsAreTheLibrarys) {
  // A blank line sits between the first two people; the command must skip it and keep the other
  // three in file order.
  const std::string gens = fichier("trois.txt", std::string(kDupont) + "\r\n" + kMartin + kDurand);
  const comparaison::Comparison attendue({contexte("Marie", "Dupont", "12", "7", "1975"),
                                          contexte("Marie", "Martin", "12", "7", "1975"),
                                          contexte("Paul", "Durand", "3", "11", "1980")});
  std::string texte;
  zelto::JsonOut json(texte);
  comparaison::write(attendue, json);
  const Json bibliotheque = Json::parse(texte);

  // A path and `-` reading the same lines from standard input must give the same document.
  for (const bool entree_standard : {false, true}) {
    SCOPED_TRACE(entree_standard ? "standard input" : "file");
    const Sortie s = entree_standard ? lancer({"--compare", "--people", "-", "--today", "2026-12-13"},
                                              std::string(kDupont) + kMartin + kDurand)
                                     : lancer({"--compare", "--people", gens, "--today", "2026-12-13"});
    ASSERT_EQ(s.statut, cli::kExitOk) << s.err;
    EXPECT_EQ(s.err, "");
    const Json ecrit = Json::parse(s.out);
    EXPECT_EQ(ecrit["rows"], bibliotheque["rows"]);
    EXPECT_EQ(ecrit["people"], bibliotheque["people"]);
    EXPECT_EQ(ecrit["today"], "2026-12-13");
    ASSERT_EQ(ecrit["rows"].size(), comparaison::rows().size());
    // The maiden and the married name differ in the surname row and agree on the birth day.
    EXPECT_TRUE(ecrit["rows"][1]["differ"]);
  }
}

TEST_F(ExportCompare, RefusalsAndTheirStatuses) {
  const std::string deux = fichier("deux.txt", std::string(kDupont) + kMartin);
  // Blank lines are not people, so this file counts 1 and falls below the minimum of 2.
  const std::string un = fichier("un.txt", std::string(kDupont) + "\r\n\r\n");
  std::string sept_lignes;
  // Seven lines, one above the maximum of six.
  for (int i = 0; i < 7; ++i) sept_lignes += kDurand;
  const std::string sept = fichier("sept.txt", sept_lignes);
  const std::string abimee = fichier("abimee.txt", std::string(kDupont) + "Dupont;Marie\r\n" + kMartin);
  const std::string refusee = fichier(
      "refusee.txt", std::string(kDupont) + kMartin + "\"Durand\",\"Paul\",\"3\",\"13\",\"1980\"\r\n");
  // Never created, so the command must report it as missing.
  const std::string absent = (dossier / "absent.txt").string();
  struct Cas {
    const char* nom;
    std::vector<std::string> args;
    int statut;
    std::string debut_message;
  };
  const Cas cas[] = {
      {"without --people", {"--compare"}, cli::kExitUsage, "zelto export : --compare demande --people"},
      {"one person and blank lines",
       {"--compare", "--people", un},
       cli::kExitUsage,
       "zelto export : --compare compare de 2 à 6 personnes ; le fichier en a 1\n"},
      {"seven people",
       {"--compare", "--people", sept},
       cli::kExitUsage,
       "zelto export : --compare compare de 2 à 6 personnes ; le fichier en a 7\n"},
      {"a person option besides",
       {"--compare", "--people", deux, "--first-name", "Léa"},
       cli::kExitUsage,
       "zelto export : --compare ne prend que --people FICHIER et --today"},
      {"a view",
       {"--compare", "--people", deux, "--view", "plan"},
       cli::kExitUsage,
       "zelto export : --compare ne prend que"},
      {"a wrong date for today",
       {"--compare", "--people", deux, "--today", "2026-13-01"},
       cli::kExitUsage,
       "zelto export : --today attend une date"},
      {"a damaged line",
       {"--compare", "--people", abimee},
       cli::kExitCheck,
       "zelto export : ligne 2 : Cette ligne n'est pas une personne"},
      {"a person the checks refuse",
       {"--compare", "--people", refusee},
       cli::kExitCheck,
       "zelto export : ligne 3 : Mois incorrect\n"},
      {"a missing file",
       {"--compare", "--people", absent},
       cli::kExitFile,
       "zelto export : le fichier « " + absent + " » n'existe pas ou n'est pas un fichier\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Sortie s = lancer(c.args);
    EXPECT_EQ(s.statut, c.statut) << s.err;
    // Only the start of err is compared, so anything written after the expected message does not
    // fail the case.
    EXPECT_EQ(s.err.substr(0, c.debut_message.size()), c.debut_message) << s.err;
    EXPECT_EQ(s.out, "") << "nothing half written";
  }
}

TEST_F(ExportCompare, HelpNamesTheOption) {
  const Sortie s = lancer({"--help"});
  EXPECT_EQ(s.statut, cli::kExitOk);
  EXPECT_NE(s.out.find("zelto export --compare --people"), std::string::npos) << s.out;
}

}  // namespace
