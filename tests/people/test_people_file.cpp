// The saved-people file: its bytes, its damaged lines, the identity rule, the refused
// names and every way reading or writing it can fail.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <cstring>

#include "shell/people_file.h"
#include "dossier_temporaire.h"

namespace shell {
namespace {

using people_test::contenu_dossier;
using people_test::DossierTemporaire;
using people_test::ecrire_octets;
using people_test::lire_octets;
using zelto::Champ;

// Windows-1252, CR LF, as the Windows program writes it: É = C9, œ = 9C, é = E9,
// ü = FC, € = 80.
const std::string kFichierWindows =
    "\"Martin\",\"\xC9lise\",\"05\",\"03\",\"1960\"\r\n"
    "\"C\x9C" "ur\",\"Zo\xE9\",\"1\",\"1\",\"1950\"\r\n"
    "\"M\xFCller\",\"J\xFCrgen\",\"31\",\"12\",\"2001\"\r\n"
    "\"\x80uro\",\"Ren\xE9" "e\",\"\",\"x\",\"1977\"\r\n";

TEST(FichierPersonnes, LitLeFichierWindowsOctetParOctet) {
  const PeopleFile f = analyser_personnes(kFichierWindows);
  const std::vector<SavedPerson> attendu = {
      {U"Martin", U"Élise", U"05", U"03", U"1960"},
      {U"Cœur", U"Zoé", U"1", U"1", U"1950"},
      {U"Müller", U"Jürgen", U"31", U"12", U"2001"},
      {U"€uro", U"Renée", U"", U"x", U"1977"},  // dates kept as typed, valid or not
  };
  EXPECT_EQ(f.personnes(), attendu);
  EXPECT_EQ(f.lignes.size(), 4u);
}

TEST(FichierPersonnes, EcritLaLigneEnWindows1252AvecCrLf) {
  EXPECT_EQ(ligne_personne({U"Lefèvre", U"François", U"5", U"3", U"1960"}),
            "\"Lef\xE8vre\",\"Fran\xE7ois\",\"5\",\"3\",\"1960\"\r\n");
  EXPECT_EQ(ligne_personne({U"Cœur", U"Zoé", U"05", U"", U"abc"}), "\"C\x9C" "ur\",\"Zo\xE9\",\"05\",\"\",\"abc\"\r\n");
}

TEST(FichierPersonnes, SaisieRogneeCommeTapee) {
  const SavedPerson p = depuis_saisie({U"  Jean  Pierre ", U" de La Tour", U" 05 ", U"3", U"  "});
  EXPECT_EQ(p, (SavedPerson{U"de La Tour", U"Jean  Pierre", U"05", U"3", U""}));
  EXPECT_EQ(vers_saisie(p).prenom, U"Jean  Pierre");
  EXPECT_EQ(vers_saisie(p).nom, U"de La Tour");
}

TEST(FichierPersonnes, LignesLfEtDerniereLigneSansFin) {
  const std::string octets = "\"A\",\"a\",\"1\",\"2\",\"3\"\n\"B\",\"b\",\"4\",\"5\",\"6\"";
  const PeopleFile f = analyser_personnes(octets);
  ASSERT_EQ(f.nombre(), 2u);
  EXPECT_EQ(f.personne(1), (SavedPerson{U"B", U"b", U"4", U"5", U"6"}));
  // The new person starts a line of its own; the lines before keep their bytes.
  EXPECT_EQ(contenu_apres_enregistrement(f, {U"C", U"c", U"7", U"8", U"9"}),
            octets + "\r\n\"C\",\"c\",\"7\",\"8\",\"9\"\r\n");
}

// Lines that are not five items are not listed, keep their bytes and shift nothing.
const std::string kFichierAbime =
    "\"Dupont\",\"Marie\",\"12\",\"7\"\r\n"                  // four items
    "\"Durand\",\"Luc\",\"1\",\"2\",\"1980\"\r\n"            // person 0
    "\"Bad\",\"quote,\"1\",\"2\",\"3\"\r\n"                  // text after a closing quote
    "\r\n"                                                   // blank line
    "\"A\",\"b\",\"1\",\"2\",\"3\",\"4\"\r\n"                // six items
    "\"Petit\",\"Jean\",\"3\",\"4\",\"1990\"\r\n"            // person 1
    "\"Zorro,\"Diego\r\n"                                    // unbalanced quotes
    "\xFF\xFE garbage\r\n"                                   // one unquoted item
    " \"Leroy\" ,\t\"Anne\",\"5\",\"6\",\"1970\"\n"          // person 2: blanks around items, LF
    "Moreau,Paul ,8,9,1960\r\n"                              // person 3: unquoted items
    "\"Dupont, fils\",\"Marc\",\"1\",\"1\",\"2000\"";        // person 4: comma inside quotes, no line end

TEST(FichierPersonnes, LignesAbimeesNonListeesSansDecalage) {
  const PeopleFile f = analyser_personnes(kFichierAbime);
  const std::vector<SavedPerson> attendu = {
      {U"Durand", U"Luc", U"1", U"2", U"1980"},    {U"Petit", U"Jean", U"3", U"4", U"1990"},
      {U"Leroy", U"Anne", U"5", U"6", U"1970"},    {U"Moreau", U"Paul", U"8", U"9", U"1960"},
      {U"Dupont, fils", U"Marc", U"1", U"1", U"2000"},
  };
  EXPECT_EQ(f.personnes(), attendu);
  EXPECT_EQ(f.lignes.size(), 11u);
}

TEST(FichierPersonnes, LignesAbimeesGardeesOctetParOctet) {
  const PeopleFile f = analyser_personnes(kFichierAbime);
  std::string attendu = kFichierAbime;
  const std::string ancienne = "\"Petit\",\"Jean\",\"3\",\"4\",\"1990\"\r\n";
  attendu.replace(attendu.find(ancienne), ancienne.size(), "\"Petit\",\"Jean\",\"30\",\"4\",\"1990\"\r\n");
  EXPECT_EQ(contenu_apres_enregistrement(f, {U"Petit", U"Jean", U"30", U"4", U"1990"}), attendu);

  EXPECT_EQ(contenu_apres_enregistrement(f, {U"Neuf", U"Ève", U"1", U"1", U"2001"}),
            kFichierAbime + "\r\n\"Neuf\",\"\xC8ve\",\"1\",\"1\",\"2001\"\r\n");
}

TEST(FichierPersonnes, RemplaceSeulementLaPremiereFiche) {
  const std::string octets =
      "\"Dupont\",\"Marie\",\"1\",\"1\",\"1950\"\r\n"
      "\"Dupont\",\"Marie\",\"2\",\"2\",\"1952\"\r\n"
      "\"\",\"\",\"3\",\"3\",\"1953\"\r\n";
  const PeopleFile f = analyser_personnes(octets);
  // The second Marie Dupont and the record without names stay as they are.
  EXPECT_EQ(contenu_apres_enregistrement(f, {U"Dupont", U"Marie", U"9", U"9", U"1999"}),
            "\"Dupont\",\"Marie\",\"9\",\"9\",\"1999\"\r\n"
            "\"Dupont\",\"Marie\",\"2\",\"2\",\"1952\"\r\n"
            "\"\",\"\",\"3\",\"3\",\"1953\"\r\n");
}

TEST(FichierPersonnes, IdentiteExacteSurPrenomEtNom) {
  const PeopleFile f = analyser_personnes("\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n");
  EXPECT_EQ(trouver_personne(f, U"Marie", U"Dupont"), 0u);
  for (const auto& [prenom, nom] : std::vector<std::pair<zelto::Texte, zelto::Texte>>{
           {U"Marie", U"DUPONT"}, {U"marie", U"Dupont"}, {U"Marié", U"Dupont"}, {U"Marie", U"Du pont"},
           {U"Dupont", U"Marie"}}) {
    EXPECT_FALSE(trouver_personne(f, prenom, nom)) << zelto::vers_utf8(prenom) << " " << zelto::vers_utf8(nom);
  }
  EXPECT_EQ(contenu_apres_enregistrement(f, {U"DUPONT", U"Marie", U"1", U"1", U"1"}),
            f.octets + "\"DUPONT\",\"Marie\",\"1\",\"1\",\"1\"\r\n");
}

TEST(FichierPersonnes, NomOuPrenomVideNAjouteRien) {
  const PeopleFile f = analyser_personnes(kFichierWindows);
  EXPECT_EQ(contenu_apres_enregistrement(f, {U"", U"Marie", U"1", U"2", U"1975"}), kFichierWindows);
  EXPECT_EQ(contenu_apres_enregistrement(f, {U"Dupont", U"", U"1", U"2", U"1975"}), kFichierWindows);
  EXPECT_EQ(contenu_apres_enregistrement(analyser_personnes(""), {U"", U"", U"", U"", U""}), "");
}

TEST(FichierPersonnes, RefusDesTextesQueLeFichierNePeutTenir) {
  struct Cas {
    SavedPerson personne;
    Champ champ;
    std::string message;
  };
  const std::string fin = ", que le fichier des personnes enregistrées ne peut pas contenir.\nRien n'a été enregistré.";
  const std::vector<Cas> cas = {
      {{U"Du\"pont", U"Marie", U"1", U"1", U"1"}, Champ::Text2, "Le nom contient un guillemet (\")" + fin},
      {{U"Dupont", U"Ma;rie", U"1", U"1", U"1"}, Champ::Text1, "Le prénom contient un point-virgule (;)" + fin},
      {{U"Dupont", U"Marie", U"1\n2", U"1", U"1"}, Champ::Text3, "Le jour contient un saut de ligne" + fin},
      {{U"Dupont", U"Marie", U"1", U"1\r", U"1"}, Champ::Text4, "Le mois contient un saut de ligne" + fin},
      {{U"Dupont", U"Marie", U"1", U"1", U"19;75"}, Champ::Text5, "L'année contient un point-virgule (;)" + fin},
      {{U"Wałęsa", U"Lech", U"1", U"1", U"1"}, Champ::Text2, "Le nom contient le caractère « ł » (U+0142)" + fin},
      {{U"Snow", U"☃", U"1", U"1", U"1"}, Champ::Text1, "Le prénom contient le caractère « ☃ » (U+2603)" + fin},
      // The boxes are checked left to right: the first name before the surname.
      {{U"Du\"pont", U"Ma;rie", U"1", U"1", U"1"}, Champ::Text1, "Le prénom contient un point-virgule (;)" + fin},
  };
  for (const auto& c : cas) {
    const auto refus = refus_enregistrement(c.personne);
    ASSERT_TRUE(refus) << c.message;
    EXPECT_EQ(refus->champ, c.champ) << c.message;
    EXPECT_EQ(refus->message, c.message);
  }
  // Everything Windows-1252 holds passes, the euro sign and a tab included.
  EXPECT_FALSE(refus_enregistrement({U"Œuvre-d'Été", U"Zoé €\tÿ", U"05", U"", U"abc"}));
}

TEST(LecturePersonnes, FichierAbsentOuIlisible) {
  DossierTemporaire d;
  EXPECT_EQ(lire_personnes(d.chemin()).etat, LecturePersonnes::Etat::Absent);
  EXPECT_EQ(lire_personnes(d / "pas-de-dossier").etat, LecturePersonnes::Etat::Absent);

  ecrire_octets(d / "Rovazaru.txt", kFichierWindows);
  const LecturePersonnes lu = lire_personnes(d.chemin());
  ASSERT_EQ(lu.etat, LecturePersonnes::Etat::Lu);
  EXPECT_EQ(lu.fichier.octets, kFichierWindows);
  EXPECT_EQ(lu.fichier.nombre(), 4u);

  // A folder in the file's place.
  DossierTemporaire d2;
  std::filesystem::create_directory(d2 / "Rovazaru.txt");
  const LecturePersonnes dossier = lire_personnes(d2.chemin());
  EXPECT_EQ(dossier.etat, LecturePersonnes::Etat::Erreur);
  EXPECT_EQ(dossier.erreur.message, "Impossible de lire le fichier des personnes enregistrées « " +
                                        (d2 / "Rovazaru.txt").string() + " » : un dossier porte ce nom.");

  // No DataFolder at all: never the current directory instead.
  const LecturePersonnes sans = lire_personnes("");
  EXPECT_EQ(sans.etat, LecturePersonnes::Etat::Erreur);
  EXPECT_EQ(sans.erreur.message, "Impossible de lire le fichier des personnes enregistrées « Rovazaru.txt » : "
                                 "aucun dossier de données n'est défini.");

  // A DataFolder that is a regular file.
  const LecturePersonnes fichier = lire_personnes(d / "Rovazaru.txt");
  EXPECT_EQ(fichier.etat, LecturePersonnes::Etat::Erreur);
  EXPECT_NE(fichier.erreur.message.find("une partie du chemin n'est pas un dossier"), std::string::npos)
      << fichier.erreur.message;
}

TEST(LecturePersonnes, FichierSansDroitDeLecture) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads whatever the permission bits say";
  DossierTemporaire d;
  ecrire_octets(d / "Rovazaru.txt", kFichierWindows);
  std::filesystem::permissions(d / "Rovazaru.txt", std::filesystem::perms::none);
  const LecturePersonnes lu = lire_personnes(d.chemin());
  EXPECT_EQ(lu.etat, LecturePersonnes::Etat::Erreur);
  EXPECT_NE(lu.erreur.message.find("accès refusé"), std::string::npos);
}

TEST(EcriturePersonnes, RemplaceLeFichierEtLaSauvegarde) {
  DossierTemporaire d;
  ecrire_octets(d / "Rovazaru.txt", "ancien");
  ecrire_octets(d / "Rovazaru.bak", "avant-dernier");
  std::filesystem::permissions(d / "Rovazaru.txt", std::filesystem::perms(0640));
  ASSERT_FALSE(ecrire_personnes(d.chemin(), "ancien", "nouveau"));
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), "nouveau");
  EXPECT_EQ(lire_octets(d / "Rovazaru.bak"), "ancien");
  EXPECT_EQ(contenu_dossier(d.chemin()), (std::vector<std::string>{"Rovazaru.bak", "Rovazaru.txt"}));
  // The new file keeps the access rights of the one it replaced.
  EXPECT_EQ(std::filesystem::status(d / "Rovazaru.txt").permissions(), std::filesystem::perms(0640));
}

TEST(EcriturePersonnes, EchecNeChangeRien) {
  {  // The DataFolder has gone.
    DossierTemporaire d;
    const auto absent = d / "disparu";
    const auto e = ecrire_personnes(absent, "", "x");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, "Impossible d'écrire le fichier des personnes enregistrées « " +
                              (absent / "Rovazaru.txt").string() +
                              " » : le dossier n'existe pas.\nRien n'a été enregistré.");
    EXPECT_TRUE(contenu_dossier(d.chemin()).empty());
  }
  {  // No DataFolder at all.
    const auto e = ecrire_personnes("", "", "x");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, "Impossible d'écrire le fichier des personnes enregistrées : aucun dossier de données "
                          "n'est défini.\nRien n'a été enregistré.");
  }
  {  // The DataFolder is a regular file.
    DossierTemporaire d;
    ecrire_octets(d / "fichier", "f");
    const auto e = ecrire_personnes(d / "fichier", "", "x");
    ASSERT_TRUE(e);
    EXPECT_NE(e->message.find("une partie du chemin n'est pas un dossier"), std::string::npos) << e->message;
    EXPECT_EQ(lire_octets(d / "fichier"), "f");
  }
  {  // A file its owner made read-only, which root could otherwise replace.
    DossierTemporaire d;
    ecrire_octets(d / "Rovazaru.txt", "ancien");
    std::filesystem::permissions(d / "Rovazaru.txt", std::filesystem::perms(0444));
    const auto e = ecrire_personnes(d.chemin(), "ancien", "nouveau");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, "Impossible d'écrire le fichier des personnes enregistrées « " +
                              (d / "Rovazaru.txt").string() + " » : accès refusé.\nRien n'a été enregistré.");
    EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), "ancien");
    EXPECT_EQ(contenu_dossier(d.chemin()), std::vector<std::string>{"Rovazaru.txt"});
  }
  {  // A folder in the backup's place: the saved people stay as they were.
    DossierTemporaire d;
    ecrire_octets(d / "Rovazaru.txt", "ancien");
    std::filesystem::create_directory(d / "Rovazaru.bak");
    const auto e = ecrire_personnes(d.chemin(), "ancien", "nouveau");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, "Impossible d'écrire la copie de sauvegarde « " + (d / "Rovazaru.bak").string() +
                              " » : un dossier porte ce nom.\nRien n'a été enregistré.");
    EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), "ancien");
    EXPECT_TRUE(std::filesystem::is_directory(d / "Rovazaru.bak"));
    EXPECT_EQ(contenu_dossier(d.chemin()), (std::vector<std::string>{"Rovazaru.bak", "Rovazaru.txt"}));
  }
}

// A disk that fills up part-way: the file-size limit makes the write fail after 1000
// bytes, in a child process so that the limit stays there.
TEST(EcriturePersonnes, DisquePleinNeChangeRien) {
  DossierTemporaire d;
  const std::string ancien = kFichierWindows;
  ecrire_octets(d / "Rovazaru.txt", ancien);
  ecrire_octets(d / "Rovazaru.bak", "sauvegarde");
  std::string nouveau;
  while (nouveau.size() < 5000) nouveau += ligne_personne({U"Dupont", U"Marie", U"12", U"7", U"1975"});

  int tube[2];
  ASSERT_EQ(::pipe(tube), 0);
  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    ::close(tube[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{1000, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    const auto e = ecrire_personnes(d.chemin(), ancien, nouveau);
    const std::string message = e ? e->message : "réussi";
    (void)!::write(tube[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(tube[1]);
  std::string message;
  char tampon[512];
  for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;) message.append(tampon, std::size_t(n));
  ::close(tube[0]);
  int statut = 0;
  ::waitpid(enfant, &statut, 0);
  ASSERT_TRUE(WIFEXITED(statut));

  EXPECT_EQ(message, "Impossible d'écrire le fichier des personnes enregistrées « " +
                         (d / "Rovazaru.txt").string() +
                         " » : le fichier dépasse la taille permise.\nRien n'a été enregistré.");
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), ancien);
  EXPECT_EQ(lire_octets(d / "Rovazaru.bak"), "sauvegarde");
  EXPECT_EQ(contenu_dossier(d.chemin()), (std::vector<std::string>{"Rovazaru.bak", "Rovazaru.txt"}));
}

// A save killed while it writes: the file is the old one or the new one, never a part.
TEST(EcriturePersonnes, SauvegardeInterrompueLaisseUnFichierComplet) {
  DossierTemporaire d;
  std::string ancien;
  for (int i = 0; i < 100000; ++i)
    ancien += ligne_personne({U"Nom" + zelto::depuis_utf8(std::to_string(i)), U"Prénom", U"1", U"2", U"1950"});
  ecrire_octets(d / "Rovazaru.txt", ancien);
  const SavedPerson ajout{U"Dernier", U"Arrivé", U"5", U"6", U"2000"};
  const std::string nouveau = ancien + ligne_personne(ajout);

  int interrompues = 0;
  for (int essai = 0; essai < 10 && interrompues == 0; ++essai) {
    ecrire_octets(d / "Rovazaru.txt", ancien);
    const int veille = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(veille, 0);
    ASSERT_GE(::inotify_add_watch(veille, d.chemin().c_str(), IN_CREATE), 0);

    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      LecturePersonnes lu = lire_personnes(d.chemin());
      const auto e = ecrire_personnes(d.chemin(), lu.fichier.octets, contenu_apres_enregistrement(lu.fichier, ajout));
      ::_exit(e ? 1 : 0);
    }
    // Kill the child as soon as the temporary copy of the people file appears.
    bool tue = false;
    for (int attente = 0; !tue && attente < 1000; ++attente) {
      pollfd p{veille, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) {
        if (::waitpid(enfant, nullptr, WNOHANG) == enfant) break;  // finished first: try again
        continue;
      }
      alignas(inotify_event) char tampon[4096];
      const ssize_t n = ::read(veille, tampon, sizeof tampon);
      for (ssize_t i = 0; i < n;) {
        const auto* ev = reinterpret_cast<const inotify_event*>(tampon + i);
        const std::string nom = ev->len ? ev->name : "";
        if (nom.starts_with("Rovazaru.txt.") && nom.ends_with(".tmp")) {
          ::kill(enfant, SIGKILL);
          tue = true;
          break;
        }
        i += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
      }
    }
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    ::close(veille);

    const std::string apres = lire_octets(d / "Rovazaru.txt");
    ASSERT_TRUE(apres == ancien || apres == nouveau) << "size " << apres.size();
    if (tue && WIFSIGNALED(statut)) {
      bool reste_temporaire = false;
      for (const auto& nom : contenu_dossier(d.chemin()))
        reste_temporaire |= nom.starts_with("Rovazaru.txt.") && nom.ends_with(".tmp");
      if (reste_temporaire) {
        ++interrompues;
        EXPECT_EQ(apres, ancien);  // killed before the new copy took the file's place
      }
    }
    for (const auto& nom : contenu_dossier(d.chemin()))
      if (nom.ends_with(".tmp")) std::filesystem::remove(d / nom.c_str());
  }
  EXPECT_GT(interrompues, 0) << "no save was caught part-way";

  // The next save works normally over what the killed one left.
  LecturePersonnes lu = lire_personnes(d.chemin());
  ASSERT_FALSE(ecrire_personnes(d.chemin(), lu.fichier.octets, contenu_apres_enregistrement(lu.fichier, ajout)));
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), nouveau);
  EXPECT_EQ(lire_octets(d / "Rovazaru.bak"), ancien);
}

}  // namespace
}  // namespace shell
