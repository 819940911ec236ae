// The Debian package as `./dev package` makes it: built once into a temporary folder, checked
// by desktop-file-validate, appstreamcli, lintian and man, then unpacked with dpkg-deb and
// its program run beside the build's.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "tests/print/pdf_lu.h"
#include "tests/support/process_run_qt.h"

namespace {

using test_support::ProcessRun;
using test_support::run_process;

constexpr const char* kDeb = "zelto_" ZELTO_VERSION "_amd64.deb";

class Paquet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dossier = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dossier->isValid());
    const ProcessRun cpack = run_process(ZELTO_CPACK, {"--config", ZELTO_CPACK_CONFIG, "-B", dossier->path()},
                                         QProcessEnvironment::systemEnvironment(), 300000);
    ASSERT_EQ(cpack.status, 0) << cpack.out << cpack.err;
    const ProcessRun x = run_process("dpkg-deb", {"-x", deb(), racine()});
    ASSERT_EQ(x.status, 0) << x.err;
  }
  static void TearDownTestSuite() { dossier.reset(); }

  void SetUp() override {
    ASSERT_TRUE(QFileInfo(deb()).isFile()) << "no package " << kDeb;
    ASSERT_TRUE(QFileInfo(racine()).isDir()) << "the package was not unpacked";
  }

  static QString deb() { return dossier->filePath(kDeb); }
  static QString racine() { return dossier->filePath("racine"); }
  static QString extrait(const QString& chemin) { return QDir(racine()).filePath(chemin); }
  // The one metainfo file, named after the component's id.
  static QString metainfo() {
    const QStringList fichiers =
        QDir(extrait("usr/share/metainfo")).entryList({"*.metainfo.xml"}, QDir::Files);
    EXPECT_EQ(fichiers.size(), 1) << fichiers.join(' ').toStdString();
    return fichiers.isEmpty() ? QString() : extrait("usr/share/metainfo/" + fichiers.first());
  }

  // The value of one field of the package's control file.
  static std::string champ(const char* nom) {
    const ProcessRun r = run_process("dpkg-deb", {"--field", deb(), nom});
    EXPECT_EQ(r.status, 0) << r.err;
    return QString::fromStdString(r.out).trimmed().toStdString();
  }

  static inline std::unique_ptr<QTemporaryDir> dossier;
};

TEST_F(Paquet, ContientLeProgrammeEtSonIntegrationAuBureau) {
  for (const char* chemin :
       {"usr/bin/zelto", "usr/lib/zelto/zelto-window", "usr/lib/zelto/modules/zelto-printers.so",
        "usr/share/applications/zelto.desktop", "usr/share/icons/hicolor/scalable/apps/zelto.svg",
        "usr/share/icons/hicolor/48x48/apps/zelto.png", "usr/share/man/man1/zelto.1.gz",
        "usr/share/doc/zelto/copyright", "usr/share/doc/zelto/changelog.gz"})
    EXPECT_TRUE(QFileInfo(extrait(chemin)).isFile()) << chemin;
  EXPECT_TRUE(QFileInfo(extrait("usr/bin/zelto")).isExecutable());
  EXPECT_TRUE(QFileInfo(metainfo()).isFile());

  EXPECT_EQ(champ("Package"), "zelto");
  EXPECT_EQ(champ("Architecture"), "amd64");
  // One version everywhere: the file name, the control file and what the program says.
  EXPECT_EQ(champ("Version"), ZELTO_VERSION);
  EXPECT_EQ(run_process(extrait("usr/bin/zelto"), {"--version"}).out, "zelto " + champ("Version") + "\n");
}

// The maintainer is the project's contact, the one "A propos..." shows, not a placeholder.
TEST_F(Paquet, MainteneurEstLeContactDuProjet) {
  EXPECT_EQ(champ("Maintainer"), "Zelto Version Pro <" ZELTO_CONTACT ">");
  EXPECT_EQ(std::string(ZELTO_CONTACT).find("example."), std::string::npos);
}

// Both programs and the printers module, as installed, are hardened as Debian's own are
// (what lintian's hardening tags look for): position-independent, the relocation table
// read-only and bound at start-up, stack canaries and the checked (_chk) versions of the
// buffer functions.
TEST_F(Paquet, ProgrammesDurcisCommeCeuxDeDebian) {
  struct Cas {
    const char* chemin;
    bool programme;
  };
  for (const Cas& c : {Cas{"usr/bin/zelto", true}, Cas{"usr/lib/zelto/zelto-window", true},
                       Cas{"usr/lib/zelto/modules/zelto-printers.so", false}}) {
    SCOPED_TRACE(c.chemin);
    const QString fichier = extrait(c.chemin);
    const ProcessRun entete = run_process("readelf", {"-h", "-W", fichier});
    ASSERT_EQ(entete.status, 0) << entete.err;
    EXPECT_TRUE(QString::fromStdString(entete.out).contains(QRegularExpression("Type:\\s+DYN ")));
    const ProcessRun segments = run_process("readelf", {"-l", "-W", fichier});
    EXPECT_NE(segments.out.find("GNU_RELRO"), std::string::npos);
    const ProcessRun dynamique = run_process("readelf", {"-d", "-W", fichier});
    EXPECT_TRUE(QString::fromStdString(dynamique.out).contains(QRegularExpression("\\(FLAGS\\)\\s+BIND_NOW")))
        << dynamique.out;
    if (c.programme) {
      EXPECT_TRUE(QString::fromStdString(dynamique.out).contains(QRegularExpression("\\(FLAGS_1\\).* PIE")))
          << dynamique.out;
    }
    const ProcessRun symboles = run_process("readelf", {"--dyn-syms", "-W", fichier});
    const QString noms = QString::fromStdString(symboles.out);
    EXPECT_TRUE(noms.contains(QRegularExpression("\\b__stack_chk_fail\\b")));
    // The module calls no buffer function that has a checked version (strlen has none).
    if (c.programme) {
      EXPECT_TRUE(noms.contains(QRegularExpression("\\b__(?!stack_)[a-z_]+_chk\\b")))
          << "no checked function";
    }
  }
}

TEST_F(Paquet, DependDeCeQueLeProgrammeChargeALExecution) {
  // Depends is "name (>= version), name, ...": the names alone.
  std::set<std::string> noms;
  const QString depends = QString::fromStdString(champ("Depends"));
  for (const QString& d : depends.split(',', Qt::SkipEmptyParts))
    noms.insert(d.trimmed().section(' ', 0, 0).toStdString());
  // From the binary: Qt's libraries (the X11 and offscreen platforms come with libqt6gui6)
  // and CUPS. Added by hand: the fonts the windows draw with and Qt's French texts.
  for (const char* nom : {"libqt6gui6", "libqt6widgets6", "libqt6printsupport6", "libcups2", "libc6",
                          "fonts-liberation", "fonts-dejavu-core", "qt6-translations-l10n"})
    EXPECT_TRUE(noms.count(nom)) << nom << " missing from Depends: " << depends.toStdString();
  // A Wayland session without XWayland needs Qt's Wayland plugin, installed by default.
  EXPECT_EQ(champ("Recommends"), "qt6-wayland");
}

TEST_F(Paquet, EntreeDeBureauValide) {
  const ProcessRun r =
      run_process("desktop-file-validate", {extrait("usr/share/applications/zelto.desktop")});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("error:"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("warning:"), std::string::npos) << r.out;
}

TEST_F(Paquet, MetainfoValide) {
  const ProcessRun seul = run_process("appstreamcli", {"validate", "--no-net", "--strict", metainfo()});
  EXPECT_EQ(seul.status, 0) << seul.out << seul.err;
  // The whole installed tree: the metainfo with the desktop entry it launches.
  const ProcessRun arbre = run_process("appstreamcli", {"validate-tree", "--no-net", racine()});
  EXPECT_EQ(arbre.status, 0) << arbre.out << arbre.err;
}

// What lintian says of this package below a warning today (as information or as an
// experimental tag), accepted even where a later lintian makes it a warning, each for its
// reason. Any other warning, and any error, fails: a later lintian's new warning is read,
// then either fixed or written here with its reason.
const std::map<std::string, std::string> kEtiquettesAcceptees = {
    {"typo-in-manual-page",
     "the manual page is French; lintian's spelling list is English "
     "(\"complet\", \"invalide\" are French words)"},
    {"executable-in-usr-lib",
     "zelto-window is the private program `zelto` hands the window to, "
     "not a command: /usr/lib/zelto is its place, out of PATH"},
    {"hardening-no-bindnow",
     "the package is made by CPack from the CMake build, not by "
     "dpkg-buildpackage, so Debian's hardening link flags are not applied"},
    {"hardening-no-fortify-functions", "as hardening-no-bindnow: no dpkg-buildflags in the CMake build"},
    {"binary-has-unneeded-section",
     "the compiler's .comment section, a few bytes; CPack strips no "
     "more than the symbols"},
};

TEST_F(Paquet, LintianNeTrouveQueLesAvertissementsAcceptes) {
  // Every tag down to the informational ones, one per line: "W: zelto: tag detail...".
  const ProcessRun r =
      run_process("lintian", {"--fail-on", "none", "--display-info", "--tag-display-limit", "0", deb()},
                  QProcessEnvironment::systemEnvironment(), 300000);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const QRegularExpression ligne(R"(^([EWIPXON]): [^ ]+: ([a-z0-9+.-]+))");
  for (const QString& texte : QString::fromStdString(r.out).split('\n', Qt::SkipEmptyParts)) {
    const auto m = ligne.match(texte);
    if (!m.hasMatch()) {
      ADD_FAILURE() << "a line of lintian this test cannot read: " << texte.toStdString();
      continue;
    }
    const std::string niveau = m.captured(1).toStdString(), tag = m.captured(2).toStdString();
    if (niveau == "E") ADD_FAILURE() << "lintian error: " << m.captured(0).toStdString();
    if (niveau == "W" && !kEtiquettesAcceptees.contains(tag))
      ADD_FAILURE() << "lintian warning not accepted: " << m.captured(0).toStdString();
  }
}

TEST_F(Paquet, PageDeManuelSansAvertissementEtAvecChaqueOption) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "C.UTF-8");
  env.insert("MANWIDTH", "100");
  const ProcessRun man =
      run_process("man", {"--warnings", "-E", "UTF-8", "-l", extrait("usr/share/man/man1/zelto.1.gz")}, env);
  ASSERT_EQ(man.status, 0) << man.err;
  EXPECT_EQ(man.err, "");
  for (const char* mot : {"ZELTO EXPORT", "ZELTO PRINT", "Statuts de sortie", "Rovazaru.txt", "Windows-1252",
                          "CR LF", "XDG_DATA_HOME", "Sirvanel", "caractere", "annee"})
    EXPECT_NE(man.out.find(mot), std::string::npos) << mot;
  // No word is cut at a line's end: groff's hyphenation rules are English ones
  // ("enreg-istrement").
  const QRegularExpression coupe("\\w\\x{2010}\\n");
  EXPECT_FALSE(QString::fromStdString(man.out).contains(coupe))
      << coupe.match(QString::fromStdString(man.out)).captured().toStdString();
  // Every option that a command's usage names is described in the page, not only listed in
  // its synopsis.
  const std::size_t description = man.out.find("\nDESCRIPTION\n");
  ASSERT_NE(description, std::string::npos);
  const QRegularExpression option("--[a-z][a-z-]*");
  for (const char* commande : {"export", "print"}) {
    const ProcessRun usage = run_process(ZELTO_PROGRAMME, std::vector<std::string>{commande, "--help"});
    ASSERT_EQ(usage.status, 0);
    auto it = option.globalMatch(QString::fromStdString(usage.out));
    int options = 0;
    for (; it.hasNext(); ++options) {
      const std::string o = it.next().captured().toStdString();
      EXPECT_NE(man.out.find(o, description), std::string::npos) << commande << " " << o;
    }
    EXPECT_GE(options, 8) << commande;
  }
}

// The installed `zelto` hands `print` to the windowed program it finds in /usr/lib/zelto,
// which prints the person into a PDF without any display; an option that program does not
// know is refused by it with the usage status.
TEST_F(Paquet, LeProgrammeDuPaquetPasseLaMainAuProgrammeFenetre) {
  QTemporaryDir sortie;
  ASSERT_TRUE(sortie.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  env.insert("XDG_DATA_HOME", sortie.filePath("donnees"));
  env.insert("XDG_RUNTIME_DIR", sortie.path());
  const QString pdf = sortie.filePath("marie.pdf");
  const ProcessRun imprime =
      run_process(extrait("usr/bin/zelto"),
                  {"print", "--pdf", pdf, "--first-name", "Marie", "--surname", "Dupont", "--day", "12",
                   "--month", "7", "--year", "1975", "--view", "caractere,trace"},
                  env, 120000);
  EXPECT_EQ(imprime.status, 0) << imprime.err;
  const std::string texte = test_impression::texte_lu(pdf);
  EXPECT_NE(texte.find("Zelto Pro - Caractère - Marie Dupont"), std::string::npos) << texte.substr(0, 400);
  EXPECT_NE(texte.find("Marie Dupont : Tracé de vie"), std::string::npos) << texte.substr(0, 400);

  const ProcessRun inconnue = run_process(extrait("usr/bin/zelto"), {"print", "--pas-une-option"}, env);
  EXPECT_EQ(inconnue.status, 64) << inconnue.err;
  EXPECT_EQ(inconnue.out, "");
  EXPECT_NE(inconnue.err.find("zelto print : "), std::string::npos) << inconnue.err;
  EXPECT_NE(inconnue.err.find("--pas-une-option"), std::string::npos) << inconnue.err;
}

// A copy of `zelto` alone, with no windowed program beside it nor in ../lib/zelto: the
// export still works, anything else says in French what is missing and exits with 127.
TEST_F(Paquet, LeProgrammeSeulDitQueLeProgrammeFenetreManque) {
  QTemporaryDir seul;
  ASSERT_TRUE(seul.isValid());
  const QString copie = seul.filePath("bin/zelto");
  ASSERT_TRUE(QDir().mkpath(seul.filePath("bin")));
  ASSERT_TRUE(QFile::copy(extrait("usr/bin/zelto"), copie));
  for (const QStringList& args : {QStringList{}, QStringList{"print", "--pdf", seul.filePath("x.pdf")}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const ProcessRun r = run_process(copie, args);
    EXPECT_EQ(r.status, 127);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zelto : le programme « zelto-window » est introuvable à côté de " +
                         seul.filePath("bin").toStdString() + "\n");
  }
  EXPECT_FALSE(QFileInfo::exists(seul.filePath("x.pdf")));
  const ProcessRun exporte =
      run_process(copie, {"export", "--first-name", "Marie", "--surname", "Dupont", "--day", "12", "--month",
                          "7", "--year", "1975", "--view", "plan"});
  EXPECT_EQ(exporte.status, 0) << exporte.err;
}

TEST_F(Paquet, LExportDuPaquetEstCeluiDuBuild) {
  const QStringList personne = {"export", "--first-name", "Hélène",    "--surname", "Dupont",
                                "--day",  "12",           "--month",   "7",         "--year",
                                "1975",   "--today",      "2010-06-01"};
  const ProcessRun installe = run_process(extrait("usr/bin/zelto"), personne);
  const ProcessRun build = run_process(ZELTO_PROGRAMME, personne);
  ASSERT_EQ(installe.status, 0) << installe.err;
  EXPECT_EQ(installe.err, "");
  EXPECT_GT(installe.out.size(), 1000u);
  EXPECT_EQ(installe.out, build.out);
}

}  // namespace
