/*
 * Converts between Text, a string of char32_t code points, and two byte encodings, UTF-8 and
 * Windows-1252, and trims blanks. utf8_sequence_length checks one multi-byte UTF-8 sequence by the
 * standard's byte ranges, while from_utf8 decodes a whole string more loosely and puts U+FFFD
 * where a sequence breaks. The Windows-1252 pair share kHaut, which covers only bytes 0x80 to
 * 0x9F, since every other byte stands for the code point of the same number.
 */
#include "core/text.h"

#include <array>

namespace zelto {

namespace {

// Bytes 0x80..0x9F of Windows-1252; 0 marks the five bytes the code page leaves unassigned.
constexpr std::array<char32_t, 32> kHaut = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool est_blanc(char32_t c) { return c == U' '; }

}  // namespace

std::size_t utf8_sequence_length(std::string_view s, std::size_t i) {
  // i must be below s.size(); the result is 2, 3 or 4 for a complete valid sequence and 0
  // otherwise, including an ASCII byte, a lone continuation byte or a sequence cut short.
  const auto b = static_cast<unsigned char>(s[i]);
  std::size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms.
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    // The narrowed second-byte bounds exclude overlong three-byte forms (E0), surrogates (ED),
    // overlong four-byte forms (F0) and code points above U+10FFFF (F4).
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return 0;
  }
  return n;
}

Text from_utf8(std::string_view s) {
  Text out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
      cp = b0;
    } else if ((b0 & 0xE0) == 0xC0) {
      extra = 1;
      cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2;
      cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3;
      cp = b0 & 0x07;
    } else {
      // A stray continuation byte or a lead byte from 0xF8 up becomes U+FFFD, and decoding resumes
      // at the next byte.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size()) {
        ok = false;
        break;
      }
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Only the lead byte is skipped, so the bytes after it are decoded again on their own:
      // "\xC3A" gives U+FFFD then A.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string to_utf8(TextView texte) {
  std::string out;
  out.reserve(texte.size());
  for (char32_t c : texte) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // é (U+E9) becomes 0xC3 0xA9: the high bits after 110, the low six after 10.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::optional<unsigned char> cp1252_code(char32_t c) {
  // ASCII and 0xA0..0xFF match Latin-1, so those code points are their own byte.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (std::size_t i = 0; i < kHaut.size(); ++i) {
    // The five unassigned bytes stand for themselves, so that whatever was read writes back.
    const char32_t lu = kHaut[i] != 0 ? kHaut[i] : static_cast<char32_t>(0x80 + i);
    if (lu == c) return static_cast<unsigned char>(0x80 + i);
  }
  // Any other code point has no byte in this code page.
  return std::nullopt;
}

char32_t from_cp1252(unsigned char octet) {
  if (octet >= 0x80 && octet <= 0x9F) {
    const char32_t c = kHaut[octet - 0x80];
    // An unassigned byte reads as the code point of the same number, which cp1252_code turns back
    // into that byte.
    return c != 0 ? c : octet;
  }
  return octet;
}

std::optional<std::string> encode_cp1252(TextView texte) {
  std::string out;
  out.reserve(texte.size());
  for (char32_t c : texte) {
    const auto code = cp1252_code(c);
    // One unmappable character fails the whole text; no partial output is returned.
    if (!code) return std::nullopt;
    out.push_back(static_cast<char>(*code));
  }
  return out;
}

Text decode_cp1252(std::string_view octets) {
  Text out;
  out.reserve(octets.size());
  // The cast keeps bytes from 0x80 up positive where char is signed.
  for (char o : octets) out.push_back(from_cp1252(static_cast<unsigned char>(o)));
  return out;
}

Text to_upper(TextView texte) {
  Text out(texte);
  for (char32_t& c : out) c = to_upper(c);
  return out;
}

Text trim_blanks(TextView texte) {
  std::size_t debut = 0;
  std::size_t fin = texte.size();
  while (debut < fin && est_blanc(texte[debut])) ++debut;
  while (fin > debut && est_blanc(texte[fin - 1])) --fin;
  return Text(texte.substr(debut, fin - debut));
}

std::string trim_blanks(std::string_view texte) {
  std::size_t debut = 0;
  std::size_t fin = texte.size();
  while (debut < fin && texte[debut] == ' ') ++debut;
  while (fin > debut && texte[fin - 1] == ' ') --fin;
  return std::string(texte.substr(debut, fin - debut));
}

}  // namespace zelto
