/*
 * Runs `run_export` in-process on argument lists and checks its status, the JSON on standard
 * output and the message on standard error. `lancer` gathers all three, and `personne` builds
 * Marie Dupont's arguments with a chosen day. The tests cover a person who passes the checks,
 * composed and decomposed accents giving identical bytes, failed checks (status `kExitCheck`) and
 * wrong command lines (status `kExitUsage`).
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/export_command.h"

namespace cli {
namespace {

struct Resultat {
  int statut;
  std::string out, err;
};

Resultat lancer(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int statut = run_export(args, out, err);
  return {statut, out.str(), err.str()};
}

// The first name keeps its surrounding spaces, so tests can see that the export trims them; only
// the day varies between cases.
std::vector<std::string> personne(const char* jour = "12") {
  return {"--first-name", " Marie ", "--surname", "Dupont", "--day",   jour,
          "--month",      "7",       "--year",    "1975",   "--today", "2010-06-01"};
}

TEST(Export, PersonneApresLesControles) {
  // A day of "1.5" still passes the checks and comes out as 2 in the JSON.
  auto args = personne("1.5");
  const Resultat r = lancer(args);
  ASSERT_EQ(r.statut, kExitOk) << r.err;
  const auto doc = nlohmann::ordered_json::parse(r.out);
  EXPECT_EQ(doc["person"]["first_name"], "Marie");
  EXPECT_EQ(doc["person"]["surname"], "Dupont");
  EXPECT_EQ(doc["person"]["day"], 2);
  EXPECT_EQ(doc["person"]["month"], 7);
  EXPECT_EQ(doc["person"]["year"], 1975);
  EXPECT_EQ(doc["today"], "2010-06-01");
  EXPECT_EQ(doc.begin().key(), "person");
  EXPECT_TRUE(r.err.empty());
  EXPECT_EQ(lancer(args).out, r.out);  // same arguments, same bytes
}

TEST(Export, AccentsDecomposesLusCommeComposes) {
  // "Hélène" pasted as e + combining acute, e + combining grave: the same person, the
  // same numbers as when typed.
  const auto avec = [](const char* prenom) {
    return lancer({"--first-name", prenom, "--surname", "Durand", "--day", "1", "--month", "2", "--year",
                   "1990", "--today", "2010-06-01"});
  };
  const Resultat compose = avec("H\xC3\xA9l\xC3\xA8ne");
  const Resultat decompose = avec("He\xCC\x81le\xCC\x80ne");
  ASSERT_EQ(decompose.statut, kExitOk) << decompose.err;
  EXPECT_EQ(decompose.out, compose.out);
  EXPECT_EQ(nlohmann::ordered_json::parse(decompose.out)["person"]["first_name"], "Hélène");
}

TEST(Export, ControleEchoueSurStderrStatut2) {
  const Resultat r = lancer(personne("32"));
  EXPECT_EQ(r.statut, kExitCheck);
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(r.err, "Jour incorrect\n");

  // The year and `--today` are left out, so this ends on a failed check with status `kExitCheck`,
  // not a usage error.
  const Resultat vide =
      lancer({"--first-name", "Marie", "--surname", "Dupont", "--day", "12", "--month", "7"});
  EXPECT_EQ(vide.statut, kExitCheck);
  EXPECT_EQ(vide.err, "Vous devez saisir d'abord le prénom, le nom et les dates\n");
}

TEST(Export, LigneDeCommandeFausseStatut64) {
  for (const auto& args :
       {std::vector<std::string>{"--inconnue", "x"}, std::vector<std::string>{"--today", "hier"},
        std::vector<std::string>{"--today", "2010-13-01"}, std::vector<std::string>{"--day"},
        std::vector<std::string>{"--view", "nulle"}, std::vector<std::string>{"--shown-year", "0"},
        std::vector<std::string>{"--first-year", "32760"}}) {
    const Resultat r = lancer(args);
    EXPECT_EQ(r.statut, kExitUsage) << args[0];
    EXPECT_TRUE(r.out.empty());
    // Only lines after the first are compared. With no '\n', `find` gives npos, and npos + 1 wraps
    // to 0, so the whole of standard error is compared instead.
    EXPECT_EQ(r.err.substr(r.err.find('\n') + 1), "Essayez « zelto export --help ».\n");
  }
}

}  // namespace
}  // namespace cli
