#include "people/data_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dossier_temporaire.h"

namespace people {
namespace {

namespace fs = std::filesystem;
using people_test::DossierTemporaire;
using people_test::ecrire_octets;

// Every path below `racine`, relative, sorted: what start-up left on the disk.
std::vector<std::string> contenu(const fs::path& racine) {
  std::vector<std::string> chemins;
  for (const auto& e : fs::recursive_directory_iterator(racine))
    chemins.push_back(e.path().lexically_relative(racine));
  std::sort(chemins.begin(), chemins.end());
  return chemins;
}

class DossierDonnees : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(donnees());
    fs::create_directories(programme());
  }
  fs::path donnees() const { return tmp / "share"; }
  fs::path programme() const { return tmp / "bin"; }

  DossierTemporaire tmp;
};

TEST_F(DossierDonnees, ZeltoSousLeDossierDeDonneesDeLUtilisateurCreeAuBesoin) {
  const DataFolder d = choose_data_folder(donnees(), programme());
  EXPECT_EQ(d.path, donnees() / "Zelto" / "");
  EXPECT_TRUE(d.usable);
  EXPECT_TRUE(fs::is_directory(donnees() / "Zelto"));
  // Nothing else is written: no fallback beside the program.
  EXPECT_EQ(contenu(tmp.chemin()), (std::vector<std::string>{"bin", "share", "share/Zelto"}));

  // A second start finds it and keeps what it holds.
  ecrire_octets(donnees() / "Zelto" / "Rovazaru.txt", "gardé");
  const DataFolder encore = choose_data_folder(donnees().string() + "/", programme());
  EXPECT_EQ(encore.path, donnees() / "Zelto" / "");
  EXPECT_EQ(people_test::lire_octets(donnees() / "Zelto" / "Rovazaru.txt"), "gardé");
}

TEST_F(DossierDonnees, LesDossiersManquantsDuCheminSontCrees) {
  const DataFolder d = choose_data_folder(tmp / "nouveau/share", programme());
  EXPECT_EQ(d.path, tmp / "nouveau/share/Zelto/");
  EXPECT_TRUE(fs::is_directory(d.path));
}

TEST_F(DossierDonnees, SansDossierDeDonneesZeltoVaAcoteDuProgramme) {
  for (const std::string vide : {"", "   "}) {
    const DataFolder d = choose_data_folder(vide, programme());
    EXPECT_EQ(d.path, programme() / "Zelto" / "");
    EXPECT_TRUE(d.usable);
  }
  EXPECT_EQ(contenu(tmp.chemin()), (std::vector<std::string>{"bin", "bin/Zelto", "share"}));
}

TEST_F(DossierDonnees, DossierDeDonneesInutilisableRepliSurSirvanel) {
  // A file where the data folder should be: nothing can be created below it.
  ecrire_octets(tmp / "fichier", "pas un dossier");
  const DataFolder d = choose_data_folder(tmp / "fichier", programme());
  EXPECT_EQ(d.path, programme() / "Sirvanel" / "");
  EXPECT_TRUE(d.usable);
  EXPECT_TRUE(fs::is_directory(programme() / "Sirvanel"));

  // "Zelto" itself taken by a file.
  ecrire_octets(donnees() / "Zelto", "pas un dossier");
  EXPECT_EQ(choose_data_folder(donnees(), programme()).path, programme() / "Sirvanel" / "");
}

TEST_F(DossierDonnees, QuandMemeLeRepliEchoueLeDossierEstInutilisable) {
  ecrire_octets(tmp / "fichier", "pas un dossier");
  const DataFolder d = choose_data_folder(tmp / "fichier", tmp / "fichier/bin");
  EXPECT_FALSE(d.usable);
  EXPECT_EQ(d.path, tmp / "fichier/bin/Sirvanel/");
}

TEST_F(DossierDonnees, UnRepliExistantNePrendPasLaPlaceDuDossierDeLUtilisateur) {
  // A fallback left by an earlier start where the user's folder could not be made: once it
  // can, the user's folder is the one, for the window and the export alike.
  fs::create_directories(programme() / "Sirvanel");
  ecrire_octets(programme() / "Sirvanel" / "Rovazaru.txt", "ancien");
  EXPECT_EQ(choose_data_folder(donnees(), programme()).path, donnees() / "Zelto" / "");
}

// The environment variables of one test, put back afterwards.
class Environnement {
 public:
  void fixer(const char* nom, const std::optional<std::string>& valeur) {
    if (!anciens_.contains(nom)) {
      const char* v = std::getenv(nom);
      anciens_[nom] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    if (valeur)
      ::setenv(nom, valeur->c_str(), 1);
    else
      ::unsetenv(nom);
  }
  ~Environnement() {
    for (const auto& [nom, valeur] : anciens_) {
      if (valeur)
        ::setenv(nom.c_str(), valeur->c_str(), 1);
      else
        ::unsetenv(nom.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> anciens_;
};

TEST(DossierUtilisateur, XdgDataHomeSinonLocalShareDuDossierPersonnel) {
  DossierTemporaire tmp;
  Environnement env;
  env.fixer("HOME", tmp.chemin().string());
  env.fixer("XDG_DATA_HOME", (tmp / "xdg").string());
  EXPECT_EQ(user_data_folder(), tmp / "xdg");
  EXPECT_FALSE(fs::exists(tmp / "xdg"));  // asking does not create it

  // A relative XDG_DATA_HOME is ignored, as the base-directory rules ask.
  for (const std::optional<std::string>& xdg :
       {std::optional<std::string>(), std::optional<std::string>("rel/share")}) {
    env.fixer("XDG_DATA_HOME", xdg);
    EXPECT_EQ(user_data_folder(), tmp / ".local/share");
  }
  env.fixer("HOME", std::nullopt);
  EXPECT_EQ(user_data_folder(), fs::path());
}

TEST(DossierUtilisateur, LeProgrammeLanceParZeltoPrendLeDossierDeZelto) {
  Environnement env;
  env.fixer("ZELTO_PROGRAM_DIR", "/opt/zelto/bin");
  EXPECT_EQ(program_folder(), "/opt/zelto/bin");
  env.fixer("ZELTO_PROGRAM_DIR", std::nullopt);
  EXPECT_EQ(program_folder(), fs::read_symlink("/proc/self/exe").parent_path());
}

TEST(DossierUtilisateur, LeDossierDeDonneesDeCetUtilisateur) {
  DossierTemporaire tmp;
  Environnement env;
  env.fixer("XDG_DATA_HOME", (tmp / "xdg").string());
  env.fixer("ZELTO_PROGRAM_DIR", (tmp / "bin").string());
  const DataFolder d = data_folder();
  EXPECT_EQ(d.path, tmp / "xdg/Zelto/");
  EXPECT_TRUE(d.usable);
}

}  // namespace
}  // namespace people
