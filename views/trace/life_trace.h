// The life trace: the diagrams of the name and the birth date, and one report row for
// every age from 0 to 80. A pure function of the stored person and of today's date (which
// only decides the current period); `captions` and `rapport` turn the result into what the
// window and the export show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/captions.h"
#include "core/dates.h"
#include "core/name_rules.h"
#include "core/person.h"
#include "views/trace/trace_labels.h"

namespace trace {

inline constexpr int kAgeMax = 80;
inline constexpr int kNombreAges = kAgeMax + 1;
// The widest field or heading of the report ("ss-cyc", "Passif"), in characters: tab stops
// one character wider keep every column in line.
inline constexpr int kLargeurChamp = 6;

// One row of the report, as numbers: a field is set only at the ages where its value
// changes (or where the design places it) and stays empty elsewhere. `rapport` writes the
// texts; the profection, the realisation and the existence columns follow from the age.
struct LigneRapport {
  std::optional<int> apogee;      // Apo, shown as texte_maitre
  std::optional<int> sous_cycle;  // ss-cyc, shown as texte_maitre
  char32_t passage = 0;           // Pass, shown "A=1"; 0 when empty
  std::optional<int> aura;        // Aura
  char32_t actif = 0;             // Actif, shown "A=1"
  char32_t passif = 0;            // Passif, shown "A=1"
  std::optional<int> essence;     // Essen, shown as texte_maitre

  bool operator==(const LigneRapport&) const = default;
};

struct LifeTrace {
  // incl[k], k = 1..9: characters of the first name, then of the surname, worth k.
  std::array<std::int16_t, 10> inclusions{};
  std::int32_t somme_chemin = 0;  // d + m + y
  std::string chemin;             // the life path, texte_maitre(d + m + y)
  // A0..A2 the month, day and year; A3..A6 the apogees AP1..AP4; C7..C10 the challenges
  // CH1..CH4.
  zelto::Pyramide pyramide;
  std::array<int, 3> bornes{};  // T1, T2, T3: the ages where the periods change
  int age = 0;                  // completed years on today's date
  int periode = 0;              // 0..3: the current period, painted white

  std::int16_t voyelles = 0;   // V
  std::int16_t consonnes = 0;  // C
  std::int16_t lettres = 0;    // X
  zelto::Ecarts ecarts;
  std::int32_t somme_quatre = 0;  // J = X + V + (d + m + y) + d

  std::array<LigneRapport, kNombreAges> lignes;
};

LifeTrace compute(const zelto::PersonRecord& personne, const zelto::Date& today);

// The value labels of the window, in the order of the export.
zelto::Captions captions(const LifeTrace& t);

// The report as the window shows it: a header line, then one line per age, fields separated
// by TAB, every line ending in CR LF (UTF-8).
std::string rapport(const LifeTrace& t);

}  // namespace trace
