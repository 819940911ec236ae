/*
 * Checks how choose_data_folder picks and creates the program's data folder. It uses a "Zelto"
 * folder under the given data folder, creating any missing parents, or beside the program when no
 * data folder is given. When the first choice cannot be created, it uses a "Sirvanel" folder
 * beside the program. Each case runs in its own temporary directory holding a "share" and a "bin"
 * folder, and some cases compare the whole tree left on disk. It also checks that
 * announce_data_folder warns once only when even the fallback is unusable, and that
 * user_data_folder follows XDG_DATA_HOME or HOME without creating anything.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "shell/data_folder.h"
#include "ui/recording_messages.h"

namespace shell {
namespace {

// Every path below `racine`, relative, sorted: what start-up left on the disk.
QStringList contenu(const QString& racine) {
  // QDir::Hidden makes dot-files count too, so a stray hidden entry also fails the tree
  // comparison.
  QStringList chemins;
  QDirIterator it(racine, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) chemins << QDir(racine).relativeFilePath(it.next());
  // Sorting makes the result independent of the iterator's traversal order.
  chemins.sort();
  return chemins;
}

// Puts a regular file at `chemin`, so any folder meant to be created at or below that path fails.
void creer_fichier(const QString& chemin) {
  QFile f(chemin);
  // ASSERT_TRUE only returns from this helper, which must return void for gtest; the calling test
  // goes on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("pas un dossier");
}

class DossierDonnees : public ::testing::Test {
 protected:
  // Both folders exist before each test; QTemporaryDir removes the whole tree when the fixture is
  // destroyed.
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(QDir().mkpath(donnees()));
    ASSERT_TRUE(QDir().mkpath(programme()));
  }
  QString donnees() const { return tmp.path() + "/share"; }
  QString programme() const { return tmp.path() + "/bin"; }

  QTemporaryDir tmp;
};

TEST_F(DossierDonnees, ZeltoSousLeDossierDeDonneesDeLUtilisateurCreeAuBesoin) {
  const DataFolder d = choose_data_folder(donnees(), programme());
  EXPECT_EQ(d.path, donnees() + "/Zelto/");
  EXPECT_TRUE(d.usable);
  EXPECT_TRUE(QFileInfo(donnees() + "/Zelto").isDir());
  // Nothing else is written: no fallback beside the program.
  EXPECT_EQ(contenu(tmp.path()), QStringList({"bin", "share", "share/Zelto"}));

  // A second start finds it and keeps what it holds.
  creer_fichier(donnees() + "/Zelto/Rovazaru.txt");
  // The trailing slash on the data folder must not produce a doubled separator in the result.
  const DataFolder encore = choose_data_folder(donnees() + "/", programme());
  EXPECT_EQ(encore.path, donnees() + "/Zelto/");
  EXPECT_TRUE(QFile::exists(donnees() + "/Zelto/Rovazaru.txt"));
}

TEST_F(DossierDonnees, LesDossiersManquantsDuCheminSontCrees) {
  const DataFolder d = choose_data_folder(tmp.path() + "/nouveau/share", programme());
  EXPECT_EQ(d.path, tmp.path() + "/nouveau/share/Zelto/");
  EXPECT_TRUE(QFileInfo(d.path).isDir());
}

TEST_F(DossierDonnees, SansDossierDeDonneesZeltoVaAcoteDuProgramme) {
  // A null string and a string of only spaces are both taken as no data folder at all.
  for (const QString& vide : {QString(), QString("   ")}) {
    const DataFolder d = choose_data_folder(vide, programme());
    EXPECT_EQ(d.path, programme() + "/Zelto/");
    EXPECT_TRUE(d.usable);
  }
  // Both calls chose the same folder beside the program, and nothing was written under "share".
  EXPECT_EQ(contenu(tmp.path()), QStringList({"bin", "bin/Zelto", "share"}));
}

TEST_F(DossierDonnees, DossierDeDonneesInutilisableRepliSurSirvanel) {
  // A file where the data folder should be: nothing can be created below it.
  creer_fichier(tmp.path() + "/fichier");
  // The folder below "fichier" cannot be created because "fichier" is a regular file, so the
  // fallback is used and is still reported usable.
  const DataFolder d = choose_data_folder(tmp.path() + "/fichier", programme());
  EXPECT_EQ(d.path, programme() + "/Sirvanel/");
  EXPECT_TRUE(d.usable);
  EXPECT_TRUE(QFileInfo(programme() + "/Sirvanel").isDir());

  // "Zelto" itself taken by a file.
  creer_fichier(donnees() + "/Zelto");
  // "share" is a real folder here; only the "Zelto" entry is blocked, and that alone is enough to
  // fall back.
  EXPECT_EQ(choose_data_folder(donnees(), programme()).path, programme() + "/Sirvanel/");
}

TEST_F(DossierDonnees, QuandMemeLeRepliEchoueLeProgrammeDemarreEtLeDitUneFois) {
  creer_fichier(tmp.path() + "/fichier");
  // The program folder also lies below the file, so the fallback cannot be created either; the
  // path is still the fallback's, with `usable` false.
  const DataFolder d = choose_data_folder(tmp.path() + "/fichier", tmp.path() + "/fichier/bin");
  EXPECT_FALSE(d.usable);
  EXPECT_EQ(d.path, tmp.path() + "/fichier/bin/Sirvanel/");

  // The test reads the announced messages back from `messages.shown`.
  ui::RecordingMessages messages;
  announce_data_folder(nullptr, d);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].title, "Attention");
  EXPECT_TRUE(messages.shown[0].text.contains("ne pourront pas être enregistrées"))
      << messages.shown[0].text.toStdString();

  messages.shown.clear();
  // A usable folder is announced silently.
  announce_data_folder(nullptr, choose_data_folder(donnees(), programme()));
  EXPECT_TRUE(messages.shown.empty());
}

// The user's data folder comes from XDG_DATA_HOME, or ~/.local/share without it.
class DossierUtilisateur : public ::testing::Test {
 protected:
  void SetUp() override {
    // qgetenv returns a null QByteArray for an unset variable, which TearDown uses to tell unset
    // from set-but-empty.
    ancien_home = qgetenv("HOME");
    ancien_xdg = qgetenv("XDG_DATA_HOME");
  }
  void TearDown() override {
    qputenv("HOME", ancien_home);
    if (ancien_xdg.isNull())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", ancien_xdg);
  }
  QByteArray ancien_home, ancien_xdg;
  QTemporaryDir tmp;
};

TEST_F(DossierUtilisateur, XdgDataHome) {
  qputenv("XDG_DATA_HOME", (tmp.path() + "/xdg").toUtf8());
  EXPECT_EQ(user_data_folder(), tmp.path() + "/xdg");
  EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/xdg"));  // asking does not create it
  // The folder is created by choose_data_folder, not by asking user_data_folder.
  EXPECT_EQ(choose_data_folder(user_data_folder(), tmp.path() + "/bin").path, tmp.path() + "/xdg/Zelto/");
}

TEST_F(DossierUtilisateur, SansXdgDataHomeLocalShareDuDossierPersonnel) {
  qunsetenv("XDG_DATA_HOME");
  qputenv("HOME", tmp.path().toUtf8());
  EXPECT_EQ(user_data_folder(), tmp.path() + "/.local/share");
  const DataFolder d = choose_data_folder(user_data_folder(), tmp.path() + "/bin");
  EXPECT_EQ(d.path, tmp.path() + "/.local/share/Zelto/");
  EXPECT_TRUE(QFileInfo(d.path).isDir());
}

}  // namespace
}  // namespace shell
