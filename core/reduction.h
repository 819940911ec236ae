// Reductions by repeated digit sums, and the small numeral texts of the windows.
//
// Every reduction takes a whole number (a letter sum, a date, a sum of dates) and replaces
// it by the sum of the digits of its decimal text until it falls in the operation's
// stopping set; a minus sign counts 0, so -5 reduces like 5. Zero is special: the numeric
// reductions give 0 and the text ones "" without any step. Callers pass whole numbers
// below ten million.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelto {

// The sum of the decimal digits, one step of every reduction; the sign is dropped.
constexpr std::int64_t somme_chiffres(std::int64_t x) {
  std::int64_t s = 0;
  for (x = x < 0 ? -x : x; x > 0; x /= 10) s += x % 10;
  return s;
}

// Down to one digit. Every digit sum keeps the number's remainder by 9 and a positive
// number never sums to 0, so the end is that remainder, 9 in place of 0.
constexpr std::int16_t reduire(std::int64_t x) {
  if (x < 0) x = -x;
  return static_cast<std::int16_t>(x == 0 ? 0 : 1 + (x - 1) % 9);
}
std::int16_t reduire_maitre(std::int64_t x);  // stops at 0..9, 11, 22, 33
std::int16_t reduire_99(std::int64_t x);      // stops at 0..99

std::string texte_maitre(std::int64_t x);           // "5", or "11/2", "22/4", "33/6"
std::string_view texte_maitre_vue(std::int64_t x);  // the same text, held by the program
std::string_view texte_22(std::int64_t x);          // stops at 0..22: "7", "19/1", "22/4"
std::string texte_karmique(std::int64_t x);         // masters, then karmic debts 13, 14, 16, 19: "13/4"
std::string chaine_reduction(std::int64_t x);       // every stage: "1985/23/5"

bool est_dette_karmique(std::int16_t n);          // 13, 14, 16, 19
std::string_view chiffre_romain(std::int16_t n);  // "I" .. "XII", else ""
std::string texte_nombre(std::int16_t n);         // decimal text, one blank for 0

}  // namespace zelto
