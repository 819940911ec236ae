// The character chart of one person: every value of the "Caractère" window, computed from
// the stored PersonRecord and its PersonTotals without any window.
//
//   PersonRecord + PersonTotals --compute--> CharacterChart --captions--> labels
//
// A karma is a value 1 to 9 that no letter of the name is worth; a chart value whose
// one-digit reduction is a karma shows in red. Texts are UTF-8, exactly as the labels show
// them; an absent text is a label the computation leaves as it was.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/name_rules.h"
#include "core/person.h"

namespace caractere {

// A number as a label shows it, with the flag that turns it red.
struct Nombre {
  std::string texte;
  bool rouge = false;

  bool operator==(const Nombre&) const = default;
};

// The nine values derived from the inclusion counts.
struct Inclusion {
  int soi = 0;               // values 1, 2, 3
  int famille = 0;           // values 4, 5, 6
  int autres = 0;            // values 8, 9
  int lien = 0;              // value 7
  int ideaux = 0;            // odd values and every K
  int materiel = 0;          // even values and every V
  int irresolution = 0;      // values 1, 6 and every V
  int subconscient = 0;      // 9 minus the number of karmas
  std::string excentricite;  // day of birth + letters of the first name; empty without a date

  bool operator==(const Inclusion&) const = default;
};

// The letters sorted into four kinds (rows) and three modes (columns).
struct Expression {
  // Mentales, Physiques, Emotives, Intuitives, Créatrices, Mutables, Stables.
  std::array<int, 7> totaux{};
  // Occurrences of A..Z after folding; [0] unused.
  std::array<int, 27> lettres{};
  // Under each letter cell of the grid, one count per letter (a blank for none).
  std::array<std::string, 12> textes;

  bool operator==(const Expression&) const = default;
};

// Everything the birth date decides, with the name where it takes part.
struct Naissance {
  Nombre chemin;             // life path; green unless it is a karma
  zelto::Pyramide pyramide;  // apogees A0..A6, challenges C7..C10
  std::int32_t somme = 0;    // letter total + vowel total + date total + day
  Nombre somme_texte;        // every stage of its reduction
  std::string jour;          // the day, added as the fourth term
  // The birth lines, labels 5 to 13 of the "Naissance" frame; the difficulty and the
  // ease only exist for a two-digit day.
  std::array<std::optional<std::string>, 9> lignes;
  std::string realisation;  // month + day
  std::string vie;          // letter total + date total

  bool operator==(const Naissance&) const = default;
};

// The first name and the surname written out letter by letter, their digit rows, sums and
// reductions, and the whole name's reduction chains.
struct Decomposition {
  std::string prenom;  // in capitals
  std::string nom;
  // Texts of the 36 cells; cells 28 to 31, 34 and 35 are absent when one of the two numbers
  // they add is 0.
  std::array<std::optional<std::string>, 36> textes;
  // The numbers behind cells 6 to 23 (sums and stages); 0 elsewhere.
  std::array<int, 36> nombres{};

  bool operator==(const Decomposition&) const = default;
};

struct CharacterChart {
  zelto::PersonTotals totaux;
  std::array<std::int16_t, 10> inclusions{};  // [0] counts characters worth nothing

  // Letter numbers and spreads.
  Nombre voyelles;
  Nombre consonnes;
  Nombre lettres;
  zelto::Ecarts ecarts;

  // Name numbers.
  std::string equilibre;
  std::string lettre_cle;
  std::optional<std::string> premiere_voyelle;

  Inclusion inclusion;
  Expression expression;

  // The life triangle of the first name: first letter, sum, last letter.
  std::array<Nombre, 3> triangle;

  // Absent when no date was checked in this run (the three date boxes were blank): the
  // chart then shows the name alone and leaves every date value empty, rather than mix a
  // date of zeros, or another person's date, into the new name's numbers.
  std::optional<Naissance> naissance;

  Decomposition decomposition;

  bool operator==(const CharacterChart&) const = default;
};

// The chart of a record that passed the chart's field check. A date total of 0 means the
// date checks were skipped: a checked date is at least 1 + 1 + 1.
CharacterChart compute(const zelto::PersonRecord& personne, const zelto::PersonTotals& totaux);

// The karmic-debt step of the name breakdown: a digit sum, except that a karmic debt
// (13, 14, 16, 19) and a value of 9 or less go straight to one digit.
int etape(int x);

}  // namespace caractere
