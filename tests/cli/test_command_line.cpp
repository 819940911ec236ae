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

  const std::string aide = "Usage : zelto [OPTION_DE_QT...]\n";
  const std::string aide_export = "Usage : zelto export --first-name TEXTE";
  const std::string aide_print = "Usage : zelto print (--pdf FICHIER | --printer NOM)\n";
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
      // Read whole before Qt starts: the same answer with a display and without one.
      {{"--bavard"}, 64, "", "zelto : option inconnue : --bavard\n" + indice, true},
      {{"--bavard"}, 64, "", "zelto : option inconnue : --bavard\n" + indice},
      {{"-style", "fusion", "--bavard"}, 64, "", "zelto : option inconnue : --bavard\n" + indice},
      {{"-reverse", "exprot"}, 64, "", "zelto : commande inconnue : exprot\n" + indice},
      {{"-platform"}, 64, "", "zelto : l'option -platform attend une valeur\n" + indice},
      {{"-style", "fusion", "--version"}, 0, "zelto " ZELTO_VERSION "\n", "", true},
      {{"-style", "fusion", "--version"}, 0, "zelto " ZELTO_VERSION "\n", ""},
      {{"--style=fusion", "-geometry", "300x200", "--help"}, 0, aide, ""},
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

// The window without a display: one French line that says why and names the commands that
// need none, and the status the manual gives, whether no display is named at all or the one
// named cannot be opened (then Qt itself finds out, and would abort); never Qt's English.
TEST(LigneDeCommande, FenetreSansEcranLeDitEnFrancais) {
  const people_test::DossierTemporaire runtime;
  test_support::Environment ecran_absent = sans_ecran(runtime.chemin());
  ecran_absent.set("DISPLAY", ":65000");
  struct Cas {
    const char* quoi;
    const char* programme;
    test_support::Environment env;
    std::vector<std::string> args;
  };
  const Cas cas[] = {
      {"aucun écran", ZELTO_PROGRAMME, sans_ecran(runtime.chemin()), {}},
      {"aucun écran, option de Qt", ZELTO_PROGRAMME, sans_ecran(runtime.chemin()), {"-style", "fusion"}},
      {"aucun écran, programme fenêtré seul", ZELTO_FENETRE, sans_ecran(runtime.chemin()), {}},
      {"écran injoignable", ZELTO_PROGRAMME, ecran_absent, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const auto r = run_process(c.programme, c.args, c.env, 20000);
    EXPECT_EQ(r.status, 69) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(
        commence_par(r.err, "zelto : la fenêtre de Zelto Version Pro a besoin d'une session graphique"))
        << r.err;
    for (const char* mot : {"« zelto export »", "« zelto print »"})
      EXPECT_NE(r.err.find(mot), std::string::npos) << mot << "\n" << r.err;
    for (const char* anglais : {"plugin", "qt.qpa", "Reinstalling", "XDG_RUNTIME_DIR"})
      EXPECT_EQ(r.err.find(anglais), std::string::npos) << anglais << "\n" << r.err;
  }
}

// Without XDG_RUNTIME_DIR Qt would warn in English on every start; the program gives it
// the private folder Qt would have chosen, made for this user alone, so that standard error
// carries only the program's own lines. A folder that others could enter is not taken: Qt's
// own warning about it stays visible.
TEST(LigneDeCommande, ImpressionSansDossierDExecutionNEcritQueSesLignes) {
  const people_test::DossierTemporaire tmp;
  test_support::Environment env = sans_ecran(tmp.chemin());
  env.unset("XDG_RUNTIME_DIR");
  env.set("TMPDIR", tmp.chemin());
  const std::vector<std::string> marie = {"--first-name", "Marie",      "--surname", "Dupont",   "--day",
                                          "12",           "--month",    "7",         "--year",   "1975",
                                          "--today",      "2010-06-01", "--view",    "caractere"};
  auto print = [&](std::vector<std::string> sortie) {
    sortie.insert(sortie.begin(), "print");
    sortie.insert(sortie.end(), marie.begin(), marie.end());
    return run_process(ZELTO_PROGRAMME, sortie, env);
  };

  const auto pdf = print({"--pdf", (tmp / "marie.pdf").string()});
  EXPECT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(pdf.err, "");
  EXPECT_TRUE(std::filesystem::is_regular_file(tmp / "marie.pdf"));
  // Qt's own folder name, this user's alone.
  std::filesystem::path dossier;
  for (const auto& e : std::filesystem::directory_iterator(tmp.chemin()))
    if (e.path().filename().string().starts_with("runtime-")) dossier = e.path();
  ASSERT_FALSE(dossier.empty());
  EXPECT_EQ(std::filesystem::status(dossier).permissions(), std::filesystem::perms::owner_all);

  const auto refus = print({"--printer", "Zelto_file_absente"});
  EXPECT_EQ(refus.status, 1);
  EXPECT_EQ(refus.err, "L'imprimante « Zelto_file_absente » n'est pas installée.\n");

  std::filesystem::permissions(dossier, std::filesystem::perms::owner_all |
                                            std::filesystem::perms::group_read |
                                            std::filesystem::perms::group_exec);
  const auto ouvert = print({"--pdf", (tmp / "marie2.pdf").string()});
  EXPECT_EQ(ouvert.status, 0) << ouvert.err;
  EXPECT_NE(ouvert.err.find(dossier.string()), std::string::npos) << ouvert.err;
}

// What each command's help must hold for a user without the manual: one language, the
// manual's (French placeholders, no English usage words); the export's help explains every
// option the export reads, the shape of its JSON and its statuses.
TEST(LigneDeCommande, AidesEnFrancaisEtAideDeLExportSuffisante) {
  const people_test::DossierTemporaire runtime;
  const test_support::Environment env = sans_ecran(runtime.chemin());
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"export", "--help"}, {"print", "--help"}}) {
    const auto aide = run_process(ZELTO_PROGRAMME, args, env);
    ASSERT_EQ(aide.status, 0) << args[0];
    for (const char* anglais : {"usage:", "TEXT ", "TEXT]", "YYYY", "FILE", "NAME", "OPTION OF"})
      EXPECT_EQ(aide.out.find(anglais), std::string::npos) << args[0] << " : " << anglais;
  }

  const std::string aide = run_process(ZELTO_PROGRAMME, {"export", "--help"}, env).out;
  // Each option starts a line of its own, with what it does after it.
  for (const char* option : {"--first-name TEXTE", "--surname TEXTE", "--day TEXTE", "--month TEXTE",
                             "--year TEXTE", "--people [FICHIER|-]", "--view VUE", "--today AAAA-MM-JJ",
                             "--shown-year N", "--first-year N", "-h, --help"}) {
    const std::size_t debut = aide.find(std::string("\n  ") + option + "  ");
    EXPECT_NE(debut, std::string::npos) << option;
  }
  for (const char* mot :
       {"\"person\"", "\"today\"", "\"labels\"", "\"text\"", "\"line\"", "\"error\"", "0 le JSON est écrit",
        "1 la sortie", "2 un contrôle", "64 ligne de commande", "66 fichier de --people"})
    EXPECT_NE(aide.find(mot), std::string::npos) << mot;
}
