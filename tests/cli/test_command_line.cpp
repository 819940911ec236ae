// The program's command line as a user meets it: help and version on standard output with
// status 0 and no window, a wrong command line refused with status 64 and a hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/people/dossier_temporaire.h"
#include "tests/support/process_run.h"

namespace {

using test_support::run_process;

// Without a display and without a platform named, Qt cannot open a window: a program that
// tried would end on Qt's fatal error, not on the status expected here.
test_support::Environment sans_ecran(const std::filesystem::path& runtime) {
  test_support::Environment env = test_support::Environment::current();
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.unset(v);
  env.set("XDG_RUNTIME_DIR", runtime);
  return env;
}

bool commence_par(const std::string& texte, const std::string& debut) { return texte.rfind(debut, 0) == 0; }

TEST(LigneDeCommande, AideVersionEtErreurs) {
  const people_test::DossierTemporaire runtime;
  const test_support::Environment env = sans_ecran(runtime.chemin());
  test_support::Environment hors_ecran = env;
  hors_ecran.set("QT_QPA_PLATFORM", "offscreen");

  const std::string aide = "usage: zelto [OPTION DE QT...]\n";
  const std::string aide_export = "usage: zelto export --first-name TEXT";
  const std::string aide_print = "usage: zelto print (--pdf FICHIER | --printer NOM)\n";
  const std::string indice = "Essayez « zelto --help ».\n";
  struct Cas {
    std::vector<std::string> args;
    int statut;
    std::string debut_sortie;  // standard output starts with it (all of it when `erreur` is set)
    std::string erreur;        // the whole standard error
    bool plateforme = false;   // Qt reads its own options first: it needs a platform
  };
  const Cas cas[] = {
      {{"--help"}, 0, aide, ""},
      {{"-h"}, 0, aide, ""},
      {{"--help", "export"}, 0, aide, ""},
      {{"--version"}, 0, "zelto " ZELTO_VERSION "\n", ""},
      {{"export", "--help"}, 0, aide_export, ""},
      {{"export", "-h"}, 0, aide_export, ""},
      {{"export", "--first-name", "Marie", "--help"}, 0, aide_export, ""},
      {{"print", "--help"}, 0, aide_print, ""},
      {{"print", "--pdf", "x.pdf", "-h"}, 0, aide_print, ""},
      {{"exprot"}, 64, "", "zelto : commande inconnue : exprot\n" + indice},
      {{"--bavard"}, 64, "", "zelto : option inconnue : --bavard\n" + indice, true},
      {{"-style", "fusion", "--version"}, 0, "zelto " ZELTO_VERSION "\n", "", true},
      {{"export", "--bavard", "oui"},
       64,
       "",
       "zelto export : option inconnue : --bavard\nEssayez « zelto export --help ».\n"},
      {{"export", "--day"},
       64,
       "",
       "zelto export : option sans valeur ou inconnue : --day\nEssayez « zelto export --help ».\n"},
      {{"print", "--copies", "2"},
       64,
       "",
       "zelto print : option inconnue : --copies\nEssayez « zelto print --help ».\n"},
  };
  for (const Cas& c : cas) {
    std::string nom;
    for (const std::string& a : c.args) nom += a + " ";
    SCOPED_TRACE("zelto " + nom);
    const auto r = run_process(ZELTO_PROGRAMME, c.args, c.plateforme ? hors_ecran : env);
    EXPECT_EQ(r.status, c.statut) << r.err;
    EXPECT_TRUE(commence_par(r.out, c.debut_sortie)) << r.out;
    if (c.statut != 0) {
      EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(r.err, c.erreur);
  }
}

TEST(LigneDeCommande, AideDuProgrammeNommeSesCommandes) {
  const people_test::DossierTemporaire runtime;
  const auto aide = run_process(ZELTO_PROGRAMME, {"--help"}, sans_ecran(runtime.chemin()));
  ASSERT_EQ(aide.status, 0);
  for (const char* mot : {"zelto export", "zelto print", "--version", "man zelto"})
    EXPECT_NE(aide.out.find(mot), std::string::npos) << mot;
  // -h and --help print the same text.
  EXPECT_EQ(run_process(ZELTO_PROGRAMME, {"-h"}, sans_ecran(runtime.chemin())).out, aide.out);
}

}  // namespace
