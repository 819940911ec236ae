// Rules of a life counted in years of age, shared by the life plan and the life trace: the
// personal year, the four periods ruled by the apogees, the three sub-cycles, the houses of
// the profection, and the walks through the letters of the name, one letter a year.
//
// Ages are whole years from the calendar year of birth: age a falls in year y + a, so its
// personal year is reduire(d + m + y + a).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/text.h"

namespace zelto {

// The personal year of a calendar year: reduire(day + month + year), masters reduced.
int annee_personnelle(int jour, int mois, int annee);

// The ages T1, T2, T3 where the four periods change: 36 minus the one-digit life path
// reduire(total_date), then nine and eighteen years later.
std::array<int, 3> bornes_periodes(std::int32_t total_date);

// The ages where the day's sub-cycle, then the year's, follow the month's: the age from 24
// to 32 whose personal year is 1, and 28 years later.
std::array<int, 2> debuts_sous_cycles(std::int32_t total_date);

// The rank of an age among ascending bounds: the number of bounds at or below it (the
// period 0..3 of bornes_periodes, the sub-cycle 0..2 of debuts_sous_cycles).
template <std::size_t N>
int rang_de_l_age(const std::array<int, N>& bornes, int age) {
  int rang = 0;
  for (int borne : bornes) rang += age >= borne;
  return rang;
}

// The house 1..12 of an age of 0 or more: the twelve houses walked backwards, one a year,
// from house 1 at birth (1, 12, 11, ... 2, 1, 12 ...).
int maison_profection(int age);

// How many years a letter of a walk lasts.
enum class DureeLettre { UnAn, NeufAns, SaValeur };

// One pass of a walk: the letters (A..Z) in turn, each written once per year it lasts;
// empty when there is no letter. The walk repeats its pass for ever.
Text marche_des_lettres(TextView lettres, DureeLettre duree);

// The letter of year `rang` of a walk, counted from 1 and starting the pass again past its
// end; none for an empty walk or a rank below 1.
std::optional<char32_t> lettre_de_l_annee(TextView marche, int rang);

// The aura of a passage letter: reduire(its value + the one-digit life path).
int aura(char32_t passage, int chemin);

// The essence of a year: the value of its active letter plus that of its passive letter
// (2..18, unreduced).
int essence(char32_t actif, char32_t passif);

}  // namespace zelto
