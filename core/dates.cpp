/*
 * Checks, converts and reads Gregorian dates. Day counts go through std::chrono's sys_days, so
 * adding days is a round trip through the count, and validity uses the table of month lengths with
 * the leap-year rule.
 */
#include "core/dates.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace zelto {

namespace chr = std::chrono;

// 1900 is not a leap year, 2000 is.
bool est_bissextile(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

int jours_du_mois(int annee, int mois) {
  static constexpr int kJours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A month out of range has no days, so est_valide then fails for any day.
  if (mois < 1 || mois > 12) return 0;
  return mois == 2 && est_bissextile(annee) ? 29 : kJours[mois - 1];
}

bool est_valide(const Date& d) {
  return d.mois >= 1 && d.mois <= 12 && d.jour >= 1 && d.jour <= jours_du_mois(d.annee, d.mois);
}

long jours_depuis_epoque(const Date& d) {
  const chr::year_month_day ymd{chr::year{d.annee}, chr::month{static_cast<unsigned>(d.mois)},
                                chr::day{static_cast<unsigned>(d.jour)}};
  return static_cast<long>(chr::sys_days{ymd}.time_since_epoch().count());
}

Date depuis_jours(long jours) {
  const chr::year_month_day ymd{chr::sys_days{chr::days{jours}}};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

Date ajouter_jours(const Date& d, long n) { return depuis_jours(jours_depuis_epoque(d) + n); }

std::optional<Date> lire_date_iso(std::string_view t) {
  // Four digits of year, or five for the years from 10000 on.
  const std::size_t chiffres = t.size() - 6;
  // The length test runs first, so the dash positions are read only when chiffres is 4 or 5.
  if ((t.size() != 10 && t.size() != 11) || t[chiffres] != '-' || t[chiffres + 3] != '-') return std::nullopt;
  auto nombre = [&](std::size_t debut, std::size_t longueur) -> std::optional<int> {
    int v = 0;
    const char* b = t.data() + debut;
    const char* e = b + longueur;
    // Signs and blanks are refused here, since from_chars would read a leading minus.
    for (const char* p = b; p != e; ++p)
      if (*p < '0' || *p > '9') return std::nullopt;
    std::from_chars(b, e, v);
    return v;
  };
  const auto a = nombre(0, chiffres), m = nombre(chiffres + 1, 2), j = nombre(chiffres + 4, 2);
  // A five-digit year below 10000, such as 01999, is refused so that each date has only one text.
  if (!a || !m || !j || (chiffres == 5 && *a < 10000)) return std::nullopt;
  const Date d{*a, *m, *j};
  if (!est_valide(d)) return std::nullopt;
  return d;
}

std::string texte_iso(const Date& d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.annee, d.mois, d.jour);
  return buf;
}

int age_revolu(const Date& naissance, const Date& jour) {
  int age = jour.annee - naissance.annee;
  // Born 2000-06-15, a person is 9 on 2010-06-14 and 10 on 2010-06-15.
  if (jour.mois < naissance.mois || (jour.mois == naissance.mois && jour.jour < naissance.jour)) --age;
  return age;
}

}  // namespace zelto
