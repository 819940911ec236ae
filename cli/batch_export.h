// `zelto export --people`: every person of a saved-people file as JSON Lines, one object
// per line of the file, streamed: each person is computed, written and forgotten before
// the next, so a file of a hundred thousand people needs no more memory than one person
// beyond the file itself.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "cli/person_options.h"
#include "people/people_file.h"

namespace cli {

// The message of a line that is not a person (hand-edited, damaged).
inline constexpr const char* kDamagedLine =
    "Cette ligne n'est pas une personne : il faut cinq champs entre guillemets séparés par des virgules "
    "(nom, prénom, jour, mois, année).";

// The bytes the file is read by at a time: a part is cut at its last line end, so this
// bounds the memory the export needs beyond one person.
inline constexpr std::size_t kPeoplePartSize = 1 << 18;

// Writes {"line": N, "person": ..., "today": ..., views...} for each readable person and
// {"line": N, "error": "..."} for a damaged line or a person that fails a check (blank
// lines are skipped). Returns kExitCheck when any line failed, kExitOk otherwise; a file
// that cannot be read gives its message on `err` and kExitFile. The output is the same
// whatever `part_size` (at least 1).
int export_people(const PeopleOption& people, const PersonOptions& options, std::istream& in,
                  std::ostream& out, std::ostream& err, std::size_t part_size = kPeoplePartSize);

// The bytes of the people file `--people` names (standard input for "-", the data
// folder's file when none), or nothing after its message on `err`.
std::optional<std::string> read_people_bytes(const PeopleOption& people, std::istream& in, std::ostream& err,
                                             const char* command);

// What a line of the file holds for the commands that take every person: blanks (skipped,
// not reported), something that is not a person, or a person, whose five texts are then
// put in `input` composed as the boxes store them.
enum class FileLine { Blank, Damaged, Person };
FileLine read_line(const people::PeopleFile& file, const people::PeopleFile::Ligne& line,
                   zelto::PersonInput& input);

}  // namespace cli
