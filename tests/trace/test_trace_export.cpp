/*
 * Tests the trace view of the export command. It runs cli::run_export for a person born 15 July
 * 1975 with a chosen "today", parses the JSON the command prints, and checks the key order,
 * selected label texts and colours, and the tab-separated report. Both tests go through the same
 * helper, so only the --today date differs between them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/export_command.h"

namespace trace {
namespace {

// Each call gets fresh output and error streams. The first name is passed with surrounding spaces
// and in capitals, and every expected value below is what the command produces from that exact
// input.
nlohmann::ordered_json exporter_trace(const char* today) {
  std::ostringstream out, err;
  const int statut = cli::run_export({"--first-name", " ANNE ", "--surname", "DURAND", "--day", "15",
                                      "--month", "7", "--year", "1975", "--today", today, "--view", "trace"},
                                     out, err);
  // EXPECT rather than ASSERT because gtest's ASSERT macros cannot be used in a function that
  // returns a value; on failure the error stream is printed and parsing still runs.
  EXPECT_EQ(statut, cli::kExitOk) << err.str();
  // ordered_json keeps keys in the order the command wrote them, which is what lets the tests
  // compare key order.
  return nlohmann::ordered_json::parse(out.str());
}

TEST(ExportTrace, LibellesEtRapport) {
  const auto doc = exporter_trace("2010-06-01");
  std::vector<std::string> cles;
  for (const auto& [cle, valeur] : doc.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"person", "today", "trace"}));
  const auto& vue = doc["trace"];
  ASSERT_EQ(vue.size(), 2u);
  EXPECT_EQ(vue.begin().key(), "labels");

  const auto& l = vue["labels"];
  EXPECT_EQ(l.size(), 29u);  // 9 + 5 + 8 + 4 + 3
  EXPECT_EQ(l.begin().key(), "Grille(1)");
  EXPECT_EQ(l["Grille(1)"], nlohmann::ordered_json({{"text", "2"}}));
  EXPECT_EQ(l["Grille(2)"], nlohmann::ordered_json({{"text", "0"}, {"color", "#C00000"}}));
  EXPECT_EQ(l["synth(3)"], nlohmann::ordered_json({{"text", "8"}, {"color", "#008000"}}));
  EXPECT_EQ(l["synth(8)"], nlohmann::ordered_json({{"text", "2064/12/3"}}));
  // 34 years old on that day: the second period.
  EXPECT_EQ(l["vie(4)"], nlohmann::ordered_json({{"text", "1"}, {"back", "#FFFFFF"}}));
  // Only vie(6) gets the pale yellow background on this date, while vie(4) and vie(8) stay white,
  // so the highlight marks a single period.
  EXPECT_EQ(l["vie(6)"], nlohmann::ordered_json({{"text", "11/2"}, {"back", "#FFFF80"}}));
  EXPECT_EQ(l["vie(8)"]["back"], "#FFFFFF");
  EXPECT_EQ(l["borne(3)"]["text"], "Après 46 ans :");

  // rfind with position 0 matches only at the start, so this checks a prefix: the header row plus
  // the rows for ages 0 and 1, each ending in \r\n.
  const std::string r = vue["report"];
  EXPECT_EQ(r.rfind("Age\tApo\tss-cyc\tPass\tAura\tActif\tPassif\tEssen\tProf\tRéal\tExist\r\n"
                    "0\t4\t7\tA=1\t9\tA=1\tD=4\t5\tI\tIndi\t0\r\n"
                    "1\t\t\t\t\tN=5\t\t9\tXII\t\t\r\n",
                    0),
            0u);
  // Age 80: the active sequence (16 a pass) starts again on A, and A1 + D4 = 5 follows E5 + D4.
  const std::string derniere = "80\t\t\t\t\tA=1\t\t5\tV\t\t\r\n";
  // Without this guard, substr would throw out_of_range on a report shorter than the expected last
  // row.
  ASSERT_GE(r.size(), derniere.size());
  EXPECT_EQ(r.substr(r.size() - derniere.size()), derniere);
}

TEST(ExportTrace, AujourdhuiChoisitLaPeriode) {
  // The 46th birthday opens the fourth period.
  EXPECT_EQ(exporter_trace("2021-07-14")["trace"]["labels"]["vie(5)"]["back"], "#FFFFFF");
  // 1975 + 46 puts the 46th birthday on 2021-07-15. The day before, vie(5) is still white; on the
  // day it turns pale yellow while vie(6) and vie(10) stay white.
  const auto l = exporter_trace("2021-07-15")["trace"]["labels"];
  EXPECT_EQ(l["vie(5)"]["back"], "#FFFF80");
  EXPECT_EQ(l["vie(6)"]["back"], "#FFFFFF");
  EXPECT_EQ(l["vie(10)"]["back"], "#FFFFFF");
}

}  // namespace
}  // namespace trace
