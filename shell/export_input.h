// What the export reads from its command line and from the system, without Qt, so that
// `zelto export` starts without loading Qt: the texts in the composed form the boxes
// store, today's local date, and the folder of the saved people.
#pragma once

#include <filesystem>
#include <string_view>

#include "core/dates.h"
#include "core/text.h"

namespace shell {

// A text typed or pasted in UTF-8, as the boxes store it: composed (NFC), so that "é"
// typed and "e" followed by a combining accent give the same person. Invalid bytes
// become U+FFFD.
zelto::Text typed_text(std::string_view utf8);
// The same for a text already decoded (a saved person's field).
zelto::Text composed(zelto::Text texte);

// Today's date in the local time zone.
zelto::Date local_today();

// The folder of the running program.
std::filesystem::path executable_folder();

// The folder the saved-people file is read from, by the rules of the windowed program:
// the user's data folder (XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share) followed by "Zelto"; when that folder does not exist but the fallback
// "Sirvanel" beside the program does, that one.
std::filesystem::path people_folder(const std::filesystem::path& program);

}  // namespace shell
