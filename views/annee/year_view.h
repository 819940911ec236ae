// The year view: one calendar year of a person in fifteen monthly columns (the twelve
// months of the year shown, then January to March of the next year).
//
// Flow: the stored birth date and date total, the year shown Y and the clock's year C
// -> `compute` -> YearViewResult (every number and text of the window)
// -> `captions` -> the labels of the window and of `zelto export --view annee`.
//
// Plain C++: no Qt here, so that the numbers are tested and exported without a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/captions.h"
#include "core/dates.h"
#include "core/person.h"
#include "views/annee/annee_labels.h"

namespace annee {

// "-" never takes the year shown below 1900.
inline constexpr int kAnneeMin = 1900;
// "+" stops where the next year, shown beside the year, would leave a 16-bit year.
inline constexpr int kAnneeMax = 32766;

// Column geometry of the window, in twips: column i (1 to 15) starts at 2040 + 960 (i - 1).
inline constexpr int kLeftColonne1 = 2040;
inline constexpr int kPasColonne = 960;
inline constexpr int kLargeurColonne = 855;
constexpr int left_colonne(int i) { return kLeftColonne1 + kPasColonne * (i - 1); }
// Width of a label spanning columns `premiere` to `derniere`.
constexpr int largeur_colonnes(int premiere, int derniere) {
  return left_colonne(derniere) + kLargeurColonne - left_colonne(premiere);
}

// What the year view reads of the stored person.
struct DateNaissance {
  int jour = 0;            // D
  int mois = 0;            // M
  int annee = 0;           // B
  std::int32_t total = 0;  // S = D + M + B, the date total stored by the character chart

  static DateNaissance depuis(const zelto::StoredPerson& p);
};

// A birth date the checks accepted (day 1 to 31, month 1 to 12, year 1 or more): the only
// kind the year view can work with.
bool est_calculable(const DateNaissance& n);

// Days of month `mois` of year `annee`, Gregorian calendar.
std::int16_t dernierjour(int mois, int annee);

using Textes15 = std::array<std::string, kColonnes>;  // [0] is column 1

// Apogees and differences of one year X.
struct ApogeesAnnee {
  int xr = 0;                    // reduire(X)
  int dm = 0;                    // reduire(D + M)
  int s = 0;                     // reduire(dm + xr): the personal year of X without master numbers
  std::array<int, 4> apogees{};  // A1 to A4
  int d1 = 0;                    // birth day and month against the universal year
  int d2 = 0;                    // birth day and month against the personal year
  int d3 = 0;                    // the major difference
};

// The influence of the year before, drawn as a bar over the months it lasts.
struct ResiduelAnnuel {
  int valeur = 0;
  int fin = 0;  // the first month with a personal month 1
  int derniere_colonne = 0;
  int largeur_twips = 0;
};

// The influence of the month before and the day it ends.
struct ResiduelMensuel {
  std::string base;  // "9" when the personal month is 1
  int jour = 0;      // the day closest to the 20th that reduces to 1
  std::string texte;
};

// One birthday-to-birthday year cut into three periods of four months.
struct CycleSousCycle {
  int annee = 0;  // the cycle year cy
  int c1 = 0;
  int c2 = 0;
  int c3 = 0;
};

struct YearViewResult {
  DateNaissance naissance;
  int annee = 0;           // Y
  int annee_suivante = 0;  // Y1 = Y + 1
  int annee_horloge = 0;   // C

  // Universal and personal years.
  int uy = 0;   // reduire_maitre(Y)
  int uy1 = 0;  // reduire_maitre(Y1)
  int pyp = 0;  // personal year of the year before
  int py = 0;
  int py1 = 0;
  // Personal months: [0] December of the year before, [1..12] the year shown, [13..15]
  // January to March of the next year. Master numbers are kept.
  std::array<int, kColonnes + 1> pm{};

  std::array<std::string, 2> au;  // l_au(0), l_au(1)
  std::array<std::string, 2> ap;  // l_ap(0), l_ap(1)
  Textes15 mu;
  Textes15 mp;

  ApogeesAnnee apogees_y;
  ApogeesAnnee apogees_y1;
  std::array<std::string, 5> apog;  // l_apog(1..5)
  std::array<std::string, 5> diff;  // l_diff(1..5): minor 1, 2, 3, major 4, 5

  ResiduelAnnuel residuel_y;   // residuan
  ResiduelAnnuel residuel_y1;  // residuan2
  std::array<ResiduelMensuel, kColonnes> residuels_mensuels;

  // Sub-cycles and ambiance on a timeline of 36 months: 1..12 the year before, 13..24 the
  // year shown, 25..36 the next year; [m][0] before the birth day, [m][1] from it on.
  std::array<CycleSousCycle, 3> cycles;  // cycles of Y - 1, Y, Y + 1
  std::array<std::array<int, 2>, 37> sc{};
  std::array<std::array<int, 2>, 37> amb{};
  Textes15 sous_cycles;
  Textes15 ambiance;

  // Periodicity, worked out in year C: the first days of the seven periods (after the
  // one-day moves back) and the texts of the fifteen columns.
  std::array<zelto::Date, 7> debuts_periodes{};
  Textes15 periodicite;
};

// The whole view for a checked birth date (est_calculable), the year shown and the year
// of the clock. Throws std::invalid_argument for a birth date the checks would refuse.
YearViewResult compute(const DateNaissance& naissance, int annee, int annee_horloge);

// The labels in the window's order: an, Label4, l_au, l_ap, l_mu, l_mp, l_apog, l_diff,
// l_sc, l_per, l_amb, residuan, residuan2 (with their widths), l_resm.
zelto::Captions captions(const YearViewResult& r);

// The same labels, empty, for a person without a checked birth date: only the years and
// the residual bars over their first column.
zelto::Captions captions_vides(int annee);

}  // namespace annee
