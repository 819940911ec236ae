/*
 * Checks the year view in `zelto export` JSON: the shown year, which labels appear and in what
 * order, and that the periodicity follows the clock's year, not the shown year. exporter runs the
 * export for one fixed person, limited to the annee view, with extra arguments, and parses what it
 * writes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/export_command.h"

namespace {

nlohmann::ordered_json exporter(std::vector<std::string> plus) {
  std::vector<std::string> args = {"--first-name", "Marie", "--surname", "Dupont", "--day",  "12",
                                   "--month",      "7",     "--year",    "1975",   "--view", "annee"};
  args.insert(args.end(), plus.begin(), plus.end());
  std::ostringstream out, err;
  // A failed export is reported with its error stream, and the output is still parsed.
  EXPECT_EQ(cli::run_export(args, out, err), cli::kExitOk) << err.str();
  return nlohmann::ordered_json::parse(out.str());
}

TEST(ExportAnnee, AnneeDuJourParDefaut) {
  const auto doc = exporter({"--today", "2010-06-01"});
  ASSERT_TRUE(doc.contains("annee"));
  EXPECT_FALSE(doc.contains("caractere"));
  const auto& vue = doc["annee"];
  // ordered_json keeps the order of the keys, so this checks that "year" is written first.
  EXPECT_EQ(vue.begin().key(), "year");
  EXPECT_EQ(vue["year"], 2010);
  const auto& l = vue["labels"];
  EXPECT_EQ(l.begin().key(), "an");
  // This comes to 2 + 4 + 30 + 10 + 45 + 2 + 15 = 108 labels.
  EXPECT_EQ(l.size(), 2u + 4 + 15 * 2 + 5 * 2 + 15 * 3 + 2 + 15);
  EXPECT_EQ(l["an"], (nlohmann::ordered_json{{"text", "2010"}}));
  EXPECT_EQ(l["Label4"]["text"], "2011");
  EXPECT_EQ(l["l_ap(0)"]["text"], "13/4");
  EXPECT_EQ(l["l_sc(15)"]["text"], "7 (12) 11/2");
  EXPECT_EQ(l["residuan"], (nlohmann::ordered_json{{"text", "7"}, {"width", 5655}}));
  EXPECT_EQ(l["residuan2"], (nlohmann::ordered_json{{"text", "9"}, {"width", 2775}}));
  EXPECT_EQ(l["l_resm(1)"]["text"], "11/2 (19)");
  // The last label written is the fifteenth l_resm.
  EXPECT_EQ(std::prev(l.end()).key(), "l_resm(15)");
}

TEST(ExportAnnee, AnneeAfficheeChoisieHorlogeDuJour) {
  const auto doc = exporter({"--today", "2010-06-01", "--shown-year", "2012"});
  const auto& l = doc["annee"]["labels"];
  EXPECT_EQ(doc["annee"]["year"], 2012);
  EXPECT_EQ(l["an"]["text"], "2012");
  EXPECT_EQ(l["l_ap(0)"]["text"], "6");  // 2031
  // The periodicity stays that of the clock's year 2010.
  EXPECT_EQ(l["l_per(5)"]["text"], "6 (23) 7");
  EXPECT_EQ(l["l_per(2)"]["text"], "4 (8) 5");

  // Today in 2011: shown year 2011, and the periodicity of 2011.
  const auto en2011 = exporter({"--today", "2011-03-01"});
  EXPECT_EQ(en2011["annee"]["year"], 2011);
  // A clock in 2011 shifts this periodicity from 23 to 22.
  EXPECT_EQ(en2011["annee"]["labels"]["l_per(5)"]["text"], "6 (22) 7");
}

}  // namespace
