/*
 * Checks the typed boxes, copies accepted fields into a PersonRecord, and derives the date and
 * letter totals from that record. verifier_caractere checks the names and hands on to
 * verifier_dates, which verifier_plan calls alone; each date box passes est_numerique,
 * valeur_numerique and a range test in day, month, year order, and the first failure stops the
 * rest with earlier fields already stored. total_date_retenu and totaux_personne then read the
 * record.
 */
#include "core/person.h"

#include <charconv>
#include <cmath>

#include "core/letters.h"

namespace zelto {

namespace {

CheckFailure erreur(const char* message, Champ focus) { return {message, "Erreur", focus}; }

bool chiffre(char32_t c) { return c >= U'0' && c <= U'9'; }

struct Champdate {
  const Text& texte;
  double min;
  double max;
  const char* message;
  Champ focus;
  std::int16_t& cible;
};

// Number test, range test on the value as read, then the value stored rounded to a
// 16-bit integer with halves going to even.
std::optional<CheckFailure> verifier_date(const Champdate& champ) {
  const Text t = trim_blanks(champ.texte);
  if (!est_numerique(t)) return erreur(champ.message, champ.focus);
  const double v = valeur_numerique(t);
  // The range is tested on the value as read, before rounding: day 0.5 fails, day 31.4 passes and
  // is stored as 31, day 1.5 is stored as 2.
  if (!(v >= champ.min && v <= champ.max)) return erreur(champ.message, champ.focus);
  const double arrondi = std::nearbyint(v);
  // Only the year, whose upper bound is 1e300, can reach here above 32767.
  if (arrondi > 32767) return erreur(champ.message, champ.focus);
  champ.cible = static_cast<std::int16_t>(arrondi);
  return std::nullopt;
}

CheckOutcome verifier_dates(const PersonInput& s, PersonRecord& stockee) {
  // Three blank date boxes mean no date: nothing is stored and dates_checked stays false, so
  // total_date_retenu gives 0.
  if (trim_blanks(s.jour).empty() && trim_blanks(s.mois).empty() && trim_blanks(s.annee).empty())
    return {std::nullopt, false};
  const Champdate champs[] = {
      {s.jour, 1, 31, "Jour incorrect", Champ::Text3, stockee.jour},
      {s.mois, 1, 12, "Mois incorrect", Champ::Text4, stockee.mois},
      {s.annee, 1, 1e300, "Année incorrecte", Champ::Text5, stockee.annee},
  };
  for (const auto& champ : champs)
    if (auto echec = verifier_date(champ)) return {echec, true};
  return {std::nullopt, true};
}

}  // namespace

std::optional<CheckFailure> verifier_complet(const PersonInput& s) {
  for (const Text* t : {&s.prenom, &s.nom, &s.jour, &s.mois, &s.annee})
    if (trim_blanks(*t).empty()) return CheckFailure{kMessageIncomplet, "Attention", std::nullopt};
  return std::nullopt;
}

CheckOutcome verifier_caractere(const PersonInput& s, PersonRecord& stockee) {
  const Text prenom = trim_blanks(s.prenom);
  if (prenom.empty()) return {erreur("Le prénom doit être saisi", Champ::Text1), false};
  // Length counts characters after trimming; the first name is stored before the surname is
  // checked, so a bad surname leaves the new first name in place.
  if (prenom.size() > kLongueurNomMax)
    return {erreur("Le prénom est trop long (1000 caractères au plus)", Champ::Text1), false};
  stockee.prenom = prenom;
  const Text nom = trim_blanks(s.nom);
  if (nom.empty()) return {erreur("Le nom doit être saisi", Champ::Text2), false};
  if (nom.size() > kLongueurNomMax)
    return {erreur("Le nom est trop long (1000 caractères au plus)", Champ::Text2), false};
  stockee.nom = nom;
  return verifier_dates(s, stockee);
}

CheckOutcome verifier_plan(const PersonInput& s, PersonRecord& stockee) { return verifier_dates(s, stockee); }

bool est_numerique(TextView texte) {
  const Text t = trim_blanks(texte);
  std::size_t i = 0;
  // A sign, digits, an optional "." or "," with more digits, then an optional exponent that needs
  // a digit: "-1,5e3" passes, while ".", "1e" and any trailing character fail.
  if (i < t.size() && (t[i] == U'+' || t[i] == U'-')) ++i;
  std::size_t chiffres = 0;
  while (i < t.size() && chiffre(t[i])) ++i, ++chiffres;
  if (i < t.size() && (t[i] == U'.' || t[i] == U',')) {
    ++i;
    while (i < t.size() && chiffre(t[i])) ++i, ++chiffres;
  }
  if (chiffres == 0) return false;
  if (i < t.size() && (t[i] == U'e' || t[i] == U'E')) {
    ++i;
    if (i < t.size() && (t[i] == U'+' || t[i] == U'-')) ++i;
    std::size_t exposant = 0;
    while (i < t.size() && chiffre(t[i])) ++i, ++exposant;
    if (exposant == 0) return false;
  }
  return i == t.size();
}

double valeur_numerique(TextView texte) {
  const Text t = trim_blanks(texte);
  // Only the characters that can belong to a number with "." as decimal point are read.
  std::string ascii;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == U'+' || t[i] == U'-')) {
    // '+' is dropped because std::from_chars does not accept a leading plus sign.
    if (t[i] == U'-') ascii.push_back('-');
    ++i;
  }
  while (i < t.size() && chiffre(t[i])) ascii.push_back(static_cast<char>(t[i++]));
  // Only "." continues the number, so "12,5" stops at 12.
  if (i < t.size() && t[i] == U'.') {
    ascii.push_back('.');
    ++i;
    while (i < t.size() && chiffre(t[i])) ascii.push_back(static_cast<char>(t[i++]));
  }
  if (i < t.size() && (t[i] == U'e' || t[i] == U'E')) {
    std::string exposant = "e";
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == U'+' || t[j] == U'-')) exposant.push_back(static_cast<char>(t[j++]));
    // The exponent is appended only when it has digits, so "5e" and "5e+" read 5.
    if (exposant.back() == '+') exposant.pop_back();
    const std::size_t debut = exposant.size();
    while (j < t.size() && chiffre(t[j])) exposant.push_back(static_cast<char>(t[j++]));
    if (exposant.size() > debut) ascii += exposant;
  }
  double v = 0;
  const auto [fin, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
  (void)fin;
  // A result out of double range becomes infinity with the text's sign, so a huge year fails the
  // range test rather than reading 0.
  if (ec == std::errc::result_out_of_range) return ascii.front() == '-' ? -HUGE_VAL : HUGE_VAL;
  // Text with no digit, such as a lone "-", does not parse and reads 0.
  return ec == std::errc() ? v : 0;
}

// Widened to 32 bits before adding, as the year alone may be 32767.
std::int32_t total_date(const PersonRecord& p) { return std::int32_t{p.jour} + p.mois + p.annee; }

std::int32_t total_date_retenu(const PersonRecord& p, const CheckOutcome& controle) {
  return controle.dates_checked ? total_date(p) : 0;
}

PersonTotals totaux_personne(const PersonRecord& p, std::int32_t total_date) {
  // The names are joined with no separator, so the sums see them as one word.
  const Text s = p.prenom + p.nom;
  return {vers_entier16(somme_voyelles(s)), vers_entier16(somme_consonnes(s)),
          vers_entier16(somme_lettres(s)), total_date};
}

std::int32_t somme_quatre(const PersonTotals& t, int jour) {
  return std::int32_t{t.lettres} + t.voyelles + t.date + jour;
}

}  // namespace zelto
