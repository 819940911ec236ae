// The life plan: nine consecutive calendar years side by side, and for each year the
// person's values drawn from the birth date (universal and personal year, age, age digit,
// aspects, profection, elders' cycle, arcane) and from the letters of the name walked
// year by year (passage letter, name cycles, active and passive letters, vowels and
// consonants), with the rows that combine both.
//
// compute() is a pure function of the stored person and the column years; captions()
// turns its result into the label captions that the window applies and the export prints.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/captions.h"
#include "core/dates.h"
#include "core/person.h"
#include "views/plan/plan_labels.h"

namespace plan {

// The highest year a header can show: years are 16-bit in the stored person.
inline constexpr int kAnneeMax = 32767;

struct LifePlanColumn {
  int year = 0;
  int age = 0;  // year - birth year; negative before the birth year

  // Date rows.
  std::string_view universal_year_text;
  std::string_view personal_year_text;
  int personal_year = 0;
  std::string age_text;
  std::string_view age_digit_text;
  int age_digit = 0;
  int spiritual_aspect = 0;
  int sub_cycle = 0;  // not shown: feeds the combined rows
  int apogee = 0;     // not shown: feeds the combined rows
  std::string_view profection_text;
  std::string_view elders_text;
  std::string_view arcane_text;

  // Name rows: a letter is A..Z; none where the walk has no letter for this age.
  std::optional<char> passage_letter{};
  std::optional<int> aura{};
  std::string_view name_cycle_marks;
  std::optional<char> major_letter{};
  std::optional<char> minor_letter{};
  std::optional<char> active_letter{};
  std::optional<char> passive_letter{};
  std::optional<int> essence{};
  std::optional<char> vowel_letter{};
  std::optional<char> consonant_letter{};
  std::optional<int> ambiance{};

  // Rows combining both.
  std::optional<int> physical_aspect{};
  std::optional<int> major_current{};
  std::optional<int> major_preoccupation{};
};

struct LifePlan {
  int first_year = 0;
  int label_shift_cm = 0;                           // how far the birthday-dependent rows move right, 0 or 1
  std::array<LifePlanColumn, kColonnes> columns{};  // column i (1..9) is columns[i - 1]

  int label_shift_twips() const;
};

// The first column: the first year of the nine-year personal cycle that holds today, so
// that the current year stands in the column of today's personal year.
int premiere_annee(const zelto::PersonRecord& personne, const zelto::Date& today);

// Whole centimetres of the label shift for a birth month: the birthday's place in the
// year, scaled to the width of a value label and truncated (1 cm from September on).
int decalage_cm(int mois);

// The plan from `first_year`, or from today's personal cycle when none is given.
LifePlan compute(const zelto::PersonRecord& personne, const zelto::Date& today,
                 std::optional<int> first_year = std::nullopt);
// The plan of nine given years (the window's headers).
LifePlan compute_years(const zelto::PersonRecord& personne, const std::array<int, kColonnes>& years);

// l_an(1..9), then for each column l_au(i) ... l_arcane(i) in the order of the rows.
zelto::Captions captions(const LifePlan& plan);

}  // namespace plan
