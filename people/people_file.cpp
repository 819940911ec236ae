#include "people/people_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "core/error_cause.h"

namespace people {

namespace fs = std::filesystem;
using zelto::Text;

SavedPerson from_input(const zelto::PersonInput& s) {
  return {zelto::trim_blanks(s.nom), zelto::trim_blanks(s.prenom), zelto::trim_blanks(s.jour),
          zelto::trim_blanks(s.mois), zelto::trim_blanks(s.annee)};
}

zelto::PersonInput to_input(const SavedPerson& p) { return {p.prenom, p.nom, p.jour, p.mois, p.annee}; }

namespace {

bool est_blanc(char c) { return c == ' ' || c == '\t'; }

// The free-field rule of the format: items separated by commas, blanks before an item
// skipped, a quoted item running to its closing quote. A line is a person only when it
// holds exactly five items.
std::optional<std::array<std::string_view, 5>> lire_ligne(std::string_view l) {
  std::array<std::string_view, 5> items;
  std::size_t n = 0;
  std::size_t i = 0;
  for (;;) {
    while (i < l.size() && est_blanc(l[i])) ++i;
    std::string_view item;
    if (i < l.size() && l[i] == '"') {
      const std::size_t fin = l.find('"', i + 1);
      if (fin == std::string_view::npos) return std::nullopt;
      item = l.substr(i + 1, fin - i - 1);
      i = fin + 1;
      while (i < l.size() && est_blanc(l[i])) ++i;
      if (i < l.size() && l[i] != ',') return std::nullopt;
    } else {
      std::size_t fin = l.find(',', i);
      if (fin == std::string_view::npos) fin = l.size();
      std::size_t bout = fin;
      while (bout > i && est_blanc(l[bout - 1])) --bout;
      item = l.substr(i, bout - i);
      i = fin;
    }
    if (n == items.size()) return std::nullopt;
    items[n++] = item;
    if (i >= l.size()) break;
    ++i;  // the comma
  }
  if (n != items.size()) return std::nullopt;
  return items;
}

const char* nom_champ(zelto::Champ c) {
  switch (c) {
    case zelto::Champ::Text1: return "Le prénom";
    case zelto::Champ::Text2: return "Le nom";
    case zelto::Champ::Text3: return "Le jour";
    case zelto::Champ::Text4: return "Le mois";
    case zelto::Champ::Text5: return "L'année";
  }
  return "";
}

std::optional<std::string> caractere_interdit(const Text& t) {
  for (char32_t c : t) {
    if (c == U'"') return "un guillemet (\")";
    if (c == U';') return "un point-virgule (;)";
    if (c == U'\r' || c == U'\n') return "un saut de ligne";
    if (!zelto::cp1252_code(c)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      return "le caractère « " + zelto::to_utf8(Text(1, c)) + " » (" + code + ")";
    }
  }
  return std::nullopt;
}

// A text as the file's encoding writes it; nothing when Windows-1252 cannot hold it.
std::optional<std::string> encoder(const Text& t, Encoding encoding) {
  if (encoding == Encoding::Utf8) return zelto::to_utf8(t);
  return zelto::encode_cp1252(t);
}

}  // namespace

Utf8Scan scan_utf8(std::string_view s) {
  bool accents = false;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    accents = true;
    const std::size_t n = zelto::utf8_sequence_length(s, i);
    if (n == 0) return {false, accents};
    i += n;
  }
  return {true, accents};
}

namespace {

// Builds a new content line by line. A line cut by a CR alone never runs into a next line
// that starts with LF, which would make one CR LF of the two: the CR gets its LF instead.
class Assembly {
 public:
  explicit Assembly(std::size_t taille) { out_.reserve(taille); }
  void add(std::string_view octets) {
    if (!octets.empty() && octets.front() == '\n' && !out_.empty() && out_.back() == '\r') out_ += '\n';
    out_ += octets;
  }
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

std::string_view octets_ligne(const PeopleFile& f, const PeopleFile::Ligne& l) {
  return std::string_view(f.octets).substr(l.debut, l.longueur);
}

FileError erreur_ecriture(const fs::path& chemin, int err, bool sauvegarde) {
  return {std::string(sauvegarde ? "Impossible d'écrire la copie de sauvegarde « "
                                 : "Impossible d'écrire le fichier des personnes enregistrées « ") +
          chemin.string() + " » : " + zelto::error_cause(err) + ".\nRien n'a été enregistré."};
}

FileError erreur_lecture(const fs::path& chemin, const std::string& cause) {
  return {"Impossible de lire le fichier des personnes enregistrées « " + chemin.string() + " » : " + cause +
          "."};
}

// The lock of the DataFolder: an exclusive flock on "Rovazaru.lock", which the system drops
// by itself when the process ends, so a crashed copy never leaves the others locked out.
// Its holder removes the file when it lets go, leaving the folder as it was; whoever then
// gets the lock checks that the file it locked is still the one of that name.
class SaveLock {
 public:
  SaveLock() = default;
  ~SaveLock() {
    if (fd_ < 0) return;
    ::unlink(chemin_.c_str());
    ::close(fd_);
  }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  std::optional<FileError> acquire(const fs::path& dossier, const LockWait& wait);

 private:
  fs::path chemin_;
  int fd_ = -1;
};

class Descripteur {
 public:
  explicit Descripteur(int fd = -1) : fd_(fd) {}
  ~Descripteur() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descripteur(const Descripteur&) = delete;
  Descripteur& operator=(const Descripteur&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the error a delayed write may only show at this point.
  int fermer() {
    const int r = ::close(fd_);
    fd_ = -1;
    return r == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// A complete, flushed copy of the new content beside the file it will replace. Removed
// unless it took the file's place.
class Temporaire {
 public:
  Temporaire(fs::path final, bool sauvegarde) : final_(std::move(final)), sauvegarde_(sauvegarde) {}
  ~Temporaire() {
    if (!chemin_.empty()) ::unlink(chemin_.c_str());
  }
  Temporaire(const Temporaire&) = delete;
  Temporaire& operator=(const Temporaire&) = delete;

  std::optional<FileError> ecrire(const std::string& contenu) {
    // A file its owner made read-only is not replaced behind their back (the rename would
    // allow it, and so would root's rights).
    struct stat st {};
    const bool existe = ::stat(final_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (existe && !(st.st_mode & S_IWUSR)) return erreur_ecriture(final_, EACCES, sauvegarde_);

    static std::atomic<unsigned> compteur{0};
    int fd = -1;
    for (int essai = 0; fd < 0 && essai < 100; ++essai) {
      std::string suffixe = ".";
      suffixe += std::to_string(::getpid());
      suffixe += '.';
      suffixe += std::to_string(compteur++);
      suffixe += ".tmp";
      chemin_ = final_;
      chemin_ += suffixe;
      // The clients' names and birth dates are for the user alone: a new file is private.
      fd = ::open(chemin_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
      const int err = errno;
      chemin_.clear();
      return erreur_ecriture(final_, err, sauvegarde_);
    }
    Descripteur d(fd);
    // The replacement keeps the access rights of the file it replaces.
    if (existe) ::fchmod(fd, st.st_mode & 07777);

    const char* p = contenu.data();
    std::size_t reste = contenu.size();
    while (reste > 0) {
      const ssize_t n = ::write(fd, p, reste);
      if (n < 0) {
        if (errno == EINTR) continue;
        return erreur_ecriture(final_, errno, sauvegarde_);
      }
      p += n;
      reste -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return erreur_ecriture(final_, errno, sauvegarde_);
    if (const int err = d.fermer()) return erreur_ecriture(final_, err, sauvegarde_);
    return std::nullopt;
  }

  std::optional<FileError> remplacer() {
    if (::rename(chemin_.c_str(), final_.c_str()) != 0) return erreur_ecriture(final_, errno, sauvegarde_);
    chemin_.clear();
    return std::nullopt;
  }

 private:
  fs::path final_;
  bool sauvegarde_;
  fs::path chemin_;
};

constexpr const char* kSansDossier = "aucun dossier de données n'est défini";

// After a rename, the folder's entry itself must reach the disk.
void synchroniser_dossier(const fs::path& dossier) {
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::optional<FileError> SaveLock::acquire(const fs::path& dossier, const LockWait& wait) {
  chemin_ = dossier / kLockFile;
  const auto debut = std::chrono::steady_clock::now();
  bool annonce = false;
  for (;;) {
    const int fd = ::open(chemin_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return erreur_ecriture(people_path(dossier), errno, false);
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      struct stat tenu {
      }, nomme{};
      if (::fstat(fd, &tenu) == 0 && ::stat(chemin_.c_str(), &nomme) == 0 && tenu.st_dev == nomme.st_dev &&
          tenu.st_ino == nomme.st_ino) {
        fd_ = fd;
        return std::nullopt;
      }
      ::close(fd);  // removed by the holder before: lock the file now of that name
      continue;
    }
    const int err = errno;
    ::close(fd);
    // A folder whose file system has no locks (some network shares) is saved into as
    // before, unlocked, rather than not at all.
    if (err == ENOLCK || err == EOPNOTSUPP) return std::nullopt;
    if (err != EWOULDBLOCK && err != EINTR) return erreur_ecriture(people_path(dossier), err, false);
    const auto attente = std::chrono::steady_clock::now() - debut;
    if (attente >= wait.give_up_after) {
      const auto secondes = std::chrono::duration_cast<std::chrono::seconds>(wait.give_up_after).count();
      return FileError{"Une autre copie de Zelto enregistre en ce moment dans le dossier « " +
                       dossier.string() + " » et n'a pas terminé après " + std::to_string(secondes) +
                       (secondes > 1 ? " secondes" : " seconde") +
                       ".\nRien n'a été enregistré : réessayez dans un instant."};
    }
    if (!annonce && attente >= wait.announce_after) {
      annonce = true;
      if (wait.announce) wait.announce();
    }
    if (wait.poll) wait.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The temporary files of saves that were killed before they could remove them. Only run
// under the lock: no other copy is writing one then.
void remove_stale_temporaries(const fs::path& dossier) {
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    const std::string nom = it->path().filename().string();
    struct stat st {};
    if (is_save_temporary(nom) && ::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode))
      ::unlink(it->path().c_str());
  }
}

}  // namespace

bool is_save_temporary(std::string_view nom) {
  std::string_view reste;
  for (const char* fichier : {kFichierPersonnes, kFichierSauvegarde}) {
    const std::string prefixe = std::string(fichier) + ".";
    if (nom.starts_with(prefixe)) reste = nom.substr(prefixe.size());
  }
  if (reste.empty() || !reste.ends_with(".tmp")) return false;
  reste.remove_suffix(4);
  // <process>.<count>
  const std::size_t point = reste.find('.');
  if (point == std::string_view::npos) return false;
  const auto chiffres = [](std::string_view t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return chiffres(reste.substr(0, point)) && chiffres(reste.substr(point + 1));
}

void EncodingClues::add(std::string_view part, bool first_part) {
  if (first_part) mark = part.starts_with(kUtf8Mark);
  if (mark || !valid) return;  // decided
  const Utf8Scan scan = scan_utf8(part);
  valid = scan.valid;
  accents = accents || scan.accents;
}

PeopleFile parse_people(std::string octets, const std::optional<FilePart>& part) {
  PeopleFile f;
  f.octets = std::move(octets);
  const std::string_view tout(f.octets);
  EncodingClues indices;
  if (part) {
    indices = part->whole;
  } else {
    indices.add(tout, true);
  }
  f.encoding = indices.encoding();
  if (indices.mark && (!part || part->first)) f.header = kUtf8Mark.size();
  std::size_t debut = f.header;
  std::size_t lf = tout.find('\n', debut);  // the next LF at or after `debut`
  while (debut < tout.size()) {
    if (lf != std::string_view::npos && lf < debut) lf = tout.find('\n', debut);
    const std::size_t borne = lf == std::string_view::npos ? tout.size() : lf;
    const void* cr = std::memchr(tout.data() + debut, '\r', borne - debut);
    std::size_t bout;  // end of the line's content
    std::size_t fin;   // end of the line, its line end included
    if (cr) {
      bout = static_cast<std::size_t>(static_cast<const char*>(cr) - tout.data());
      fin = bout + 1 < tout.size() && tout[bout + 1] == '\n' ? bout + 2 : bout + 1;
    } else {
      bout = borne;
      fin = lf == std::string_view::npos ? tout.size() : lf + 1;
    }
    const bool terminee = fin > bout;
    const std::string_view contenu = tout.substr(debut, bout - debut);

    PeopleFile::Ligne ligne{debut, fin - debut, terminee};
    // Behind the mark, a line that is not UTF-8 (a Windows-1252 line that another program
    // appended) is damaged: its bytes could not be found again from the names they decode to.
    const auto items = lire_ligne(contenu);
    if (items && (!indices.mark || scan_utf8(contenu).valid)) {
      PeopleFile::Fiche fiche;
      for (std::size_t k = 0; k < items->size(); ++k) {
        fiche.debut[k] = static_cast<std::size_t>((*items)[k].data() - tout.data());
        fiche.longueur[k] = (*items)[k].size();
      }
      ligne.fiche = f.fiches.size();
      f.fiches.push_back(fiche);
    }
    f.lignes.push_back(ligne);
    debut = fin;
  }
  return f;
}

std::string ligne_personne(const SavedPerson& p, Encoding encoding) {
  std::string l;
  for (const Text* champ : {&p.nom, &p.prenom, &p.jour, &p.mois, &p.annee}) {
    auto octets = encoder(*champ, encoding);
    if (!octets) throw std::invalid_argument("personne non enregistrable en Windows-1252");
    if (!l.empty()) l += ',';
    l += '"';
    l += *octets;
    l += '"';
  }
  l += "\r\n";
  return l;
}

std::optional<Refusal> save_refusal(const SavedPerson& p) {
  const std::pair<zelto::Champ, const Text*> champs[] = {{zelto::Champ::Text1, &p.prenom},
                                                         {zelto::Champ::Text2, &p.nom},
                                                         {zelto::Champ::Text3, &p.jour},
                                                         {zelto::Champ::Text4, &p.mois},
                                                         {zelto::Champ::Text5, &p.annee}};
  for (const auto& [champ, texte] : champs) {
    if (auto quoi = caractere_interdit(*texte)) {
      return Refusal{champ, std::string(nom_champ(champ)) + " contient " + *quoi +
                                ", que le fichier des personnes enregistrées ne peut pas contenir.\n"
                                "Rien n'a été enregistré."};
    }
  }
  return std::nullopt;
}

Text PeopleFile::texte(std::size_t fiche, std::size_t n) const {
  return encoding == Encoding::Utf8 ? zelto::from_utf8(champ(fiche, n))
                                    : zelto::decode_cp1252(champ(fiche, n));
}

SavedPerson PeopleFile::personne(std::size_t i) const {
  return {texte(i, 0), texte(i, 1), texte(i, 2), texte(i, 3), texte(i, 4)};
}

std::vector<SavedPerson> PeopleFile::personnes() const {
  std::vector<SavedPerson> tout;
  tout.reserve(fiches.size());
  for (std::size_t i = 0; i < fiches.size(); ++i) tout.push_back(personne(i));
  return tout;
}

std::optional<std::size_t> find_person(const PeopleFile& f, const Text& prenom, const Text& nom) {
  // Each Windows-1252 byte decodes to its own character, and valid UTF-8 has one form for
  // each text, so equal texts are equal bytes; a name the encoding cannot hold is in no
  // record.
  const auto p = encoder(prenom, f.encoding);
  const auto n = encoder(nom, f.encoding);
  if (!p || !n) return std::nullopt;
  for (std::size_t i = 0; i < f.fiches.size(); ++i)
    if (f.champ(i, 1) == *p && f.champ(i, 0) == *n) return i;
  return std::nullopt;
}

std::optional<std::size_t> find_record(const PeopleFile& f, const SavedPerson& p) {
  std::array<std::string, 5> champs;
  const Text* textes[] = {&p.nom, &p.prenom, &p.jour, &p.mois, &p.annee};
  for (std::size_t n = 0; n < 5; ++n) {
    auto octets = encoder(*textes[n], f.encoding);
    if (!octets) return std::nullopt;
    champs[n] = std::move(*octets);
  }
  for (std::size_t i = 0; i < f.fiches.size(); ++i) {
    bool egal = true;
    for (std::size_t n = 0; n < 5 && egal; ++n) egal = f.champ(i, n) == champs[n];
    if (egal) return i;
  }
  return std::nullopt;
}

std::string content_after_save(const PeopleFile& f, const SavedPerson& p) {
  const auto remplace = find_person(f, p.prenom, p.nom);
  const std::string nouvelle =
      (remplace || (!p.prenom.empty() && !p.nom.empty())) ? ligne_personne(p, f.encoding) : "";
  Assembly out(f.octets.size() + nouvelle.size() + 2);
  out.add(std::string_view(f.octets).substr(0, f.header));
  for (const auto& l : f.lignes) out.add(l.fiche && l.fiche == remplace ? nouvelle : octets_ligne(f, l));
  if (!remplace && !nouvelle.empty()) {
    // A last line without its line end gets one, so the new person starts a line of its own.
    if (!f.lignes.empty() && !f.lignes.back().terminee) out.add("\r\n");
    out.add(nouvelle);
  }
  return out.take();
}

std::string content_after_delete(const PeopleFile& f, std::size_t fiche) {
  Assembly out(f.octets.size());
  out.add(std::string_view(f.octets).substr(0, f.header));
  for (const auto& l : f.lignes)
    if (l.fiche != fiche) out.add(octets_ligne(f, l));
  return out.take();
}

fs::path people_path(const fs::path& dossier) { return dossier / kFichierPersonnes; }
fs::path backup_path(const fs::path& dossier) { return dossier / kFichierSauvegarde; }

PeopleRead read_people(const fs::path& dossier) {
  const fs::path chemin = people_path(dossier);
  PeopleRead r;
  const auto echec = [&](const std::string& cause) {
    r.etat = PeopleRead::Etat::Erreur;
    r.erreur = erreur_lecture(chemin, cause);
    return r;
  };
  // Never the current directory in place of a missing DataFolder.
  if (dossier.empty()) return echec(kSansDossier);
  // Non-blocking so that a pipe of that name cannot hang the program.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) return echec(zelto::error_cause(errno));
    r.etat = PeopleRead::Etat::Absent;
    return r;
  }
  Descripteur d(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return echec(zelto::error_cause(errno));
  if (S_ISDIR(st.st_mode)) return echec(zelto::error_cause(EISDIR));
  if (!S_ISREG(st.st_mode)) return echec("ce n'est pas un fichier ordinaire");
  std::string octets;
  octets.resize(static_cast<std::size_t>(st.st_size));
  std::size_t lu = 0;
  for (;;) {
    if (lu == octets.size()) octets.resize(octets.size() + 4096);  // the file may have grown
    const ssize_t n = ::read(fd, octets.data() + lu, octets.size() - lu);
    if (n < 0) {
      if (errno == EINTR) continue;
      return echec(zelto::error_cause(errno));
    }
    if (n == 0) break;
    lu += static_cast<std::size_t>(n);
  }
  octets.resize(lu);
  r.etat = PeopleRead::Etat::Lu;
  r.fichier = parse_people(std::move(octets));
  return r;
}

std::optional<FileError> write_people(const fs::path& dossier, const std::string& ancien,
                                      const std::string& nouveau) {
  if (dossier.empty())
    return FileError{std::string("Impossible d'écrire le fichier des personnes enregistrées : ") +
                     kSansDossier + ".\nRien n'a été enregistré."};
  // Both copies are complete on disk before either replaces anything, so a failure
  // changes neither file.
  Temporaire personnes(people_path(dossier), false);
  if (auto e = personnes.ecrire(nouveau)) return e;
  Temporaire sauvegarde(backup_path(dossier), true);
  if (auto e = sauvegarde.ecrire(ancien)) return e;
  if (auto e = sauvegarde.remplacer()) return e;
  if (auto e = personnes.remplacer()) return e;
  synchroniser_dossier(dossier);
  return std::nullopt;
}

std::optional<FileError> rewrite_people(const fs::path& dossier, const PeopleChange& change,
                                        const LockWait& wait) {
  if (dossier.empty()) return write_people(dossier, "", "");  // its message for a missing DataFolder
  SaveLock verrou;
  if (auto e = verrou.acquire(dossier, wait)) return e;
  remove_stale_temporaries(dossier);
  const PeopleRead lu = read_people(dossier);
  if (lu.etat == PeopleRead::Etat::Erreur) return lu.erreur;
  const auto nouveau = change(lu.fichier);
  if (!nouveau) return std::nullopt;
  return write_people(dossier, lu.fichier.octets, *nouveau);
}

}  // namespace people
