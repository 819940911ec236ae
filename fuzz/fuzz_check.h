// What a fuzz target asserts: a failed check prints what broke and aborts, which libFuzzer
// records as a crash (with its input) and the replay driver as a failed test.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                            \
  do {                                                                              \
    if (!(cond)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)

#include <string_view>

namespace fuzz {

// Valid UTF-8, no overlong form, no surrogate.
inline bool valid_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (n < 0) return false;
    char32_t cp = n == 0 ? c : c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
      if (i + k >= s.size()) return false;
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}

// What a failed command leaves on standard error: `lines` lines of valid UTF-8, each
// ended by LF, with no other control character, none empty.
inline bool clear_message(std::string_view err, int lines) {
  if (err.empty() || err.back() != '\n' || !valid_utf8(err)) return false;
  int n = 0;
  std::size_t debut = 0;
  for (std::size_t i = 0; i < err.size(); ++i) {
    const auto c = static_cast<unsigned char>(err[i]);
    if (c == '\n') {
      if (i == debut) return false;
      ++n;
      debut = i + 1;
    } else if (c < 0x20 || c == 0x7F) {
      return false;
    }
  }
  return n == lines;
}

}  // namespace fuzz
