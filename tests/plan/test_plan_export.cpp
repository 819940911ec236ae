/*
 * Runs the export command in this process for Anne Durand, born 15/7/1975, with today fixed at
 * 2024-03-01, and parses what it writes as ordered JSON so that key order can be checked. The
 * tests cover the top-level key order, the order and count of the plan's labels, the cycle chosen
 * from today, a first year given on the command line, the label shift for a late birth month, and
 * whether the plan appears without a chosen view.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/export_command.h"

namespace {

// Extra arguments go after the fixed ones. A non-ok exit fails the test and prints what went to
// err.
nlohmann::ordered_json exporter(std::vector<std::string> extra, const char* mois = "7") {
  std::vector<std::string> args = {"--first-name", "Anne", "--surname", "Durand", "--day",   "15",
                                   "--month",      mois,   "--year",    "1975",   "--today", "2024-03-01"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::ostringstream out, err;
  EXPECT_EQ(cli::run_export(args, out, err), cli::kExitOk) << err.str();
  return nlohmann::ordered_json::parse(out.str());
}

TEST(ExportPlan, CycleDuJourEtLibellesDansLOrdre) {
  const auto doc = exporter({"--view", "plan"});
  std::vector<std::string> cles;
  for (const auto& [cle, v] : doc.items()) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"person", "today", "plan"}));
  const auto& plan = doc["plan"];
  EXPECT_EQ(plan.begin().key(), "first_year");
  EXPECT_EQ(plan["first_year"], 2022);
  EXPECT_EQ(plan["label_shift_twips"], 0);
  const auto& labels = plan["labels"];
  // There are 9 year labels, then 22 value rows for each of the 9 columns: 9 + 198 = 207.
  ASSERT_EQ(labels.size(), 9u + 22u * 9u);
  auto it = labels.begin();
  EXPECT_EQ(it.key(), "l_an(1)");
  // Nine steps past l_an(1) reach the first value row of column 1. Twenty-one more reach its 22nd
  // row, l_arcane(1).
  std::advance(it, 9);
  EXPECT_EQ(it.key(), "l_au(1)");
  std::advance(it, 21);
  EXPECT_EQ(it.key(), "l_arcane(1)");
  ++it;
  EXPECT_EQ(it.key(), "l_au(2)");
  EXPECT_EQ(labels["l_an(3)"], nlohmann::ordered_json({{"text", "2024"}}));
  EXPECT_EQ(labels["l_age(3)"], nlohmann::ordered_json({{"text", "49/4"}}));
  EXPECT_EQ(labels["l_cn(1)"], nlohmann::ordered_json({{"text", ""}}));
}

TEST(ExportPlan, PremiereAnneeImposeeEtDecalage) {
  // Month 10 gives Int(9 x 1.508 / 12) = Int(1.131) = 1, so the labels shift by 567 twips.
  const auto doc = exporter({"--view", "plan", "--first-year", "1975"}, "10");
  const auto& plan = doc["plan"];
  EXPECT_EQ(plan["first_year"], 1975);
  EXPECT_EQ(plan["label_shift_twips"], 567);
  EXPECT_EQ(plan["labels"]["l_an(1)"]["text"], "1975");
  EXPECT_EQ(plan["labels"]["l_an(9)"]["text"], "1983");
  EXPECT_EQ(plan["labels"]["l_lpas(1)"]["text"], "A=1");
  EXPECT_EQ(plan["labels"]["l_profec(2)"]["text"], "XII");
}

// With no extra arguments at all, the plan block is still written.
TEST(ExportPlan, PresentSansChoixDeVue) {
  const auto doc = exporter({});
  EXPECT_TRUE(doc.contains("plan"));
}

}  // namespace
