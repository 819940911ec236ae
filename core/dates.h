// Calendar dates of the proleptic Gregorian calendar, for the windows that work with
// today's date and with days added to a date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelto {

struct Date {
  int annee = 0;
  int mois = 0;
  int jour = 0;

  bool operator==(const Date&) const = default;
  auto operator<=>(const Date&) const = default;
};

bool est_bissextile(int annee);
int jours_du_mois(int annee, int mois);
bool est_valide(const Date& d);

// Days since 1970-01-01 and back.
long jours_depuis_epoque(const Date& d);
Date depuis_jours(long jours);
Date ajouter_jours(const Date& d, long n);

// "2010-06-01" (five digits of year from 10000 on); nothing unless the text is exactly a
// valid date in that form.
std::optional<Date> lire_date_iso(std::string_view texte);
std::string texte_iso(const Date& d);

// Completed years between a birth date and a later date.
int age_revolu(const Date& naissance, const Date& jour);

}  // namespace zelto
