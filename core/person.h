// The person being analysed: the five boxes as typed, the stored copy that every analysis
// window computes from, and the checks that turn the one into the other.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/text.h"

namespace zelto {

// The five boxes of the main window, as typed (untrimmed).
struct PersonInput {
  Text prenom;  // Text1
  Text nom;     // Text2
  Text jour;    // Text3
  Text mois;    // Text4
  Text annee;   // Text5
};

// The stored copy: starts empty, changed field by field only by the field checks.
struct PersonRecord {
  Text prenom;
  Text nom;
  std::int16_t jour = 0;
  std::int16_t mois = 0;
  std::int16_t annee = 0;

  bool operator==(const PersonRecord&) const = default;
};

// Letter totals of the first name followed by the surname, and the date total, stored by
// the character chart next to the PersonRecord.
struct PersonTotals {
  std::int16_t voyelles = 0;
  std::int16_t consonnes = 0;
  std::int16_t lettres = 0;
  // d + m + y: wider than the other totals, as the year alone may reach 32767.
  std::int32_t date = 0;

  bool operator==(const PersonTotals&) const = default;
};

// What the analysis windows share for the whole run.
struct StoredPerson {
  PersonRecord record;
  PersonTotals totals;
};

// The box that takes the keyboard focus after a failed check.
enum class Champ { Text1, Text2, Text3, Text4, Text5 };

struct CheckFailure {
  std::string message;  // UTF-8, shown as is
  std::string title;    // "Erreur" or "Attention"
  std::optional<Champ> focus;

  bool operator==(const CheckFailure&) const = default;
};

struct CheckOutcome {
  std::optional<CheckFailure> failure;
  bool dates_checked = false;  // false when the three date boxes were blank and skipped

  bool ok() const { return !failure.has_value(); }
};

inline constexpr const char* kMessageIncomplet = "Vous devez saisir d'abord le prénom, le nom et les dates";

// Longest first name or surname the chart accepts: far above any real name, far below
// what would overflow a 16-bit letter total.
inline constexpr std::size_t kLongueurNomMax = 1000;

// The main window's check that none of the five trimmed boxes is empty.
std::optional<CheckFailure> verifier_complet(const PersonInput& saisie);

// The character chart's field check: names, then day, month and year, storing each field
// into `stockee` as its step succeeds. A failure leaves the earlier steps stored.
CheckOutcome verifier_caractere(const PersonInput& saisie, PersonRecord& stockee);

// The life plan's field check: the three date steps only.
CheckOutcome verifier_plan(const PersonInput& saisie, PersonRecord& stockee);

// The number test of a date box: a trimmed, non-empty decimal number (sign, "." or ","
// as decimal separator, exponent).
bool est_numerique(TextView texte);
// The leading decimal number of the text, with "." as the decimal point ("12,5" reads 12).
double valeur_numerique(TextView texte);

// The date total d + m + y, from which the life path, its periods and sub-cycles are drawn.
std::int32_t total_date(const PersonRecord& personne);
// The date total kept for the run after a field check: 0 when the date boxes were blank.
std::int32_t total_date_retenu(const PersonRecord& personne, const CheckOutcome& controle);

// PersonTotals of a record: the three letter totals of first name + surname, and the date
// total given by the caller (d + m + y of the run's checked date, or 0).
PersonTotals totaux_personne(const PersonRecord& personne, std::int32_t total_date);

// The sum of four numbers of the chart and the trace: letter total + vowel total + date
// total + day of birth.
std::int32_t somme_quatre(const PersonTotals& totaux, int jour);

}  // namespace zelto
