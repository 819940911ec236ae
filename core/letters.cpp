/*
 * Gives each character a letter value from 1 to 9 and a vowel flag, and builds name sums and
 * letter texts on those two rules. The rules are computed by replier, valeur_calculee and
 * voyelle_calculee; kLatin1 stores them for the first 256 code points at compile time, so
 * valeur_lettre and est_voyelle read the table below 256 and compute above it, and both paths
 * agree.
 */
#include "core/letters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace zelto {

namespace {

// Accents are matched on the lower-case form; any other character only goes through
// to_upper(to_lower(c)), so ë or û stays outside A..Z and is worth 0 later.
constexpr char32_t replier(char32_t c) {
  switch (to_lower(c)) {
    case 0xE0:  // à
    case 0xE2:  // â
      return U'A';
    case 0xE8:  // è
    case 0xE9:  // é
    case 0xEA:  // ê
      return U'E';
    case 0xEE: return U'I';  // î
    case 0xF4: return U'O';  // ô
    case 0xF9: return U'U';  // ù
    case 0xE7: return U'C';  // ç
    default: return to_upper(to_lower(c));
  }
}

constexpr int valeur_calculee(char32_t c) {
  const char32_t r = replier(c);
  if (r < U'A' || r > U'Z') return 0;
  // The alphabet repeats every nine letters: R is 17 past A, 17 % 9 = 8, value 9; J gives 1 and Z
  // gives 8.
  return static_cast<int>((r - U'A') % 9) + 1;
}

// No folding here, unlike the value: é is worth 5 but is not a vowel.
constexpr bool voyelle_calculee(char32_t c) {
  switch (to_upper(c)) {
    case U'A':
    case U'E':
    case U'I':
    case U'O':
    case U'U':
    case U'Y': return true;
    default: return false;
  }
}

// Names are almost all Latin-1: its 256 characters are looked up, the rest computed.
struct Latin1 {
  std::array<std::uint8_t, 256> valeur{};
  std::array<bool, 256> voyelle{};
};

constexpr Latin1 kLatin1 = [] {
  Latin1 t;
  for (char32_t c = 0; c < 256; ++c) {
    t.valeur[c] = static_cast<std::uint8_t>(valeur_calculee(c));
    t.voyelle[c] = voyelle_calculee(c);
  }
  return t;
}();

}  // namespace

int valeur_lettre(char32_t c) { return c < 256 ? kLatin1.valeur[c] : valeur_calculee(c); }

int valeur_lettre(TextView texte) { return texte.empty() ? 0 : valeur_lettre(texte.front()); }

// At most 6 bytes are written, up to 4 of UTF-8 then '=' and one digit, which is why
// texte_lettre's buffer holds 6; 'R' gives "R=9" and '-' gives "-=0".
char* ecrire_texte_lettre(char* p, char32_t c) {
  if (c < 0x80) {
    *p++ = static_cast<char>(c);
  } else {
    const std::string utf8 = to_utf8(TextView(&c, 1));
    p = std::copy(utf8.begin(), utf8.end(), p);
  }
  *p++ = '=';
  *p++ = static_cast<char>('0' + valeur_lettre(c));  // 0..9
  return p;
}

std::string texte_lettre(char32_t c) {
  char texte[6];
  return {texte, ecrire_texte_lettre(texte, c)};
}

Text lettre_sans_accent(TextView texte) {
  if (texte.empty()) return {};
  return Text(1, replier(texte.front()));
}

bool est_voyelle(char32_t c) { return c < 256 ? kLatin1.voyelle[c] : voyelle_calculee(c); }

bool est_voyelle(TextView texte) { return !texte.empty() && est_voyelle(texte.front()); }

float somme_lettres(TextView texte) {
  float somme = 0;
  // With two names of at most 1000 characters each, a total stays at or below 18000, far under
  // 2^24, so float adds every value exactly.
  for (char32_t c : texte) somme += static_cast<float>(valeur_lettre(to_upper(c)));
  return somme;
}

float somme_voyelles(TextView texte) {
  float somme = 0;
  for (char32_t c : texte)
    if (est_voyelle(c)) somme += static_cast<float>(valeur_lettre(c));
  return somme;
}

float somme_consonnes(TextView texte) {
  float somme = 0;
  for (char32_t c : texte)
    if (!est_voyelle(c)) somme += static_cast<float>(valeur_lettre(c));
  return somme;
}

Text lettres_seules(TextView texte) {
  Text out;
  out.reserve(texte.size());
  // Blanks are not letters: trimming them first would change nothing.
  for (char32_t c : texte)
    if (const char32_t u = to_upper(c); u >= U'A' && u <= U'Z') out.push_back(u);
  return out;
}

std::int16_t vers_entier16(double x) {
  // Halves go to the even neighbour (2.5 gives 2, 3.5 gives 4); clamping before the cast keeps the
  // value inside the int16 range.
  const double r = std::nearbyint(x);  // the default rounding mode sends halves to even
  return static_cast<std::int16_t>(std::clamp(r, -32768.0, 32767.0));
}

}  // namespace zelto
