// The clients' names and birth dates are readable by the user alone: the data folder the
// program creates and the files it creates there, whatever the umask lets others read. An
// existing file keeps its own mode, and a PDF the user asks for gets the usual one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dossier_temporaire.h"
#include "people/data_folder.h"
#include "people/people_file.h"
#include "tests/support/process_run.h"

namespace people {
namespace {

namespace fs = std::filesystem;
using people_test::DossierTemporaire;

fs::perms mode(const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; }

// Under the umask most desktops start programs with: files 0644 and folders 0755 by default.
class SousUmask022 : public ::testing::Test {
 protected:
  void SetUp() override { ancien_ = ::umask(022); }
  void TearDown() override { ::umask(ancien_); }

 private:
  mode_t ancien_ = 0;
};

TEST_F(SousUmask022, LeDossierCreeEstPriveEtSesParentsCreesAussi) {
  DossierTemporaire d;
  fs::permissions(d.chemin(), fs::perms(0755));
  const DataFolder dossier = choose_data_folder(d / "neuf" / "share", d / "bin");
  ASSERT_TRUE(dossier.usable);
  EXPECT_EQ(mode(d / "neuf" / "share" / "Zelto"), fs::perms(0700));
  EXPECT_EQ(mode(d / "neuf" / "share"), fs::perms(0700));
  EXPECT_EQ(mode(d / "neuf"), fs::perms(0700));
  EXPECT_EQ(mode(d.chemin()), fs::perms(0755)) << "a folder that was there keeps its mode";
}

TEST_F(SousUmask022, LesFichiersCreesSontPrivesLesAutresGardentLeurMode) {
  const struct {
    const char* cas;
    int fichier_avant;  // mode of an existing Rovazaru.txt, 0 for none
    int sauvegarde_avant;
    int fichier_apres;
    int sauvegarde_apres;
  } cas[] = {
      {"aucun fichier", 0, 0, 0600, 0600},
      {"fichier 0644, sans sauvegarde", 0644, 0, 0644, 0600},
      {"fichier et sauvegarde 0640", 0640, 0640, 0640, 0640},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    DossierTemporaire d;
    if (c.fichier_avant) {
      people_test::ecrire_octets(d / "Rovazaru.txt", "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n");
      fs::permissions(d / "Rovazaru.txt", fs::perms(c.fichier_avant));
    }
    if (c.sauvegarde_avant) {
      people_test::ecrire_octets(d / "Rovazaru.bak", "");
      fs::permissions(d / "Rovazaru.bak", fs::perms(c.sauvegarde_avant));
    }
    fs::perms verrou{};  // the lock's mode while the save holds it
    ASSERT_FALSE(rewrite_people(d.chemin(), [&](const PeopleFile&) -> std::optional<std::string> {
      verrou = mode(d / kLockFile);
      return "\"Martin\",\"Paul\",\"1\",\"2\",\"1980\"\r\n";
    }));
    EXPECT_EQ(mode(d / "Rovazaru.txt"), fs::perms(c.fichier_apres));
    EXPECT_EQ(mode(d / "Rovazaru.bak"), fs::perms(c.sauvegarde_apres));
    EXPECT_EQ(verrou, fs::perms(0600));
  }
}

TEST_F(SousUmask022, UnPdfDemandeGardeLesDroitsHabituels) {
  DossierTemporaire d;
  const fs::path pdf = d / "marie.pdf";
  const auto r =
      test_support::run_process(ZELTO_PROGRAMME, {"print", "--pdf", pdf, "--first-name", "Marie", "--surname",
                                                  "Dupont", "--day", "12", "--month", "7", "--year", "1975"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(mode(pdf), fs::perms(0644));
}

}  // namespace
}  // namespace people
