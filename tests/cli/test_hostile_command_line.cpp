// `zelto export` and `zelto print` on hostile command lines, run as a user runs them (a
// child process, its arguments passed byte for byte): each ends with status 64 (usage),
// 2 (a check failed) or 1 (the output could not be written) and one French line on
// standard error (a usage error adds the line that points to --help), never a crash, a
// hang or a file written half-way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/text.h"
#include "tests/people/dossier_temporaire.h"
#include "tests/support/process_run.h"

namespace {

namespace fs = std::filesystem;

using test_support::Stdout;
using Outcome = test_support::ProcessRun;

// Runs the program with `args` as they are (no encoding on the way).
Outcome run(const std::vector<std::string>& args, const fs::path& folder, Stdout sortie = Stdout::Pipe) {
  test_support::Environment env = test_support::Environment::current();
  env.set("QT_QPA_PLATFORM", "offscreen");
  env.set("XDG_RUNTIME_DIR", folder);  // else Qt warns in English that it lacks one
  return test_support::run_process(ZELTO_PROGRAMME, args, env, 60000, {}, sortie);
}

// One line of valid UTF-8 without control characters, ended by LF.
bool one_clear_line(const std::string& s) {
  if (s.empty() || s.back() != '\n' || s.find('\n') != s.size() - 1) return false;
  for (unsigned char c : s.substr(0, s.size() - 1))
    if (c < 0x20 || c == 0x7F) return false;
  return zelto::to_utf8(zelto::from_utf8(s)) == s;
}

struct Case {
  const char* what;
  std::vector<std::string> args;  // after the person's five boxes and --today
  int status;
  std::string message;  // the start of standard error
  bool with_person = true;
};

std::vector<std::string> marie(const Case& c) {
  std::vector<std::string> a;
  if (c.with_person)
    a = {"--first-name", "Marie", "--surname", "Dupont", "--day", "12", "--month", "7", "--year", "1975"};
  a.insert(a.end(), c.args.begin(), c.args.end());
  return a;
}

// `commande` (export, print) and the person's boxes (born 12 July 1975), then the case's own
// arguments.
std::vector<std::string> command_line(const char* commande, const Case& c) {
  std::vector<std::string> a = marie(c);
  a.insert(a.begin(), commande);
  return a;
}

const std::string kLong(10000, 'M');

// What both commands refuse the same way.
const std::vector<Case> kCommon = {
    {"a missing value", {"--view"}, 64, "option sans valeur ou inconnue : --view"},
    {"a repeated option", {"--day", "1"}, 64, "option répétée : --day"},
    {"a repeated --today",
     {"--today", "2026-12-13", "--today", "2026-12-14"},
     64,
     "option répétée : --today"},
    {"all boxes empty",
     {"--first-name", "", "--surname", "", "--day", "", "--month", "", "--year", ""},
     2,
     "Vous devez saisir d'abord le prénom, le nom et les dates",
     false},
    {"an empty view", {"--view", ""}, 64, "vue inconnue : "},
    {"an empty date", {"--shown-year", ""}, 64, "--shown-year attend une année de 1 à 32767 : "},
    {"a shown year too big",
     {"--shown-year", "40000"},
     64,
     "--shown-year attend une année de 1 à 32767 : 40000"},
    {"a first year of 0", {"--first-year", "0"}, 64, "--first-year attend une année de 1 à 32759 : 0"},
    {"a signed year", {"--shown-year", "+2030"}, 64, "--shown-year attend une année"},
    {"a negative year", {"--first-year", "-5"}, 64, "--first-year attend une année"},
    {"a year with spaces", {"--shown-year", " 2030"}, 64, "--shown-year attend une année"},
    {"a day out of range",
     {"--first-name", "Marie", "--surname", "Dupont", "--day", "40", "--month", "7", "--year", "1975"},
     2,
     "Jour incorrect",
     false},
    {"a year far too big",
     {"--first-name", "Marie", "--surname", "Dupont", "--day", "1", "--month", "7", "--year", "99999999999"},
     2,
     "Année incorrecte",
     false},
    {"a 10,000-character option", {kLong, "x"}, 64, "option inconnue : MMMM"},
    {"a 10,000-character view", {"--view", kLong}, 64, "vue inconnue : MMMM"},
    {"a 10,000-character first name",
     {"--first-name", kLong, "--surname", "Dupont", "--day", "12", "--month", "7", "--year", "1975"},
     2,
     "Le prénom est trop long",
     false},
    {"invalid UTF-8 in a name",
     {"--first-name", "\xFF\xFE", "--surname", "Dupont", "--day", "12", "--month", "7", "--year", "1975"},
     64,
     "--first-name attend un texte en UTF-8 : \xEF\xBF\xBD\xEF\xBF\xBD",
     false},
    {"a control character in a day",
     {"--first-name", "Marie", "--surname", "Dupont", "--day", "1\x01", "--month", "7", "--year", "1975"},
     2,
     "Jour incorrect",
     false},
    {"invalid UTF-8 in a view", {"--view", "pl\xFF\xC3"}, 64, "--view attend un texte en UTF-8 : pl"},
    {"a line break in an option whose value is not UTF-8",
     {"--x\n", "\x80"},
     64,
     "--x\xEF\xBF\xBD attend un texte en UTF-8 : \xEF\xBF\xBD"},
    {"a control character in a view", {"--view", "plan\n\x1B[31m"}, 64, "vue inconnue : plan"},
    {"an unknown view", {"--view", "tarot"}, 64, "vue inconnue : tarot"},
    {"31 February as today", {"--today", "2026-02-31"}, 64, "--today attend une date AAAA-MM-JJ"},
    {"year 0 as today", {"--today", "0000-01-01"}, 64, "--today attend une date AAAA-MM-JJ de l'an 1"},
    {"month 13 as today", {"--today", "2026-13-01"}, 64, "--today attend une date"},
    {"year 32768 as today",
     {"--today", "32768-01-01"},
     64,
     "--today attend une date AAAA-MM-JJ de l'an 1 à l'an 32767"},
    {"a short today", {"--today", "2026-1-1"}, 64, "--today attend une date"},
};

class HostileCommandLine : public ::testing::Test {
 protected:
  fs::path folder() const { return dossier.chemin(); }
  people_test::DossierTemporaire dossier;
};

void expect_refused(const Outcome& r, const std::string& commande, const Case& c) {
  EXPECT_EQ(r.status, c.status) << r.err;
  EXPECT_EQ(r.out, "");
  const std::string prefixe = c.status == 64 ? "zelto " + commande + " : " : "";
  EXPECT_EQ(r.err.substr(0, prefixe.size() + c.message.size()), prefixe + c.message) << r.err;
  // A usage error points to --help on a second line.
  const std::string indice = "Essayez « zelto " + commande + " --help ».\n";
  std::string ligne = r.err;
  if (c.status == 64 && ligne.ends_with(indice))
    ligne.resize(ligne.size() - indice.size());
  else
    EXPECT_NE(c.status, 64) << r.err;
  EXPECT_TRUE(one_clear_line(ligne)) << r.err;
  EXPECT_LT(ligne.size(), 300u) << r.err;
}

TEST_F(HostileCommandLine, Export) {
  for (const Case& c : kCommon) {
    SCOPED_TRACE(c.what);
    expect_refused(run(command_line("export", c), folder()), "export", c);
  }
}

TEST_F(HostileCommandLine, Print) {
  const fs::path pdf = folder() / "sortie.pdf";
  std::vector<Case> cas = kCommon;
  const fs::path sans_dossier = folder() / "absent" / "sortie.pdf";
  cas.push_back({"no output named", {}, 64, "choisissez --pdf FICHIER ou --printer NOM"});
  for (Case& c : cas) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> a = command_line("print", c);
    if (std::string(c.what) != "no output named") a.insert(a.begin() + 1, {"--pdf", pdf.string()});
    expect_refused(run(a, folder()), "print", c);
    EXPECT_FALSE(fs::exists(pdf));
  }

  // Outputs that cannot be written: status 1 and the cause in French.
  const fs::path lecture_seule = folder() / "lecture_seule";
  fs::create_directory(lecture_seule);
  struct Sortie {
    const char* what;
    fs::path path;
    std::string cause;
  };
  const Sortie sorties[] = {
      {"a folder", folder(), "un dossier porte ce nom"},
      {"a missing folder", sans_dossier, "le dossier n'existe pas"},
      {"a full device", "/dev/full", "le disque est plein"},
      {"a folder that takes no new file", "/proc/zelto-essai.pdf", ""},
  };
  for (const Sortie& s : sorties) {
    SCOPED_TRACE(s.what);
    Case c{s.what, {"--view", "annee", "--pdf", s.path.string()}, 1, ""};
    const Outcome r = run(command_line("print", c), folder());
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(r.err.starts_with("Le fichier « " + s.path.string() + " » ")) << r.err;
    EXPECT_TRUE(r.err.ends_with(" : " + s.cause + ".\n") || s.cause.empty()) << r.err;
    EXPECT_TRUE(one_clear_line(r.err)) << r.err;
    for (const char* anglais : {"No such", "Permission", "directory", "regular file", "denied"})
      EXPECT_EQ(r.err.find(anglais), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(sans_dossier));
  struct stat st {};
  ASSERT_EQ(::stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode)) << "/dev/full is still the device";
}

// Standard output that cannot be written: the export says so and fails, as command line
// tools do, instead of leaving a JSON document cut short behind status 0.
TEST_F(HostileCommandLine, ExportOutputNotWritten) {
  const Case personne{"", {"--view", "plan"}, 0, ""};
  const std::vector<std::string> a = command_line("export", personne);
  const Outcome ok = run(a, folder());
  ASSERT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.err, "");
  EXPECT_TRUE(ok.out.starts_with("{")) << ok.out;

  struct Sortie {
    const char* what;
    Stdout sortie;
    std::string cause;
  };
  for (const Sortie& s : {Sortie{"/dev/full", Stdout::DevFull, "le disque est plein"},
                          Sortie{"a closed standard output", Stdout::Closed, "la sortie est fermée"}}) {
    SCOPED_TRACE(s.what);
    for (const std::vector<std::string>& args : {a, std::vector<std::string>{"export", "--help"}}) {
      const Outcome r = run(args, folder(), s.sortie);
      EXPECT_EQ(r.status, 1) << r.err;
      EXPECT_EQ(r.err, "zelto export : la sortie n'a pas pu être écrite : " + s.cause + ".\n");
    }
  }
}

}  // namespace
