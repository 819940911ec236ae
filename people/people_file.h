// The saved people: "Rovazaru.txt" in the DataFolder, one person per line, five fields in
// double quotes separated by commas (surname, first name, day, month, year), CR LF line
// ends, Windows-1252. Files written by the Windows program open here and the other way
// round.
//
// Reading: a line ends at CR LF, at LF or at a CR alone (old Mac files, and a last line
// cut after its CR), the same rule whether the line is read or written back. One line is
// one person when it holds exactly five items; a line that does not (hand-edited, damaged)
// is not listed but is kept byte for byte whenever the file is rewritten, so it can never
// shift the fields of the lines after it.
//
// A file saved as UTF-8 by a text editor is read as UTF-8: the one that starts with the
// byte-order mark, or, without the mark, the one whose bytes are all valid UTF-8 with at
// least one accented letter (a Windows-1252 file of names never is: an accented letter
// there is one byte followed by a plain letter). The mark stays in front of the first line
// and such a file is written back in UTF-8, the records that a save adds or replaces
// included, so no line changes its encoding and nothing is lost; the backup keeps the file
// as it was before. Behind the mark, a line whose bytes are not UTF-8 (a line that
// a Windows-1252 program appended) is a damaged line: not listed, kept byte for byte. Any
// other file is Windows-1252. The names a save accepts are the same
// for both: those Windows-1252 can hold, so the file can always go back to the Windows
// program once converted.
//
// Writing: the new content goes to a temporary file in the DataFolder, flushed to disk and
// renamed over the old one only when complete, so a crash or a full disk leaves either the
// old or the new file. The backup "Rovazaru.bak" gets the content as it was before.
// Temporary files that an interrupted save left behind are removed by the next save.
//
// Two copies of the program saving at once: a change reads the file again and writes it
// while it holds the lock "Rovazaru.lock" of the DataFolder, so neither overwrites the
// other's change with an older content.
//
// No dialog here: every failure comes back as a French message for the window that asked.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/person.h"
#include "core/text.h"

namespace people {

inline constexpr const char* kFichierPersonnes = "Rovazaru.txt";
inline constexpr const char* kFichierSauvegarde = "Rovazaru.bak";
inline constexpr const char* kLockFile = "Rovazaru.lock";

// How the file's bytes encode its texts (see the top of this file).
enum class Encoding { Windows1252, Utf8 };

// One saved person, in the order of the fields in the file.
struct SavedPerson {
  zelto::Text nom;
  zelto::Text prenom;
  zelto::Text jour;
  zelto::Text mois;
  zelto::Text annee;

  bool operator==(const SavedPerson&) const = default;
};

// The five boxes as the save stores them: each text trimmed.
SavedPerson from_input(const zelto::PersonInput& saisie);
// The five boxes the open dialog fills from a saved person.
zelto::PersonInput to_input(const SavedPerson& personne);

// The file as read: its bytes, its lines and where the fields of its readable lines lie.
// The fields stay Windows-1252 bytes until a person is asked for, so that a file of a
// hundred thousand people is read without a hundred thousand allocations.
struct PeopleFile {
  struct Ligne {
    std::size_t debut = 0;               // offset in `octets`
    std::size_t longueur = 0;            // with the line end, when there is one
    bool terminee = false;               // ends with CR LF, LF or a CR alone
    std::optional<std::size_t> fiche{};  // index in `fiches`; none for a damaged line
  };
  // A readable line: its five fields (surname, first name, day, month, year) in `octets`.
  struct Fiche {
    std::array<std::size_t, 5> debut{};
    std::array<std::size_t, 5> longueur{};
  };

  std::string octets;
  Encoding encoding = Encoding::Windows1252;
  std::size_t header = 0;  // the UTF-8 byte-order mark in front of the first line, when there is one
  std::vector<Ligne> lignes;
  std::vector<Fiche> fiches;  // the readable lines, in file order

  std::size_t nombre() const { return fiches.size(); }
  // Field `n` (0 surname ... 4 year) of a record, as the file holds it.
  std::string_view champ(std::size_t fiche, std::size_t n) const {
    return std::string_view(octets).substr(fiches[fiche].debut[n], fiches[fiche].longueur[n]);
  }
  // A field as text, decoded from the file's encoding.
  zelto::Text texte(std::size_t fiche, std::size_t n) const;
  SavedPerson personne(std::size_t fiche) const;
  std::vector<SavedPerson> personnes() const;
};

// Whether bytes are strictly valid UTF-8 (no overlong form, no surrogate, nothing past
// U+10FFFF) and hold a character beyond ASCII: the encoding rule above, which a reader of
// the file part by part (cut at line ends) applies to the whole from its parts.
struct Utf8Scan {
  bool valid = true;
  bool accents = false;
};
Utf8Scan scan_utf8(std::string_view octets);

// The UTF-8 byte-order mark some editors put in front of a file.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// What decides the encoding, gathered over the whole file: the mark in front of it, or
// bytes that are all valid UTF-8 holding a character beyond ASCII. A reader of the file
// part by part (cut at line ends) adds the parts in order.
struct EncodingClues {
  bool mark = false;
  bool valid = true;
  bool accents = false;

  void add(std::string_view part, bool first_part);
  Encoding encoding() const { return mark || (valid && accents) ? Encoding::Utf8 : Encoding::Windows1252; }
};

// One part of a file read part by part, with the clues of the whole file.
struct FilePart {
  EncodingClues whole;
  bool first = true;
};

// Splits the bytes of the file into lines and reads the people of the readable ones. The
// encoding is decided from these bytes, or, for one part of a file, from the whole file.
PeopleFile parse_people(std::string octets, const std::optional<FilePart>& part = std::nullopt);

// The record line as the file holds it, with its CR LF. The person must be writable
// (see `save_refusal`).
std::string ligne_personne(const SavedPerson& personne, Encoding encoding = Encoding::Windows1252);

// Why a person cannot be written in this format: a double quote (it would end the field),
// a ";" (it would split the open dialog's list item), a line break (it would end the
// record) or a character that Windows-1252 cannot represent. Fields are checked in the
// order of the boxes.
struct Refusal {
  zelto::Champ champ;
  std::string message;  // UTF-8
};
std::optional<Refusal> save_refusal(const SavedPerson& personne);

// Index in `fichier.fiches` of the first record of the same person: first name and
// surname equal, compared exactly (case, accents, inner blanks count).
std::optional<std::size_t> find_person(const PeopleFile& fichier, const zelto::Text& prenom,
                                       const zelto::Text& nom);

// Index in `fichier.fiches` of the first record whose five fields are those of `personne`.
std::optional<std::size_t> find_record(const PeopleFile& fichier, const SavedPerson& personne);

// The content of the file once `personne` is saved: the first record of the same person
// replaced in place, or, when there is none and both names are filled, `personne`
// appended. Every other line keeps its bytes.
std::string content_after_save(const PeopleFile& fichier, const SavedPerson& personne);

// The content of the file without record `fiche`; every other line keeps its bytes.
std::string content_after_delete(const PeopleFile& fichier, std::size_t fiche);

struct FileError {
  std::string message;  // UTF-8, French, ready to show
};

struct PeopleRead {
  enum class Etat { Lu, Absent, Erreur };
  Etat etat = Etat::Absent;
  PeopleFile fichier{};
  FileError erreur{};
};

std::filesystem::path people_path(const std::filesystem::path& dossier);
std::filesystem::path backup_path(const std::filesystem::path& dossier);

// Reads "Rovazaru.txt" of the DataFolder. Absent only when no file of that name exists;
// anything else that cannot be read (a folder of that name, no permission) is an error.
PeopleRead read_people(const std::filesystem::path& dossier);

// Replaces the backup by `ancien` and "Rovazaru.txt" by `nouveau`. Both are written in
// full and flushed before either takes the place of the old file; on failure neither
// file has changed.
std::optional<FileError> write_people(const std::filesystem::path& dossier, const std::string& ancien,
                                      const std::string& nouveau);

// How a change waits for the lock that another copy of the program holds while it saves.
// That copy's save takes well under a second; ten seconds means it hangs (a slow network
// folder, a stopped process), and the change gives up with a message rather than freeze.
struct LockWait {
  std::chrono::milliseconds announce_after{300};
  std::chrono::milliseconds give_up_after{10000};
  std::function<void()> announce{};  // once, when the wait passes `announce_after`
  std::function<void()> poll{};      // at every try while waiting (keeps a window painted)
};

// What a change makes of the file as it stands: the new content, or nothing to leave the
// file (and its backup) untouched.
using PeopleChange = std::function<std::optional<std::string>(const PeopleFile&)>;

// Applies `change` to "Rovazaru.txt" under the lock of the DataFolder: the file is read
// there and then, the change worked out on it, the backup and the new file written as
// `write_people` does; a missing file is an empty one. The temporary files of
// interrupted saves are removed first. On failure nothing has changed.
std::optional<FileError> rewrite_people(const std::filesystem::path& dossier, const PeopleChange& change,
                                        const LockWait& wait = {});

// Whether `name` is one of the temporary files the saves write beside the people file and
// its backup ("Rovazaru.txt.<process>.<count>.tmp"), the only files a save ever removes.
bool is_save_temporary(std::string_view name);

}  // namespace people
