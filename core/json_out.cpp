/*
 * Writes compact JSON by appending to a caller's string. separate puts a comma before every member
 * or value but the first of each open object and none after a key, using a stack of first flags
 * pushed by begin_object and popped by end_object; append_string quotes text, copying plain runs
 * whole and escaping the rest.
 */
#include "core/json_out.h"

#include <array>

#include "core/text.h"

namespace zelto {

void JsonOut::separate() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  // Outside any object no comma is ever written.
  if (first_.empty()) return;
  if (!first_.back()) out_ += ',';
  first_.back() = 0;
}

namespace {

// The bytes copied as they are: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
  std::array<bool, 256> t{};
  // 0x7F counts as plain, since JSON requires escapes only below 0x20.
  for (int c = 0x20; c < 0x80; ++c) t[c] = c != '"' && c != '\\';
  return t;
}();

}  // namespace

void JsonOut::append_string(std::string& out, std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && kPlain[static_cast<unsigned char>(s[i])]) ++i;
  if (i == s.size()) {
    // Nearly every caption: copied whole between its quotes.
    const std::size_t n = out.size();
    out.resize(n + s.size() + 2);
    char* p = out.data() + n;
    *p++ = '"';
    s.copy(p, s.size());
    p[s.size()] = '"';
    return;
  }
  out += '"';
  out.append(s.data(), i);
  while (i < s.size()) {
    // Most of a caption is plain: it is copied in one piece.
    std::size_t fin = i;
    while (fin < s.size() && kPlain[static_cast<unsigned char>(s[fin])]) ++fin;
    out.append(s.data() + i, fin - i);
    i = fin;
    if (i == s.size()) break;
    const auto b = static_cast<unsigned char>(s[i]);
    if (b >= 0x80) {
      const std::size_t n = utf8_sequence_length(s, i);
      // A byte that starts no valid UTF-8 sequence becomes one U+FFFD, and the scan moves on by
      // one byte.
      if (n == 0) {
        out += "\xEF\xBF\xBD";
        ++i;
      } else {
        out.append(s.substr(i, n));
        i += n;
      }
      continue;
    }
    switch (b) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (b < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[b >> 4];
          out += kHex[b & 0xF];
        } else {
          out += static_cast<char>(b);
        }
    }
    ++i;
  }
  out += '"';
}

}  // namespace zelto
