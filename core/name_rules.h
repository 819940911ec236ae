// Rules that the character chart and the life trace both apply to the whole name (first
// name followed directly by surname) and to the birth date.
#pragma once

#include <array>
#include <cstdint>

#include "core/text.h"

namespace zelto {

// incl[k]: how many characters of the text are worth k (incl[0] counts blanks, hyphens,
// apostrophes, digits and unfolded letters).
std::array<std::int16_t, 10> compter_inclusions(TextView texte);

// A number from 1 to 9 is a karma when no letter of the name is worth it.
bool est_karma(const std::array<std::int16_t, 10>& incl, int chiffre);
// A total of the name or the date turns red when its one-digit reduction is a karma; a
// total of 0 stays in the normal colour.
bool reduit_a_un_karma(const std::array<std::int16_t, 10>& incl, std::int32_t total);

struct Ecarts {
  int voyelles = 0;   // |v(first vowel) - v(last vowel)|, 0 without a vowel
  int consonnes = 0;  // the same over every character that is not a vowel
  int nombre = 0;     // reduire_maitre of their sum

  bool operator==(const Ecarts&) const = default;
};
Ecarts calculer_ecarts(TextView texte);

// The life path diagram: A0..A2 the month, day and year; A3..A6 the apogees (sums of the
// one-digit reductions); C7..C10 the challenges (differences). Masters stay unreduced.
struct Pyramide {
  std::array<std::int16_t, 7> apogees{};  // A0..A6
  std::array<std::int16_t, 4> defis{};    // C7..C10

  bool operator==(const Pyramide&) const = default;
};
Pyramide calculer_pyramide(int jour, int mois, int annee);

}  // namespace zelto
