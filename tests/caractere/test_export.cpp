/*
 * Runs the export command in-process and checks the JSON it prints. exporter calls cli::run_export
 * with string streams, checks the exit status and parses standard output as ordered JSON. marie
 * builds the argument list for one fixed person and a fixed --today, with the day and view open to
 * change. The tests check the caractere label map (count, first and last key, text and colour of
 * chosen labels), the top-level key order of the "all" view, and the refusal of an over-long first
 * name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/export_command.h"

namespace {

// The error stream is appended to a failed status check so the cause shows in the test output.
// Empty output gives a null document instead of calling parse, which throws on empty input;
// ordered_json keeps keys in write order, which the key-order checks rely on.
nlohmann::ordered_json exporter(std::vector<std::string> args, int statut_attendu = cli::kExitOk) {
  std::ostringstream out, err;
  EXPECT_EQ(cli::run_export(args, out, err), statut_attendu) << err.str();
  return out.str().empty() ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(out.str());
}

// args[1] is the value after --first-name, which NomTropLongRefuse overwrites.
std::vector<std::string> marie(const char* jour = "12", const char* vue = "caractere") {
  return {"--first-name", "Marie", "--surname", "Dupont",     "--day",  jour, "--month", "7",
          "--year",       "1975",  "--today",   "2010-06-01", "--view", vue};
}

TEST(ExportCaractere, MarieDupont) {
  const auto doc = exporter(marie());
  ASSERT_TRUE(doc.contains("caractere"));
  EXPECT_FALSE(doc.contains("plan"));
  const auto& labels = doc["caractere"]["labels"];
  // Grille 9, inclu 9, lettre 7, lettres 12, synth 9, dif 3, vie 11, tri 3, naiss 14, names 2,
  // np 36.
  EXPECT_EQ(labels.size(), 115u);
  // Numbering is not uniform: Grille starts at 1 and ends at 9, while np runs from 0 to 35, so its
  // last key is np(35).
  EXPECT_EQ(labels.begin().key(), "Grille(1)");
  EXPECT_EQ((--labels.end()).key(), "np(35)");

  using J = nlohmann::ordered_json;
  EXPECT_EQ(labels["Grille(8)"], (J{{"text", "0"}, {"color", "#C00000"}}));
  // A label written with the default ink carries only a "text" key; a coloured one adds "color" as
  // a hex string.
  EXPECT_EQ(labels["Grille(9)"], (J{{"text", "2"}}));
  EXPECT_EQ(labels["synth(3)"], (J{{"text", "5"}, {"color", "#008000"}}));
  EXPECT_EQ(labels["synth(8)"], (J{{"text", "2085/15/6"}}));
  EXPECT_EQ(labels["lettres(1)"], (J{{"text", "    1 1"}}));
  EXPECT_EQ(labels["naiss(3)"], (J{{"text", "D = 4"}}));
  EXPECT_EQ(labels["np(2)"], (J{{"text", " 1 95"}}));
  EXPECT_EQ(labels["np(8)"], (J{{"text", "13"}, {"color", "#C00000"}}));
  EXPECT_EQ(labels["np(33)"], (J{{"text", "19/10/1"}}));
}

TEST(ExportCaractere, LabelNonEcritVide) {
  // Born on the 3rd: neither difficulty nor ease; the labels are there, empty.
  const auto labels = exporter(marie("3"))["caractere"]["labels"];
  EXPECT_EQ(labels["naiss(12)"], (nlohmann::ordered_json{{"text", ""}}));
  EXPECT_EQ(labels["naiss(13)"], (nlohmann::ordered_json{{"text", ""}}));
}

TEST(ExportCaractere, PremiereVueDeTout) {
  // With view "all", person and today come before the first view's block.
  const auto doc = exporter(marie("12", "all"));
  auto cle = doc.begin();
  EXPECT_EQ(cle.key(), "person");
  EXPECT_EQ((++cle).key(), "today");
  EXPECT_EQ((++cle).key(), "caractere");
}

TEST(ExportCaractere, NomTropLongRefuse) {
  std::vector<std::string> args = marie();
  // 1001 characters is one past the 1000 limit named in the message.
  args[1] = std::string(1001, 'a');
  std::ostringstream out, err;
  EXPECT_EQ(cli::run_export(args, out, err), cli::kExitCheck);
  // A refused check writes nothing to standard output, only the message and its newline to the
  // error stream.
  EXPECT_TRUE(out.str().empty());
  EXPECT_EQ(err.str(), "Le prénom est trop long (1000 caractères au plus)\n");
}

}  // namespace
