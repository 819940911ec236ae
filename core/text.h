// Text handling shared by the whole program.
//
// Names travel through the core as UTF-32 (`Text`, one element per character) so that
// every letter rule looks at exactly one character at a time. Label captions and the
// export are UTF-8 (`std::string`). The Western European repertoire of the saved-people
// file is Windows-1252; its case pairs are the only case mapping the letter rules use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelto {

using Text = std::u32string;
using TextView = std::u32string_view;

// Length of the well-formed UTF-8 sequence of a character beyond ASCII starting at s[i]
// (2 to 4), 0 when there is none there.
std::size_t utf8_sequence_length(std::string_view s, std::size_t i);

// UTF-8 <-> UTF-32. Malformed UTF-8 sequences become U+FFFD.
Text from_utf8(std::string_view utf8);
std::string to_utf8(TextView texte);

// Windows-1252 code of a character, or nothing when the code page cannot hold it.
std::optional<unsigned char> cp1252_code(char32_t c);
// The character of a Windows-1252 byte (the five unassigned bytes map to themselves,
// as Windows does when it converts them).
char32_t from_cp1252(unsigned char octet);

// A whole text in Windows-1252, or nothing when one of its characters has no code.
std::optional<std::string> encode_cp1252(TextView texte);
Text decode_cp1252(std::string_view octets);

// Case mapping of the Windows-1252 letter pairs (a/A ... é/É, š/Š, œ/Œ, ž/Ž, ÿ/Ÿ).
// Any other character, inside the code page or not, is returned unchanged.
constexpr char32_t to_upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  switch (c) {
    case 0x0161: return 0x0160;  // š
    case 0x0153: return 0x0152;  // œ
    case 0x017E: return 0x017D;  // ž
    case 0x00FF: return 0x0178;  // ÿ
    default: return c;
  }
}

constexpr char32_t to_lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  switch (c) {
    case 0x0160: return 0x0161;
    case 0x0152: return 0x0153;
    case 0x017D: return 0x017E;
    case 0x0178: return 0x00FF;
    default: return c;
  }
}

Text to_upper(TextView texte);

// Leading and trailing blanks (spaces) removed, as the input boxes are read.
Text trim_blanks(TextView texte);
std::string trim_blanks(std::string_view texte);

}  // namespace zelto
