// What the export reads from its command line and from the system, without Qt, so that
// `zelto export` starts without loading Qt: the texts in the composed form the boxes
// store, and today's local date.
#pragma once

#include <string_view>

#include "core/dates.h"
#include "core/text.h"

namespace cli {

// A text typed or pasted in UTF-8, as the boxes store it: composed (NFC), so that "é"
// typed and "e" followed by a combining accent give the same person. Invalid bytes
// become U+FFFD.
zelto::Text typed_text(std::string_view utf8);
// The same for a text already decoded (a saved person's field).
zelto::Text composed(zelto::Text texte);

// Today's date in the local time zone.
zelto::Date local_today();

}  // namespace cli
