// The saved-people file: its bytes, its damaged lines, the identity rule, the refused
// names and every way reading or writing it can fail.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <thread>

#include "dossier_temporaire.h"
#include "people/people_file.h"

namespace people {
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
    "\"C\x9C"
    "ur\",\"Zo\xE9\",\"1\",\"1\",\"1950\"\r\n"
    "\"M\xFCller\",\"J\xFCrgen\",\"31\",\"12\",\"2001\"\r\n"
    "\"\x80uro\",\"Ren\xE9"
    "e\",\"\",\"x\",\"1977\"\r\n";

TEST(FichierPersonnes, LitLeFichierWindowsOctetParOctet) {
  const PeopleFile f = parse_people(kFichierWindows);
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
  EXPECT_EQ(ligne_personne({U"Cœur", U"Zoé", U"05", U"", U"abc"}),
            "\"C\x9C"
            "ur\",\"Zo\xE9\",\"05\",\"\",\"abc\"\r\n");
}

TEST(FichierPersonnes, SaisieRogneeCommeTapee) {
  const SavedPerson p = from_input({U"  Jean  Pierre ", U" de La Tour", U" 05 ", U"3", U"  "});
  EXPECT_EQ(p, (SavedPerson{U"de La Tour", U"Jean  Pierre", U"05", U"3", U""}));
  EXPECT_EQ(to_input(p).prenom, U"Jean  Pierre");
  EXPECT_EQ(to_input(p).nom, U"de La Tour");
}

TEST(FichierPersonnes, LignesLfEtDerniereLigneSansFin) {
  const std::string octets = "\"A\",\"a\",\"1\",\"2\",\"3\"\n\"B\",\"b\",\"4\",\"5\",\"6\"";
  const PeopleFile f = parse_people(octets);
  ASSERT_EQ(f.nombre(), 2u);
  EXPECT_EQ(f.personne(1), (SavedPerson{U"B", U"b", U"4", U"5", U"6"}));
  // The new person starts a line of its own; the lines before keep their bytes.
  EXPECT_EQ(content_after_save(f, {U"C", U"c", U"7", U"8", U"9"}),
            octets + "\r\n\"C\",\"c\",\"7\",\"8\",\"9\"\r\n");
}

// Lines that are not five items are not listed, keep their bytes and shift nothing.
const std::string kFichierAbime =
    "\"Dupont\",\"Marie\",\"12\",\"7\"\r\n"            // four items
    "\"Durand\",\"Luc\",\"1\",\"2\",\"1980\"\r\n"      // person 0
    "\"Bad\",\"quote,\"1\",\"2\",\"3\"\r\n"            // text after a closing quote
    "\r\n"                                             // blank line
    "\"A\",\"b\",\"1\",\"2\",\"3\",\"4\"\r\n"          // six items
    "\"Petit\",\"Jean\",\"3\",\"4\",\"1990\"\r\n"      // person 1
    "\"Zorro,\"Diego\r\n"                              // unbalanced quotes
    "\xFF\xFE garbage\r\n"                             // one unquoted item
    " \"Leroy\" ,\t\"Anne\",\"5\",\"6\",\"1970\"\n"    // person 2: blanks around items, LF
    "Moreau,Paul ,8,9,1960\r\n"                        // person 3: unquoted items
    "\"Dupont, fils\",\"Marc\",\"1\",\"1\",\"2000\"";  // person 4: comma inside quotes, no line end

TEST(FichierPersonnes, LignesAbimeesNonListeesSansDecalage) {
  const PeopleFile f = parse_people(kFichierAbime);
  const std::vector<SavedPerson> attendu = {
      {U"Durand", U"Luc", U"1", U"2", U"1980"},        {U"Petit", U"Jean", U"3", U"4", U"1990"},
      {U"Leroy", U"Anne", U"5", U"6", U"1970"},        {U"Moreau", U"Paul", U"8", U"9", U"1960"},
      {U"Dupont, fils", U"Marc", U"1", U"1", U"2000"},
  };
  EXPECT_EQ(f.personnes(), attendu);
  EXPECT_EQ(f.lignes.size(), 11u);
}

TEST(FichierPersonnes, LignesAbimeesGardeesOctetParOctet) {
  const PeopleFile f = parse_people(kFichierAbime);
  std::string attendu = kFichierAbime;
  const std::string ancienne = "\"Petit\",\"Jean\",\"3\",\"4\",\"1990\"\r\n";
  attendu.replace(attendu.find(ancienne), ancienne.size(), "\"Petit\",\"Jean\",\"30\",\"4\",\"1990\"\r\n");
  EXPECT_EQ(content_after_save(f, {U"Petit", U"Jean", U"30", U"4", U"1990"}), attendu);

  EXPECT_EQ(content_after_save(f, {U"Neuf", U"Ève", U"1", U"1", U"2001"}),
            kFichierAbime + "\r\n\"Neuf\",\"\xC8ve\",\"1\",\"1\",\"2001\"\r\n");
}

TEST(FichierPersonnes, RemplaceSeulementLaPremiereFiche) {
  const std::string octets =
      "\"Dupont\",\"Marie\",\"1\",\"1\",\"1950\"\r\n"
      "\"Dupont\",\"Marie\",\"2\",\"2\",\"1952\"\r\n"
      "\"\",\"\",\"3\",\"3\",\"1953\"\r\n";
  const PeopleFile f = parse_people(octets);
  // The second Marie Dupont and the record without names stay as they are.
  EXPECT_EQ(content_after_save(f, {U"Dupont", U"Marie", U"9", U"9", U"1999"}),
            "\"Dupont\",\"Marie\",\"9\",\"9\",\"1999\"\r\n"
            "\"Dupont\",\"Marie\",\"2\",\"2\",\"1952\"\r\n"
            "\"\",\"\",\"3\",\"3\",\"1953\"\r\n");
}

TEST(FichierPersonnes, IdentiteExacteSurPrenomEtNom) {
  const PeopleFile f = parse_people("\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n");
  EXPECT_EQ(find_person(f, U"Marie", U"Dupont"), 0u);
  for (const auto& [prenom, nom] : std::vector<std::pair<zelto::Text, zelto::Text>>{{U"Marie", U"DUPONT"},
                                                                                    {U"marie", U"Dupont"},
                                                                                    {U"Marié", U"Dupont"},
                                                                                    {U"Marie", U"Du pont"},
                                                                                    {U"Dupont", U"Marie"}}) {
    EXPECT_FALSE(find_person(f, prenom, nom)) << zelto::to_utf8(prenom) << " " << zelto::to_utf8(nom);
  }
  EXPECT_EQ(content_after_save(f, {U"DUPONT", U"Marie", U"1", U"1", U"1"}),
            f.octets + "\"DUPONT\",\"Marie\",\"1\",\"1\",\"1\"\r\n");
}

TEST(FichierPersonnes, NomOuPrenomVideNAjouteRien) {
  const PeopleFile f = parse_people(kFichierWindows);
  EXPECT_EQ(content_after_save(f, {U"", U"Marie", U"1", U"2", U"1975"}), kFichierWindows);
  EXPECT_EQ(content_after_save(f, {U"Dupont", U"", U"1", U"2", U"1975"}), kFichierWindows);
  EXPECT_EQ(content_after_save(parse_people(""), {U"", U"", U"", U"", U""}), "");
}

TEST(FichierPersonnes, RefusDesTextesQueLeFichierNePeutTenir) {
  struct Cas {
    SavedPerson personne;
    Champ champ;
    std::string message;
  };
  const std::string fin =
      ", que le fichier des personnes enregistrées ne peut pas contenir.\nRien n'a été enregistré.";
  const std::vector<Cas> cas = {
      {{U"Du\"pont", U"Marie", U"1", U"1", U"1"}, Champ::Text2, "Le nom contient un guillemet (\")" + fin},
      {{U"Dupont", U"Ma;rie", U"1", U"1", U"1"},
       Champ::Text1,
       "Le prénom contient un point-virgule (;)" + fin},
      {{U"Dupont", U"Marie", U"1\n2", U"1", U"1"}, Champ::Text3, "Le jour contient un saut de ligne" + fin},
      {{U"Dupont", U"Marie", U"1", U"1\r", U"1"}, Champ::Text4, "Le mois contient un saut de ligne" + fin},
      {{U"Dupont", U"Marie", U"1", U"1", U"19;75"},
       Champ::Text5,
       "L'année contient un point-virgule (;)" + fin},
      {{U"Wałęsa", U"Lech", U"1", U"1", U"1"},
       Champ::Text2,
       "Le nom contient le caractère « ł » (U+0142)" + fin},
      {{U"Snow", U"☃", U"1", U"1", U"1"},
       Champ::Text1,
       "Le prénom contient le caractère « ☃ » (U+2603)" + fin},
      // The boxes are checked left to right: the first name before the surname.
      {{U"Du\"pont", U"Ma;rie", U"1", U"1", U"1"},
       Champ::Text1,
       "Le prénom contient un point-virgule (;)" + fin},
  };
  for (const auto& c : cas) {
    const auto refus = save_refusal(c.personne);
    ASSERT_TRUE(refus) << c.message;
    EXPECT_EQ(refus->champ, c.champ) << c.message;
    EXPECT_EQ(refus->message, c.message);
  }
  // Everything Windows-1252 holds passes, the euro sign and a tab included.
  EXPECT_FALSE(save_refusal({U"Œuvre-d'Été", U"Zoé €\tÿ", U"05", U"", U"abc"}));
}

TEST(LecturePersonnes, FichierAbsentOuIlisible) {
  DossierTemporaire d;
  EXPECT_EQ(read_people(d.chemin()).etat, PeopleRead::Etat::Absent);
  EXPECT_EQ(read_people(d / "pas-de-dossier").etat, PeopleRead::Etat::Absent);

  ecrire_octets(d / "Rovazaru.txt", kFichierWindows);
  const PeopleRead lu = read_people(d.chemin());
  ASSERT_EQ(lu.etat, PeopleRead::Etat::Lu);
  EXPECT_EQ(lu.fichier.octets, kFichierWindows);
  EXPECT_EQ(lu.fichier.nombre(), 4u);

  // A folder in the file's place.
  DossierTemporaire d2;
  std::filesystem::create_directory(d2 / "Rovazaru.txt");
  const PeopleRead dossier = read_people(d2.chemin());
  EXPECT_EQ(dossier.etat, PeopleRead::Etat::Erreur);
  EXPECT_EQ(dossier.erreur.message, "Impossible de lire le fichier des personnes enregistrées « " +
                                        (d2 / "Rovazaru.txt").string() + " » : un dossier porte ce nom.");

  // No DataFolder at all: never the current directory instead.
  const PeopleRead sans = read_people("");
  EXPECT_EQ(sans.etat, PeopleRead::Etat::Erreur);
  EXPECT_EQ(sans.erreur.message,
            "Impossible de lire le fichier des personnes enregistrées « Rovazaru.txt » : "
            "aucun dossier de données n'est défini.");

  // A DataFolder that is a regular file.
  const PeopleRead fichier = read_people(d / "Rovazaru.txt");
  EXPECT_EQ(fichier.etat, PeopleRead::Etat::Erreur);
  EXPECT_NE(fichier.erreur.message.find("une partie du chemin n'est pas un dossier"), std::string::npos)
      << fichier.erreur.message;
}

// What `lire` returns, worked out in a child process, so that it can give up root's rights
// (root reads whatever the permission bits say) and be stopped if it blocks. Nothing when
// the child did not finish within `limite`.
std::optional<std::string> dans_un_enfant(const std::function<std::string()>& lire, bool sans_droits_root,
                                          std::chrono::milliseconds limite) {
  int tube[2];
  if (::pipe(tube) != 0) throw std::runtime_error("pipe");
  const pid_t enfant = ::fork();
  if (enfant < 0) throw std::runtime_error("fork");
  if (enfant == 0) {
    ::close(tube[0]);
    // The unprivileged user and group of the system: no supplementary groups left.
    if (sans_droits_root && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(3);
    const std::string lu = lire();
    const bool ecrit = ::write(tube[1], lu.data(), lu.size()) == static_cast<ssize_t>(lu.size());
    ::_exit(ecrit ? 0 : 4);
  }
  ::close(tube[1]);
  const auto fin = std::chrono::steady_clock::now() + limite;
  int statut = 0;
  pid_t fini = 0;
  while ((fini = ::waitpid(enfant, &statut, WNOHANG)) == 0 && std::chrono::steady_clock::now() < fin)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (fini == 0) {
    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, &statut, 0);
    ::close(tube[0]);
    return std::nullopt;
  }
  std::string lu;
  char tampon[4096];
  for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
    lu.append(tampon, static_cast<std::size_t>(n));
  ::close(tube[0]);
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << "child status " << statut;
  return lu;
}

std::string etat_lu(const std::filesystem::path& dossier) {
  const PeopleRead lu = read_people(dossier);
  switch (lu.etat) {
    case PeopleRead::Etat::Lu: return "lu " + std::to_string(lu.fichier.nombre());
    case PeopleRead::Etat::Absent: return "absent";
    case PeopleRead::Etat::Erreur: return lu.erreur.message;
  }
  return "?";
}

// A file its owner may not read is an error, not an empty file, for root too: the reading
// is done by an unprivileged user, in a folder that user may enter, beside a file it may
// read (which shows the folder is no cause).
TEST(LecturePersonnes, FichierSansDroitDeLecture) {
  DossierTemporaire d;
  std::filesystem::permissions(d.chemin(), std::filesystem::perms(0755));
  ecrire_octets(d / "Rovazaru.txt", kFichierWindows);
  std::filesystem::permissions(d / "Rovazaru.txt", std::filesystem::perms(0644));
  EXPECT_EQ(dans_un_enfant([&] { return etat_lu(d.chemin()); }, true, std::chrono::seconds(30)), "lu 4");
  std::filesystem::permissions(d / "Rovazaru.txt", std::filesystem::perms::none);
  EXPECT_EQ(dans_un_enfant([&] { return etat_lu(d.chemin()); }, true, std::chrono::seconds(30)),
            "Impossible de lire le fichier des personnes enregistrées « " + (d / "Rovazaru.txt").string() +
                " » : accès refusé.");
}

// A named pipe called "Rovazaru.txt" (which nothing ever writes into) is refused at once:
// opening it to read must not wait for a writer, nor reading wait for bytes.
TEST(LecturePersonnes, TubeNommeRefuseSansAttendre) {
  DossierTemporaire d;
  ASSERT_EQ(::mkfifo((d / "Rovazaru.txt").c_str(), 0644), 0);
  EXPECT_EQ(dans_un_enfant([&] { return etat_lu(d.chemin()); }, false, std::chrono::seconds(10)),
            "Impossible de lire le fichier des personnes enregistrées « " + (d / "Rovazaru.txt").string() +
                " » : ce n'est pas un fichier ordinaire.")
      << "the reading of a named pipe did not end";
}

TEST(EcriturePersonnes, RemplaceLeFichierEtLaSauvegarde) {
  DossierTemporaire d;
  ecrire_octets(d / "Rovazaru.txt", "ancien");
  ecrire_octets(d / "Rovazaru.bak", "avant-dernier");
  std::filesystem::permissions(d / "Rovazaru.txt", std::filesystem::perms(0640));
  ASSERT_FALSE(write_people(d.chemin(), "ancien", "nouveau"));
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
    const auto e = write_people(absent, "", "x");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, "Impossible d'écrire le fichier des personnes enregistrées « " +
                              (absent / "Rovazaru.txt").string() +
                              " » : le dossier n'existe pas.\nRien n'a été enregistré.");
    EXPECT_TRUE(contenu_dossier(d.chemin()).empty());
  }
  {  // No DataFolder at all.
    const auto e = write_people("", "", "x");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message,
              "Impossible d'écrire le fichier des personnes enregistrées : aucun dossier de données "
              "n'est défini.\nRien n'a été enregistré.");
  }
  {  // The DataFolder is a regular file.
    DossierTemporaire d;
    ecrire_octets(d / "fichier", "f");
    const auto e = write_people(d / "fichier", "", "x");
    ASSERT_TRUE(e);
    EXPECT_NE(e->message.find("une partie du chemin n'est pas un dossier"), std::string::npos) << e->message;
    EXPECT_EQ(lire_octets(d / "fichier"), "f");
  }
  {  // A file its owner made read-only, which root could otherwise replace.
    DossierTemporaire d;
    ecrire_octets(d / "Rovazaru.txt", "ancien");
    std::filesystem::permissions(d / "Rovazaru.txt", std::filesystem::perms(0444));
    const auto e = write_people(d.chemin(), "ancien", "nouveau");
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
    const auto e = write_people(d.chemin(), "ancien", "nouveau");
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
    const auto e = write_people(d.chemin(), ancien, nouveau);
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

// `n` people, "Nom0" to "Nom<n-1>", as the program writes them.
std::string fichier_de(int n) {
  std::string octets;
  for (int i = 0; i < n; ++i)
    octets += ligne_personne({U"Nom" + zelto::from_utf8(std::to_string(i)), U"Prénom", U"1", U"2", U"1950"});
  return octets;
}

// Watches a folder for the temporary copy a save writes the people file into.
class VeilleTemporaire {
 public:
  explicit VeilleTemporaire(const std::filesystem::path& dossier)
      : fd_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (fd_ >= 0 && ::inotify_add_watch(fd_, dossier.c_str(), IN_CREATE) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~VeilleTemporaire() {
    if (fd_ >= 0) ::close(fd_);
  }
  VeilleTemporaire(const VeilleTemporaire&) = delete;
  VeilleTemporaire& operator=(const VeilleTemporaire&) = delete;

  bool valide() const { return fd_ >= 0; }

  // Kills `enfant` as soon as the temporary copy appears: true. False when the child
  // finished first (it is then reaped) or nothing appeared within ten seconds.
  bool tuer_a_l_apparition(pid_t enfant) {
    for (int attente = 0; attente < 1000; ++attente) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0) {
        if (::waitpid(enfant, nullptr, WNOHANG) == enfant) return false;
        continue;
      }
      alignas(inotify_event) char tampon[4096];
      const ssize_t n = ::read(fd_, tampon, sizeof tampon);
      for (ssize_t i = 0; i < n;) {
        const auto* ev = reinterpret_cast<const inotify_event*>(tampon + i);
        const std::string nom = ev->len ? ev->name : "";
        if (nom.starts_with("Rovazaru.txt.") && nom.ends_with(".tmp")) {
          ::kill(enfant, SIGKILL);
          return true;
        }
        i += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
      }
    }
    return false;
  }

 private:
  int fd_;
};

// A save killed while it writes: the file is the old one or the new one, never a part.
TEST(EcriturePersonnes, SauvegardeInterrompueLaisseUnFichierComplet) {
  DossierTemporaire d;
  const std::string ancien = fichier_de(100000);
  ecrire_octets(d / "Rovazaru.txt", ancien);
  const SavedPerson ajout{U"Dernier", U"Arrivé", U"5", U"6", U"2000"};
  const std::string nouveau = ancien + ligne_personne(ajout);

  int interrompues = 0;
  for (int essai = 0; essai < 10 && interrompues == 0; ++essai) {
    ecrire_octets(d / "Rovazaru.txt", ancien);
    VeilleTemporaire veille(d.chemin());
    ASSERT_TRUE(veille.valide());

    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      PeopleRead lu = read_people(d.chemin());
      const auto e = write_people(d.chemin(), lu.fichier.octets, content_after_save(lu.fichier, ajout));
      ::_exit(e ? 1 : 0);
    }
    const bool tue = veille.tuer_a_l_apparition(enfant);
    int statut = 0;
    ::waitpid(enfant, &statut, 0);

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
  PeopleRead lu = read_people(d.chemin());
  ASSERT_FALSE(write_people(d.chemin(), lu.fichier.octets, content_after_save(lu.fichier, ajout)));
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), nouveau);
  EXPECT_EQ(lire_octets(d / "Rovazaru.bak"), ancien);
}

// The line ends the Windows program never writes: a last line cut after its CR, and a
// whole file of lines ended by a CR alone. Read as lines, saved as lines.
TEST(FichierPersonnes, CrSeulFinitLaLigne) {
  struct Cas {
    const char* quoi;
    std::string octets;
    std::vector<SavedPerson> personnes;
  };
  const std::vector<Cas> cas = {
      {"last quoted record cut after CR",
       "\"A\",\"a\",\"1\",\"2\",\"1980\"\r\n\"B\",\"b\",\"4\",\"5\",\"1981\"\r",
       {{U"A", U"a", U"1", U"2", U"1980"}, {U"B", U"b", U"4", U"5", U"1981"}}},
      {"last unquoted record cut after CR", "B,b,4,5,1980\r", {{U"B", U"b", U"4", U"5", U"1980"}}},
      {"CR alone everywhere",
       "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\"Zed\",\"x\"\r\"Martin\",\"\xC9lise\",\"5\",\"3\","
       "\"1960\"\r",
       {{U"Dupont", U"Marie", U"12", U"7", U"1975"}, {U"Martin", U"Élise", U"5", U"3", U"1960"}}},
      {"CR LF, LF and CR mixed",
       "\"A\",\"a\",\"1\",\"2\",\"3\"\n\r\"B\",\"b\",\"4\",\"5\",\"6\"\r\r\n",
       {{U"A", U"a", U"1", U"2", U"3"}, {U"B", U"b", U"4", U"5", U"6"}}},
  };
  for (const auto& c : cas) {
    const PeopleFile f = parse_people(c.octets);
    EXPECT_EQ(f.personnes(), c.personnes) << c.quoi;
  }

  // Saving a person of the CR file replaces that record: no duplicate, other lines unchanged.
  const PeopleFile cr = parse_people(cas[2].octets);
  EXPECT_EQ(content_after_save(cr, {U"Dupont", U"Marie", U"1", U"1", U"2000"}),
            "\"Dupont\",\"Marie\",\"1\",\"1\",\"2000\"\r\n\"Zed\",\"x\"\r\"Martin\",\"\xC9lise\",\"5\",\"3\","
            "\"1960\"\r");
  // A new person follows the final CR as it is: the lines before keep their bytes.
  EXPECT_EQ(content_after_save(cr, {U"Neuf", U"N", U"1", U"1", U"1"}),
            cas[2].octets + "\"Neuf\",\"N\",\"1\",\"1\",\"1\"\r\n");
  // The damaged 4-byte line found at the end of a file: read, saved and read again alike.
  const PeopleFile court = parse_people("\"a\"\r");
  ASSERT_EQ(court.lignes.size(), 1u);
  EXPECT_TRUE(court.lignes[0].terminee);
  const PeopleFile apres = parse_people(content_after_save(court, {U"N", U"n", U"1", U"1", U"1"}));
  EXPECT_EQ(apres.octets, "\"a\"\r\"N\",\"n\",\"1\",\"1\",\"1\"\r\n");
  EXPECT_EQ(apres.personnes(), (std::vector<SavedPerson>{{U"N", U"n", U"1", U"1", U"1"}}));
}

// A file saved as UTF-8 by an editor: its mark is not part of the first surname, its
// accents read as UTF-8, and it is written back in UTF-8, the mark kept.
TEST(FichierPersonnes, FichierUtf8) {
  const std::string bom = "\xEF\xBB\xBF";
  const std::string dupont = "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n";
  const std::string lefevre = "\"Lef\xC3\xA8vre\",\"Fran\xC3\xA7ois\",\"5\",\"3\",\"1960\"\r\n";
  const std::vector<SavedPerson> attendu = {{U"Dupont", U"Marie", U"12", U"7", U"1975"},
                                            {U"Lefèvre", U"François", U"5", U"3", U"1960"}};
  struct Cas {
    const char* quoi;
    std::string octets;
    Encoding encoding;
  };
  const std::vector<Cas> cas = {
      {"mark, accents", bom + dupont + lefevre, Encoding::Utf8},
      {"mark, no accent", bom + dupont, Encoding::Utf8},
      {"no mark, valid UTF-8 accents", dupont + lefevre, Encoding::Utf8},
      {"ASCII only", dupont, Encoding::Windows1252},
      {"Windows-1252 accents", kFichierWindows, Encoding::Windows1252},
      {"UTF-8 then a Windows-1252 line", dupont + lefevre + kFichierWindows, Encoding::Windows1252},
      {"overlong form", dupont + "\"\xC0\xA9\",\"x\",\"1\",\"1\",\"1\"\r\n", Encoding::Windows1252},
  };
  for (const auto& c : cas) EXPECT_EQ(parse_people(c.octets).encoding, c.encoding) << c.quoi;

  const PeopleFile f = parse_people(bom + dupont + lefevre);
  EXPECT_EQ(f.personnes(), attendu);
  EXPECT_EQ(find_person(f, U"Marie", U"Dupont"), 0u);
  EXPECT_EQ(find_person(f, U"François", U"Lefèvre"), 1u);
  // Saving the first person replaces it; a new one is added in UTF-8.
  EXPECT_EQ(content_after_save(f, {U"Dupont", U"Marie", U"1", U"1", U"2000"}),
            bom + "\"Dupont\",\"Marie\",\"1\",\"1\",\"2000\"\r\n" + lefevre);
  EXPECT_EQ(content_after_save(f, {U"Zoé", U"Œuvray", U"1", U"1", U"1"}),
            bom + dupont + lefevre + "\"Zo\xC3\xA9\",\"\xC5\x92uvray\",\"1\",\"1\",\"1\"\r\n");
  EXPECT_EQ(content_after_delete(f, 0), bom + lefevre);
  EXPECT_EQ(content_after_delete(parse_people(bom + dupont), 0), bom);

  // Behind the mark, a line that is not UTF-8 (appended by the Windows program, or one
  // damaged byte) is not listed: its name could not be found again to save or delete it.
  // It stays in the file as it is.
  const std::string windows = "\"Martin\",\"\xC9lise\",\"5\",\"3\",\"1960\"\r\n";
  const std::string octet =
      "\"Dupont\",\"Mari\xEF"
      "e\",\"12\",\"7\",\"1975\"\r\n";
  const PeopleFile melange = parse_people(bom + windows + lefevre + octet);
  EXPECT_EQ(melange.personnes(), (std::vector<SavedPerson>{attendu[1]}));
  EXPECT_EQ(content_after_delete(melange, 0), bom + windows + octet);
  EXPECT_EQ(content_after_save(melange, {U"Lefèvre", U"François", U"1", U"1", U"2000"}),
            bom + windows + "\"Lef\xC3\xA8vre\",\"Fran\xC3\xA7ois\",\"1\",\"1\",\"2000\"\r\n" + octet);
}

TEST(FichierPersonnes, SuppressionDeLaSeuleFicheVisee) {
  // Windows-1252, CR LF, a damaged line, and two identical Marie Dupont.
  const std::string marie = "\"Dupont\",\"Marie\",\"12\",\"7\",\"1975\"\r\n";
  const std::string abimee = "\"Bad\",\"quote,\"1\",\"2\",\"\xE9\"\r\n";
  const std::string elise = "\"Martin\",\"\xC9lise\",\"05\",\"03\",\"1960\"\r\n";
  const PeopleFile f = parse_people(elise + marie + abimee + marie);
  const SavedPerson p{U"Dupont", U"Marie", U"12", U"7", U"1975"};
  ASSERT_EQ(find_record(f, p), 1u);
  EXPECT_EQ(content_after_delete(f, *find_record(f, p)), elise + abimee + marie);
  // All five fields count, compared exactly.
  for (const SavedPerson& autre : {SavedPerson{U"Dupont", U"Marie", U"12", U"7", U"1976"},
                                   SavedPerson{U"DUPONT", U"Marie", U"12", U"7", U"1975"},
                                   SavedPerson{U"Dupont", U"Marie", U"12", U"07", U"1975"}})
    EXPECT_FALSE(find_record(f, autre)) << zelto::to_utf8(autre.mois);
  EXPECT_EQ(find_record(f, {U"Martin", U"Élise", U"05", U"03", U"1960"}), 0u);

  // A line cut by a CR alone never merges with an empty LF line that follows the one removed.
  const PeopleFile cr = parse_people("x\r" + marie + "\n" + elise);
  EXPECT_EQ(content_after_delete(cr, 0), "x\r\n\n" + elise);
  EXPECT_EQ(parse_people(content_after_delete(cr, 0)).lignes.size(), 3u);
}

// Any bytes, read, changed by a save or a delete and read again: the records are those
// expected and every damaged line is still there, in order, with the same bytes. The
// bytes are drawn either as Windows-1252 (é is E9) or as UTF-8 (é is C3 A9, with or
// without the mark), the two kinds of file there are; a Windows-1252 file whose accents
// happen to form valid UTF-8 ("Ã©") is the one case where the guess could change.
TEST(FichierPersonnes, AllerRetourStable) {
  std::mt19937 hasard(7);
  const std::vector<std::string> morceaux_1252 = {"\"", ",", "\r", "\n",   "\r\n",
                                                  "a",  " ", "1",  "\xE9", "\"a\","};
  const std::vector<std::string> morceaux_utf8 = {"\"", ",", "\r", "\n",       "\r\n",
                                                  "a",  " ", "1",  "\xC3\xA9", "\"a\","};
  const auto damaged = [](const PeopleFile& f) {
    std::vector<std::string> lignes;
    for (const auto& l : f.lignes) {
      if (l.fiche) continue;
      std::string_view t = std::string_view(f.octets).substr(l.debut, l.longueur);
      while (!t.empty() && (t.back() == '\r' || t.back() == '\n')) t.remove_suffix(1);
      lignes.emplace_back(t);
    }
    return lignes;
  };
  for (int essai = 0; essai < 3000; ++essai) {
    const bool utf8 = essai % 2 == 1;
    const auto& morceaux = utf8 ? morceaux_utf8 : morceaux_1252;
    std::string octets = utf8 && essai % 4 == 1 ? "\xEF\xBB\xBF" : "";
    const int n = static_cast<int>(hasard() % 30);
    for (int i = 0; i < n; ++i) octets += morceaux[hasard() % morceaux.size()];
    const PeopleFile f = parse_people(octets);
    const std::vector<SavedPerson> avant = f.personnes();

    // A new person appended, and the first record saved again with another year.
    std::vector<std::pair<std::string, std::vector<SavedPerson>>> changements;
    const SavedPerson neuf{U"Nouvelle", U"Zoé", U"1", U"2", U"2000"};
    std::vector<SavedPerson> attendu = avant;
    const auto ici = find_person(f, neuf.prenom, neuf.nom);
    if (!ici) attendu.push_back(neuf);
    changements.emplace_back(content_after_save(f, neuf), attendu);
    if (!avant.empty()) {
      SavedPerson modifie = avant[*find_person(f, avant[0].prenom, avant[0].nom)];
      modifie.annee = U"1999";
      if (!save_refusal(modifie)) {
        attendu = avant;
        attendu[*find_person(f, modifie.prenom, modifie.nom)] = modifie;
        changements.emplace_back(content_after_save(f, modifie), attendu);
      }
      for (std::size_t k = 0; k < avant.size(); ++k) {
        attendu = avant;
        attendu.erase(attendu.begin() + static_cast<std::ptrdiff_t>(k));
        changements.emplace_back(content_after_delete(f, k), attendu);
      }
    }
    for (const auto& [apres, personnes] : changements) {
      const PeopleFile g = parse_people(apres);
      ASSERT_EQ(g.personnes(), personnes)
          << testing::PrintToString(octets) << " -> " << testing::PrintToString(apres);
      ASSERT_EQ(damaged(g), damaged(f))
          << testing::PrintToString(octets) << " -> " << testing::PrintToString(apres);
      ASSERT_EQ(g.header, f.header);
    }
    // Saving with a blank name writes the very same bytes.
    ASSERT_EQ(content_after_save(f, {U"", U"x", U"1", U"1", U"1"}), octets);
  }
}

TEST(EcriturePersonnes, NomsDesFichiersTemporaires) {
  for (const char* nom : {"Rovazaru.txt.123.0.tmp", "Rovazaru.bak.9.41.tmp"})
    EXPECT_TRUE(is_save_temporary(nom)) << nom;
  for (const char* nom :
       {"Rovazaru.txt", "Rovazaru.bak", "Rovazaru.lock", "Rovazaru.txt.tmp", "Rovazaru.txt.12.tmp",
        "Rovazaru.txt.1.2.tmp.garder", "Rovazaru.txt.a.2.tmp", "Rovazaru.txt..2.tmp", "Rovazaru.txt.1..tmp",
        "autre.txt.1.2.tmp", "rovazaru.txt.1.2.tmp", "Rovazaru.txt.1.2.3.tmp"})
    EXPECT_FALSE(is_save_temporary(nom)) << nom;
}

std::optional<std::string> ajouter(const PeopleFile& f, const SavedPerson& p) {
  return content_after_save(f, p);
}

// The leftovers of earlier interrupted saves go with the next save; nothing else does.
TEST(EcriturePersonnes, RestesDesSauvegardesInterrompuesNettoyes) {
  DossierTemporaire d;
  ecrire_octets(d / "Rovazaru.txt", kFichierWindows);
  for (const char* reste : {"Rovazaru.txt.4242.0.tmp", "Rovazaru.bak.4242.1.tmp", "Rovazaru.txt.77.3.tmp"})
    ecrire_octets(d / reste, std::string(1000, 'x'));
  for (const char* autre :
       {"Rovazaru.txt.tmp", "Rovazaru.txt.1.2.tmp.garder", "notes.1.2.tmp", "Rovazaru.txt.x.1.tmp"})
    ecrire_octets(d / autre, "à garder");
  std::filesystem::create_directory(d / "Rovazaru.txt.5.5.tmp");  // not a file of ours
  ASSERT_FALSE(rewrite_people(d.chemin(), [](const PeopleFile& f) {
    return ajouter(f, {U"A", U"a", U"1", U"1", U"1"});
  }));
  EXPECT_EQ(contenu_dossier(d.chemin()),
            (std::vector<std::string>{"Rovazaru.bak", "Rovazaru.txt", "Rovazaru.txt.1.2.tmp.garder",
                                      "Rovazaru.txt.5.5.tmp", "Rovazaru.txt.tmp", "Rovazaru.txt.x.1.tmp",
                                      "notes.1.2.tmp"}));
  EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), kFichierWindows + "\"A\",\"a\",\"1\",\"1\",\"1\"\r\n");
  EXPECT_EQ(lire_octets(d / "Rovazaru.bak"), kFichierWindows);
}

std::size_t temporaires(const std::filesystem::path& d) {
  std::size_t n = 0;
  for (const auto& nom : contenu_dossier(d)) n += is_save_temporary(nom);
  return n;
}

// Saves of a 100,000-person file killed at random points: the leftovers never pile up,
// each save clearing those of the one before, and the file is always whole.
TEST(EcriturePersonnes, SauvegardesTueesNeLaissentPasDeRestes) {
  DossierTemporaire d;
  const std::string ancien = fichier_de(100000);
  ecrire_octets(d / "Rovazaru.txt", ancien);
  // Kills land anywhere in a save: one whole save, timed here, sets the range (a build
  // with sanitizers saves several times slower than a plain one).
  const auto debut = std::chrono::steady_clock::now();
  ASSERT_FALSE(rewrite_people(d.chemin(), [](const PeopleFile& f) {
    return ajouter(f, {U"Mesure", U"m", U"1", U"1", U"1"});
  }));
  const auto duree =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut);
  std::mt19937 hasard(3);
  std::uniform_int_distribution<long> delai(0, duree.count() * 5 / 4);
  std::size_t tuees = 0, restes_vus = 0;
  for (int essai = 0; essai < 30; ++essai) {
    VeilleTemporaire veille(d.chemin());
    ASSERT_TRUE(veille.valide());
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      const SavedPerson p{U"Essai" + zelto::from_utf8(std::to_string(essai)), U"x", U"1", U"1", U"1"};
      ::_exit(rewrite_people(d.chemin(), [&](const PeopleFile& f) { return ajouter(f, p); }) ? 1 : 0);
    }
    if (essai % 2 == 0) {
      // Every other save is killed as its temporary copy appears, so some are caught
      // part-way however fast or slow this machine saves just now.
      veille.tuer_a_l_apparition(enfant);
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(delai(hasard)));
      ::kill(enfant, SIGKILL);
    }
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    tuees += WIFSIGNALED(statut);
    const std::size_t restes = temporaires(d.chemin());
    restes_vus += restes;
    ASSERT_LE(restes, 2u) << "after kill " << essai;  // at most the two of the save just killed
    const PeopleFile f = parse_people(lire_octets(d / "Rovazaru.txt"));
    ASSERT_GE(f.nombre(), 100000u);
    ASSERT_TRUE(f.lignes.back().terminee);  // never a part of the file
  }
  EXPECT_GT(tuees, 10u);
  EXPECT_GT(restes_vus, 0u) << "no save was caught part-way";
  ASSERT_FALSE(rewrite_people(d.chemin(), [](const PeopleFile& f) {
    return ajouter(f, {U"Fin", U"f", U"1", U"1", U"1"});
  }));
  EXPECT_EQ(temporaires(d.chemin()), 0u);
  EXPECT_EQ(contenu_dossier(d.chemin()), (std::vector<std::string>{"Rovazaru.bak", "Rovazaru.txt"}));
}

// Two copies of the program saving at the same time, each its own people: every save reads
// the file under the lock, so neither overwrites the other's people with an older content.
TEST(EcriturePersonnes, DeuxCopiesQuiEnregistrentNePerdentRien) {
  DossierTemporaire d;
  const std::string debut = fichier_de(20000);
  ecrire_octets(d / "Rovazaru.txt", debut);
  constexpr int kParCopie = 25;
  int depart[2];
  ASSERT_EQ(::pipe(depart), 0);
  std::vector<pid_t> copies;
  for (const char32_t* qui : {U"A", U"B"}) {
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
      char c;
      ::close(depart[1]);
      (void)!::read(depart[0], &c, 1);  // both start together
      int echecs = 0;
      for (int i = 0; i < kParCopie; ++i) {
        const SavedPerson p{zelto::Text(qui) + zelto::from_utf8(std::to_string(i)), qui, U"1", U"1", U"1"};
        echecs += rewrite_people(d.chemin(), [&](const PeopleFile& f) { return ajouter(f, p); }).has_value();
      }
      ::_exit(echecs);
    }
    copies.push_back(enfant);
  }
  ::close(depart[0]);
  ::close(depart[1]);  // go
  for (pid_t enfant : copies) {
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), 0);
  }
  const PeopleFile f = parse_people(lire_octets(d / "Rovazaru.txt"));
  EXPECT_EQ(f.nombre(), 20000u + 2 * kParCopie);
  for (const char32_t* qui : {U"A", U"B"})
    for (int i = 0; i < kParCopie; ++i)
      EXPECT_TRUE(find_person(f, qui, zelto::Text(qui) + zelto::from_utf8(std::to_string(i))))
          << zelto::to_utf8(qui) << i;
  EXPECT_EQ(contenu_dossier(d.chemin()), (std::vector<std::string>{"Rovazaru.bak", "Rovazaru.txt"}));
}

// A save that finds the lock held says so once it has waited a moment, then goes on when
// the lock is free; one that waits past its limit gives up with a message and writes nothing.
// The other copy holds the lock until the test lets it go: from the waiting save's own
// notice in the first case, after the save has given up in the second.
TEST(EcriturePersonnes, AttenteDuVerrou) {
  DossierTemporaire d;
  struct Detenteur {
    std::promise<void> dedans, lacher;
    std::thread fil;
  };
  const auto tenir = [&](Detenteur& t) {
    t.fil = std::thread([&] {
      const auto e = rewrite_people(d.chemin(), [&](const PeopleFile& f) {
        t.dedans.set_value();
        // Never for ever: a test that fails to let go still ends.
        EXPECT_EQ(t.lacher.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
        return ajouter(f, {U"Premier", U"p", U"1", U"1", U"1"});
      });
      EXPECT_FALSE(e);
    });
    t.dedans.get_future().wait();
  };
  {
    Detenteur autre;
    tenir(autre);
    int annonces = 0, essais_avant = 0, essais_apres = 0;
    LockWait attente{.announce_after = std::chrono::milliseconds(100),
                     .give_up_after = std::chrono::seconds(20),
                     .announce =
                         [&] {
                           ++annonces;
                           autre.lacher.set_value();
                         },
                     .poll = [&] { ++(annonces ? essais_apres : essais_avant); }};
    EXPECT_FALSE(rewrite_people(
        d.chemin(),
        [](const PeopleFile& f) {
          return ajouter(f, {U"Second", U"s", U"1", U"1", U"1"});
        },
        attente));
    if (annonces == 0) autre.lacher.set_value();  // never announced: let the other copy end
    autre.fil.join();
    EXPECT_EQ(annonces, 1);
    EXPECT_GT(essais_avant, 0);  // it tried before it said so
    const PeopleFile f = parse_people(lire_octets(d / "Rovazaru.txt"));
    EXPECT_EQ(f.personnes(), (std::vector<SavedPerson>{{U"Premier", U"p", U"1", U"1", U"1"},
                                                       {U"Second", U"s", U"1", U"1", U"1"}}));
  }
  {
    std::filesystem::remove(d / "Rovazaru.txt");
    Detenteur autre;
    tenir(autre);
    int annonces = 0;
    LockWait attente{.announce_after = std::chrono::milliseconds(100),
                     .give_up_after = std::chrono::milliseconds(1000),
                     .announce = [&] { ++annonces; }};
    bool appele = false;
    const auto e = rewrite_people(
        d.chemin(),
        [&](const PeopleFile&) -> std::optional<std::string> {
          appele = true;
          return "rien";
        },
        attente);
    autre.lacher.set_value();
    autre.fil.join();
    ASSERT_TRUE(e);
    EXPECT_EQ(
        e->message,
        "Une autre copie de Zelto enregistre en ce moment dans le dossier « " + d.chemin().string() +
            " » et n'a pas terminé après 1 seconde.\nRien n'a été enregistré : réessayez dans un instant.");
    EXPECT_EQ(annonces, 1);
    EXPECT_FALSE(appele);
    EXPECT_EQ(lire_octets(d / "Rovazaru.txt"), ligne_personne({U"Premier", U"p", U"1", U"1", U"1"}));
  }
}

}  // namespace
}  // namespace people
