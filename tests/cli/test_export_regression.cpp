// `zelto export` of 300 generated people (accents, hyphens, blanks, edge dates, people that
// fail a check) against the fixture recorded from an earlier build: the same status, the
// same error text and the same bytes, digest by digest. The fixture is written by
// tests/fixtures/make_regression_fixture.py, only when a change to what the windows show is
// meant.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/export_command.h"

namespace {

std::string fnv1a64(const std::string& octets) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  for (unsigned char c : octets) {
    h ^= c;
    h *= 0x100000001B3ull;
  }
  char texte[17];
  std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(h));
  return texte;
}

TEST(ExportRegression, EveryPersonOfTheFixtureExportsTheSameBytes) {
  std::ifstream fixture(ZELTO_FIXTURES "/export_people.jsonl");
  ASSERT_TRUE(fixture) << "fixture not found";
  int personnes = 0;
  for (std::string ligne; std::getline(fixture, ligne);) {
    const auto cas = nlohmann::json::parse(ligne);
    const auto args = cas["args"].get<std::vector<std::string>>();
    std::ostringstream out, err;
    const int statut = cli::run_export(args, out, err);
    SCOPED_TRACE(ligne.substr(0, 300));
    EXPECT_EQ(statut, cas["status"].get<int>());
    EXPECT_EQ(err.str(), cas["err"].get<std::string>());
    EXPECT_EQ(fnv1a64(out.str()), cas["out"].get<std::string>());
    ++personnes;
  }
  EXPECT_EQ(personnes, 300);
}

}  // namespace
