/*
 * Reads, edits and rewrites the file of saved people, one person per line as five comma-separated
 * items, the surname first, stored as Windows-1252 bytes. lire_personnes reads the whole file, and
 * analyser_personnes keeps those bytes with every line's span and, for lines holding exactly five
 * items, the byte offsets of each item. contenu_apres_enregistrement builds new content from that:
 * the matching person's line replaced, or a new line appended, with every other line copied byte
 * for byte. ecrire_personnes then puts the new content in place and the previous content in the
 * backup file, each through a flushed temporary file that is renamed over its target.
 */
#include "shell/people_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace shell {

namespace fs = std::filesystem;
using zelto::Texte;

SavedPerson depuis_saisie(const zelto::PersonInput& s) {
  return {zelto::sans_blancs(s.nom), zelto::sans_blancs(s.prenom), zelto::sans_blancs(s.jour),
          zelto::sans_blancs(s.mois), zelto::sans_blancs(s.annee)};
}

// Field 0 of a record is the surname and field 1 the first name, while the input lists the first
// name first; these two conversions swap them.
zelto::PersonInput vers_saisie(const SavedPerson& p) { return {p.prenom, p.nom, p.jour, p.mois, p.annee}; }

namespace {

// Only space and tab count as blanks; any other character, a CR included, belongs to the item.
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
    // A quoted item keeps everything up to the next quote, commas and blanks included; after it,
    // only blanks may come before the comma or the end of the line, and a missing closing quote
    // rejects the line.
    if (i < l.size() && l[i] == '"') {
      const std::size_t fin = l.find('"', i + 1);
      if (fin == std::string_view::npos) return std::nullopt;
      item = l.substr(i + 1, fin - i - 1);
      i = fin + 1;
      while (i < l.size() && est_blanc(l[i])) ++i;
      if (i < l.size() && l[i] != ',') return std::nullopt;
    } else {
      // An unquoted item runs to the next comma or to the end of the line, with its trailing
      // blanks dropped.
      std::size_t fin = l.find(',', i);
      if (fin == std::string_view::npos) fin = l.size();
      std::size_t bout = fin;
      while (bout > i && est_blanc(l[bout - 1])) --bout;
      item = l.substr(i, bout - i);
      i = fin;
    }
    // A sixth item rejects the line; "a,b,c,d,e," counts as six, its last one empty.
    if (n == items.size()) return std::nullopt;
    items[n++] = item;
    if (i >= l.size()) break;
    ++i;  // the comma
  }
  // An empty line yields one empty item and so is not a person.
  if (n != items.size()) return std::nullopt;
  return items;
}

// Text1 to Text5 are the boxes in the order first name, surname, day, month, year.
const char* nom_champ(zelto::Champ c) {
  switch (c) {
    case zelto::Champ::Text1: return "Le prénom";
    case zelto::Champ::Text2: return "Le nom";
    case zelto::Champ::Text3: return "Le jour";
    case zelto::Champ::Text4: return "Le mois";
    case zelto::Champ::Text5: return "L'année";
  }
  // Reached only for a value outside the five cases.
  return "";
}

// Names the first character of the text that no record may hold: a quote would end a quoted item
// early, a line break would split the line, and any character without a Windows-1252 code cannot
// be stored. Example: the character 0x3A9 is reported with the code U+03A9.
std::optional<std::string> caractere_interdit(const Texte& t) {
  for (char32_t c : t) {
    if (c == U'"') return "un guillemet (\")";
    if (c == U';') return "un point-virgule (;)";
    if (c == U'\r' || c == U'\n') return "un saut de ligne";
    if (!zelto::code_cp1252(c)) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
      return "le caractère « " + zelto::vers_utf8(Texte(1, c)) + " » (" + code + ")";
    }
  }
  return std::nullopt;
}

std::string encoder(const Texte& t) {
  // Throws invalid_argument when encoder_cp1252 gives nothing; refus_enregistrement is the check
  // that reports such characters to the user instead.
  auto octets = zelto::encoder_cp1252(t);
  if (!octets) throw std::invalid_argument("personne non enregistrable en Windows-1252");
  return std::move(*octets);
}

// The cause of a failed file operation, in the user's words.
std::string raison(int err) {
  // Unlisted codes still reach the user, as their number.
  switch (err) {
    case EACCES:
    case EPERM: return "accès refusé";
    case EROFS: return "le support est en lecture seule";
    case ENOSPC: return "le disque est plein";
#ifdef EDQUOT
    // Only where the system headers define EDQUOT.
    case EDQUOT: return "le quota du disque est atteint";
#endif
    case EFBIG: return "le fichier dépasse la taille permise";
    case EISDIR: return "un dossier porte ce nom";
    case ENOENT: return "le dossier n'existe pas";
    case ENOTDIR: return "une partie du chemin n'est pas un dossier";
    case ENAMETOOLONG: return "le chemin est trop long";
    case ELOOP: return "trop de liens symboliques dans le chemin";
    case EIO: return "erreur de lecture ou d'écriture sur le disque";
    case EMFILE:
    case ENFILE: return "trop de fichiers ouverts";
    case EBUSY:
    case ETXTBSY: return "le fichier est occupé";
    default: return "erreur système n° " + std::to_string(err);
  }
}

// `sauvegarde` picks the wording for the backup copy rather than for the people file.
ErreurFichier erreur_ecriture(const fs::path& chemin, int err, bool sauvegarde) {
  return {std::string(sauvegarde ? "Impossible d'écrire la copie de sauvegarde « "
                                 : "Impossible d'écrire le fichier des personnes enregistrées « ") +
          chemin.string() + " » : " + raison(err) + ".\nRien n'a été enregistré."};
}

ErreurFichier erreur_lecture(const fs::path& chemin, const std::string& cause) {
  return {"Impossible de lire le fichier des personnes enregistrées « " + chemin.string() + " » : " + cause + "."};
}

// Owns a file descriptor and closes it on destruction unless fermer already has.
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
    // Marked closed even when close failed, so the destructor never closes the number a second
    // time.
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
  // chemin_ stays empty until ecrire creates the temporary file; only a non-empty path is unlinked
  // on destruction.
  Temporaire(fs::path final, bool sauvegarde) : final_(std::move(final)), sauvegarde_(sauvegarde) {}
  ~Temporaire() {
    if (!chemin_.empty()) ::unlink(chemin_.c_str());
  }
  Temporaire(const Temporaire&) = delete;
  Temporaire& operator=(const Temporaire&) = delete;

  std::optional<ErreurFichier> ecrire(const std::string& contenu) {
    // A file its owner made read-only is not replaced behind their back (the rename would
    // allow it, and so would root's rights).
    struct stat st {};
    // Only an existing regular file has its owner's write bit checked and its mode copied; a
    // missing target gets a new file.
    const bool existe = ::stat(final_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (existe && !(st.st_mode & S_IWUSR)) return erreur_ecriture(final_, EACCES, sauvegarde_);

    // One counter for every temporary in the process; with the process id it gives names such as
    // "<target>.<pid>.<n>.tmp".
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
      // O_EXCL fails with EEXIST when the name is taken, and the next number is tried, at most 100
      // times; any other error ends the attempts.
      fd = ::open(chemin_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
      const int err = errno;
      // Cleared so that the destructor does not unlink a name that this object did not create.
      chemin_.clear();
      return erreur_ecriture(final_, err, sauvegarde_);
    }
    Descripteur d(fd);
    // The replacement keeps the access rights of the file it replaces.
    if (existe) ::fchmod(fd, st.st_mode & 07777);

    const char* p = contenu.data();
    std::size_t reste = contenu.size();
    // write may take fewer bytes than asked, so the loop goes on from where it stopped, and
    // retries after EINTR.
    while (reste > 0) {
      const ssize_t n = ::write(fd, p, reste);
      if (n < 0) {
        if (errno == EINTR) continue;
        return erreur_ecriture(final_, errno, sauvegarde_);
      }
      p += n;
      reste -= static_cast<std::size_t>(n);
    }
    // The content reaches the disk before the rename can make it the file; a close error is
    // reported as well. On any failure after open, the descriptor closes and the destructor
    // removes the temporary file.
    if (::fsync(fd) != 0) return erreur_ecriture(final_, errno, sauvegarde_);
    if (const int err = d.fermer()) return erreur_ecriture(final_, err, sauvegarde_);
    return std::nullopt;
  }

  // Call only after ecrire succeeded; clearing chemin_ keeps the destructor from unlinking the
  // file that now bears the target's name.
  std::optional<ErreurFichier> remplacer() {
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
  // Results are not checked: the renames have already happened by then.
  const int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

PeopleFile analyser_personnes(std::string octets) {
  PeopleFile f;
  f.octets = std::move(octets);
  const std::string_view tout(f.octets);
  std::size_t debut = 0;
  while (debut < tout.size()) {
    const std::size_t lf = tout.find('\n', debut);
    const bool terminee = lf != std::string_view::npos;
    const std::size_t fin = terminee ? lf + 1 : tout.size();
    std::string_view contenu = tout.substr(debut, (terminee ? lf : fin) - debut);
    // Only a terminated line loses a CR before its LF; an unterminated last line keeps a final CR
    // in its last item.
    if (terminee && !contenu.empty() && contenu.back() == '\r') contenu.remove_suffix(1);

    PeopleFile::Ligne ligne{debut, fin - debut, terminee};
    if (const auto items = lire_ligne(contenu)) {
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

// Each item quoted and encoded in Windows-1252, the surname first, the line ended by CRLF.
std::string ligne_personne(const SavedPerson& p) {
  std::string l;
  for (const Texte* champ : {&p.nom, &p.prenom, &p.jour, &p.mois, &p.annee}) {
    if (!l.empty()) l += ',';
    l += '"';
    l += encoder(*champ);
    l += '"';
  }
  l += "\r\n";
  return l;
}

// Fields are checked in box order; only the first refused one is reported.
std::optional<Refus> refus_enregistrement(const SavedPerson& p) {
  const std::pair<zelto::Champ, const Texte*> champs[] = {{zelto::Champ::Text1, &p.prenom},
                                                           {zelto::Champ::Text2, &p.nom},
                                                           {zelto::Champ::Text3, &p.jour},
                                                           {zelto::Champ::Text4, &p.mois},
                                                           {zelto::Champ::Text5, &p.annee}};
  for (const auto& [champ, texte] : champs) {
    if (auto quoi = caractere_interdit(*texte)) {
      return Refus{champ, std::string(nom_champ(champ)) + " contient " + *quoi +
                              ", que le fichier des personnes enregistrées ne peut pas contenir.\n"
                              "Rien n'a été enregistré."};
    }
  }
  return std::nullopt;
}

// Each of the five items is decoded from Windows-1252, in file order: surname, first name, day,
// month, year.
SavedPerson PeopleFile::personne(std::size_t i) const {
  return {zelto::decoder_cp1252(champ(i, 0)), zelto::decoder_cp1252(champ(i, 1)), zelto::decoder_cp1252(champ(i, 2)),
          zelto::decoder_cp1252(champ(i, 3)), zelto::decoder_cp1252(champ(i, 4))};
}

std::vector<SavedPerson> PeopleFile::personnes() const {
  std::vector<SavedPerson> tout;
  tout.reserve(fiches.size());
  for (std::size_t i = 0; i < fiches.size(); ++i) tout.push_back(personne(i));
  return tout;
}

// Exact and case-sensitive on both names; the first matching record wins.
std::optional<std::size_t> trouver_personne(const PeopleFile& f, const Texte& prenom, const Texte& nom) {
  // Each Windows-1252 byte decodes to its own character, so equal texts are equal bytes;
  // a name the code page cannot hold is in no record.
  const auto p = zelto::encoder_cp1252(prenom);
  const auto n = zelto::encoder_cp1252(nom);
  if (!p || !n) return std::nullopt;
  for (std::size_t i = 0; i < f.fiches.size(); ++i)
    if (f.champ(i, 1) == *p && f.champ(i, 0) == *n) return i;
  return std::nullopt;
}

// Three cases: a record with the same first name and surname has its line replaced by the new one,
// and later duplicates are left as they are; otherwise, with both names non-empty, the line is
// appended; otherwise the content stays unchanged. Example: content ending "…,1990" gets "\r\n"
// before the new line, and content ending in "\r" gets only "\n".
std::string contenu_apres_enregistrement(const PeopleFile& f, const SavedPerson& p) {
  const auto remplace = trouver_personne(f, p.prenom, p.nom);
  const std::string nouvelle = (remplace || (!p.prenom.empty() && !p.nom.empty())) ? ligne_personne(p) : "";
  std::string out;
  out.reserve(f.octets.size() + nouvelle.size() + 2);
  if (remplace) {
    for (const auto& l : f.lignes) {
      // l.fiche is empty for lines that are not records, so those lines never match.
      if (l.fiche == remplace)
        out += nouvelle;
      else
        out.append(f.octets, l.debut, l.longueur);
    }
    return out;
  }
  out = f.octets;
  if (!nouvelle.empty()) {
    // A last line without its line end gets one, so the new person starts a line of its own.
    if (!out.empty() && out.back() != '\n') out += out.back() == '\r' ? "\n" : "\r\n";
    out += nouvelle;
  }
  return out;
}

fs::path chemin_personnes(const fs::path& dossier) { return dossier / kFichierPersonnes; }
fs::path chemin_sauvegarde(const fs::path& dossier) { return dossier / kFichierSauvegarde; }

// Absent means only that the file does not exist (ENOENT); every other failure is an Erreur
// carrying its cause.
LecturePersonnes lire_personnes(const fs::path& dossier) {
  const fs::path chemin = chemin_personnes(dossier);
  LecturePersonnes r;
  const auto echec = [&](const std::string& cause) {
    r.etat = LecturePersonnes::Etat::Erreur;
    r.erreur = erreur_lecture(chemin, cause);
    return r;
  };
  // Never the current directory in place of a missing DataFolder.
  if (dossier.empty()) return echec(kSansDossier);
  // Non-blocking so that a pipe of that name cannot hang the program.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) return echec(raison(errno));
    r.etat = LecturePersonnes::Etat::Absent;
    return r;
  }
  Descripteur d(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return echec(raison(errno));
  // A directory gets the same wording as an EISDIR from open would.
  if (S_ISDIR(st.st_mode)) return echec(raison(EISDIR));
  if (!S_ISREG(st.st_mode)) return echec("ce n'est pas un fichier ordinaire");
  std::string octets;
  // The size from fstat is a first guess; when the buffer fills up, it grows by 4096 bytes, and
  // reading stops only when read returns 0. Example: a size of 0 grows to 4096 bytes before the
  // first read.
  octets.resize(static_cast<std::size_t>(st.st_size));
  std::size_t lu = 0;
  for (;;) {
    if (lu == octets.size()) octets.resize(octets.size() + 4096);  // the file may have grown
    const ssize_t n = ::read(fd, octets.data() + lu, octets.size() - lu);
    if (n < 0) {
      if (errno == EINTR) continue;
      return echec(raison(errno));
    }
    if (n == 0) break;
    lu += static_cast<std::size_t>(n);
  }
  octets.resize(lu);
  r.etat = LecturePersonnes::Etat::Lu;
  r.fichier = analyser_personnes(std::move(octets));
  return r;
}

// `nouveau` becomes the people file and `ancien` the backup file.
std::optional<ErreurFichier> ecrire_personnes(const fs::path& dossier, const std::string& ancien,
                                              const std::string& nouveau) {
  if (dossier.empty())
    return ErreurFichier{std::string("Impossible d'écrire le fichier des personnes enregistrées : ") + kSansDossier +
                         ".\nRien n'a été enregistré."};
  // Both copies are complete on disk before either replaces anything, so a failure
  // changes neither file.
  Temporaire personnes(chemin_personnes(dossier), false);
  if (auto e = personnes.ecrire(nouveau)) return e;
  Temporaire sauvegarde(chemin_sauvegarde(dossier), true);
  if (auto e = sauvegarde.ecrire(ancien)) return e;
  // The backup is renamed first, then the people file; the temporaries' destructors remove any
  // that were not renamed.
  if (auto e = sauvegarde.remplacer()) return e;
  if (auto e = personnes.remplacer()) return e;
  // Once both renames are done, the folder is synced so that its new entries reach the disk.
  synchroniser_dossier(dossier);
  return std::nullopt;
}

}  // namespace shell
