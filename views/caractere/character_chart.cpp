/*
 * Computes the character chart from a stored record and its totals without a window. compute joins
 * the first name and the surname, counts their inclusions first because every red flag reads those
 * counts, then hands the joined name, the first name or the date to helpers that each fill one
 * part of CharacterChart. The birth part and the excentricity are filled only when the date total
 * is non-zero.
 */
#include "views/caractere/character_chart.h"

#include <cstdlib>
#include <string_view>

#include "core/letters.h"
#include "core/reduction.h"

namespace caractere {

namespace {

using zelto::Text;
using zelto::TextView;

std::string texte(std::int64_t x) { return std::to_string(x); }

// The number shown by `texte_maitre`, red when a non-zero total reduces to a karma.
Nombre nombre_maitre(std::int32_t total, const std::array<std::int16_t, 10>& incl) {
  return {zelto::texte_maitre(total), zelto::reduit_a_un_karma(incl, total)};
}

// Shows one letter as UTF-8 followed by " = " and its letter value, for the key letter and the
// first vowel.
std::string egalite(char32_t lettre) {
  return zelto::to_utf8(TextView(&lettre, 1)) + " = " + texte(zelto::valeur_lettre(lettre));
}

// Adds inclusion cells into the derived values. K and V are counted on the upper-cased text with
// no accent folding, and each one found adds one to the ideals or to the material and irresolution
// values.
Inclusion deriver(const std::array<std::int16_t, 10>& incl, TextView nom_entier) {
  int k = 0, v = 0;
  for (char32_t c : nom_entier) {
    // As typed and upper-cased, without folding.
    const char32_t u = zelto::to_upper(c);
    k += u == U'K';
    v += u == U'V';
  }
  Inclusion r;
  r.soi = incl[1] + incl[2] + incl[3];
  r.famille = incl[4] + incl[5] + incl[6];
  r.autres = incl[8] + incl[9];
  r.lien = incl[7];
  r.ideaux = incl[1] + incl[3] + incl[5] + incl[7] + incl[9] + k;
  r.materiel = incl[2] + incl[4] + incl[6] + incl[8] + v;
  r.irresolution = incl[1] + incl[6] + v;
  int karmas = 0;
  // Counts the cells 1 to 9 that are karmas: with two karmas the subconscious is 7, with none it
  // is 9.
  for (int i = 1; i <= 9; ++i) karmas += zelto::est_karma(incl, i);
  r.subconscient = 9 - karmas;
  return r;
}

// Rows Mentales, Physiques, Emotives, Intuitives, then columns Créatrices, Mutables, Stables.
constexpr std::u32string_view kModes[7] = {U"AGHJLNP", U"DEMW",          U"BIORSTXZ", U"CFKQUVY",
                                           U"AEIORZK", U"HJNPWBSTXFQUY", U"GLDMCV"};
// The letter cells of the grid, row by row.
constexpr std::u32string_view kCellules[12] = {U"A",    U"HJNP", U"GL", U"E", U"W",    U"DM",
                                               U"IORZ", U"BSTX", U"",   U"K", U"FQUY", U"CV"};

// Each character is folded to an unaccented letter; an empty fold or anything outside A to Z is
// skipped. A kept letter adds one to every mode whose string holds it and one to its own count.
Expression exprimer(TextView nom_entier) {
  Expression e;
  for (char32_t c : nom_entier) {
    const Text plie = zelto::lettre_sans_accent(TextView(&c, 1));
    const char32_t f = plie.empty() ? U'\0' : plie[0];
    if (f < U'A' || f > U'Z') continue;
    for (std::size_t j = 0; j < 7; ++j) e.totaux[j] += kModes[j].find(f) != std::u32string_view::npos;
    ++e.lettres[f - U'A' + 1];
  }
  // Cell texts give one count per letter of the cell, separated by spaces; cell 8 holds no letter,
  // so its text stays empty.
  for (std::size_t k = 0; k < 12; ++k) {
    std::string t;
    for (char32_t lettre : kCellules[k]) {
      if (!t.empty()) t += ' ';
      t += zelto::texte_nombre(static_cast<std::int16_t>(e.lettres[lettre - U'A' + 1]));
    }
    e.textes[k] = t;
  }
  return e;
}

// Skips spaces and the separators - _ , ; : so the first and last letters are real letters. An
// empty or all-separator first name gives 0 for both ends.
std::array<Nombre, 3> trianguler(TextView prenom, const std::array<std::int16_t, 10>& incl) {
  constexpr std::u32string_view kSautes = U" -_,;:";
  std::optional<char32_t> premier, dernier;
  int somme = 0;
  for (char32_t c : prenom) {
    if (kSautes.find(c) != std::u32string_view::npos) continue;
    if (!premier) premier = c;
    dernier = c;
    somme += zelto::valeur_lettre(c);
  }
  const int t[3] = {premier ? zelto::reduire(zelto::valeur_lettre(*premier)) : 0, zelto::reduire(somme),
                    dernier ? zelto::reduire(zelto::valeur_lettre(*dernier)) : 0};
  std::array<Nombre, 3> r;
  // A value of 0 has no inclusion cell: it stays in the normal colour.
  for (std::size_t i = 0; i < 3; ++i) r[i] = {texte(t[i]), zelto::est_karma(incl, t[i])};
  return r;
}

Naissance dater(const zelto::PersonRecord& p, const zelto::PersonTotals& totaux,
                const std::array<std::int16_t, 10>& incl) {
  const int d = p.jour, m = p.mois, y = p.annee;
  const std::int32_t D = totaux.date;
  Naissance n;
  n.chemin = nombre_maitre(D, incl);
  n.pyramide = zelto::calculer_pyramide(d, m, y);
  n.somme = zelto::somme_quatre(totaux, d);
  n.somme_texte = {zelto::chaine_reduction(n.somme), zelto::reduit_a_un_karma(incl, n.somme)};
  n.jour = texte(d);
  n.realisation = zelto::texte_maitre(m + d);
  // The letter total is widened to 32 bits before the date total is added.
  n.vie = zelto::texte_maitre(std::int32_t{totaux.lettres} + D);

  const int ry = zelto::reduire(y);
  auto& l = n.lignes;
  l[0] = texte(d) + " " + texte(m) + " " + texte(y);
  l[1] = "= " + zelto::chaine_reduction(zelto::total_date(p));
  l[2] = texte(d) + texte(m) + texte(y);
  l[3] = "= " + zelto::chaine_reduction(zelto::somme_chiffres(d) + zelto::somme_chiffres(m) +
                                        zelto::somme_chiffres(y));
  l[4] = texte(d) + " " + texte(m) + " " + texte(ry);
  l[5] = "= " + zelto::chaine_reduction(ry + d + m);
  l[6] = zelto::texte_maitre(zelto::reduire(d) + d);
  if (d > 9) {
    // The challenge of a two-digit day, and what is left of 9 by it.
    const int difficulte = std::abs(d / 10 - d % 10);
    l[7] = texte(difficulte);
    l[8] = texte(9 - difficulte);
  }
  return n;
}

struct Rangees {
  std::string voyelles, consonnes, toutes;
};

// Writes one character per input character in each row: the digit goes in the vowel or the
// consonant row and a space in the other, so the two rows stay aligned with the name.
Rangees rangees(TextView nom) {
  Rangees r;
  for (char32_t c : nom) {
    const char chiffre = static_cast<char>('0' + zelto::valeur_lettre(c));
    const bool voyelle = zelto::est_voyelle(c);
    r.voyelles += voyelle ? chiffre : ' ';
    r.consonnes += voyelle ? ' ' : chiffre;
    r.toutes += chiffre;
  }
  return r;
}

// Adds every decimal digit and ignores anything else, so "1 5 3" sums to 9.
int somme_texte(std::string_view chiffres) {
  int s = 0;
  for (char c : chiffres)
    if (c >= '0' && c <= '9') s += c - '0';
  return s;
}

// Layout of the cells: 0 to 5 are digit rows, 6 to 9 the vowel and consonant sums, 10 to 17 their
// two stages, 18 and 19 the letter sums, 20 to 23 their stages, and 24 to 35 the whole name.
Decomposition decomposer(TextView prenom, TextView nom) {
  Decomposition r;
  r.prenom = zelto::to_utf8(zelto::to_upper(prenom));
  r.nom = zelto::to_utf8(zelto::to_upper(nom));
  const Rangees a = rangees(prenom), b = rangees(nom);
  auto& g = r.textes;
  auto& n = r.nombres;
  g[0] = a.toutes, g[1] = b.toutes;
  g[2] = a.voyelles, g[3] = b.voyelles;
  g[4] = a.consonnes, g[5] = b.consonnes;

  n[6] = somme_texte(a.voyelles), n[7] = somme_texte(b.voyelles);
  n[8] = somme_texte(a.consonnes), n[9] = somme_texte(b.consonnes);
  n[18] = somme_texte(a.toutes), n[19] = somme_texte(b.toutes);
  // Each stage is the step of the number one row further from the names.
  for (int k : {6, 7, 8, 9}) n[k + 4] = etape(n[k]), n[k + 8] = etape(n[k + 4]);
  for (int k : {18, 19}) n[k + 2] = etape(n[k]), n[k + 4] = etape(n[k + 2]);
  for (int k = 6; k <= 23; ++k) g[k] = texte(n[k]);

  const auto chaine = [](int x) { return zelto::chaine_reduction(x); };
  const auto si_les_deux = [&](int x, int y) -> std::optional<std::string> {
    if (x == 0 || y == 0) return std::nullopt;
    return chaine(x + y);
  };
  // The dereferences rely on cells 0 to 5 and 18 and 19 being set above. Cell 33 sums the digits
  // of the two sums' texts: 28 and 15 give 2 + 8 + 1 + 5 = 16, not 43.
  g[24] = chaine(somme_texte(*g[2]) + somme_texte(*g[3]));
  g[25] = chaine(somme_texte(*g[4]) + somme_texte(*g[5]));
  g[26] = chaine(n[6] + n[7]);
  g[27] = chaine(n[8] + n[9]);
  // The cell stays absent when either stage is 0.
  g[28] = si_les_deux(n[10], n[11]);
  g[29] = si_les_deux(n[12], n[13]);
  g[30] = si_les_deux(n[14], n[15]);
  g[31] = si_les_deux(n[16], n[17]);
  g[32] = chaine(somme_texte(*g[0]) + somme_texte(*g[1]));
  g[33] = chaine(somme_texte(*g[18]) + somme_texte(*g[19]));
  g[34] = si_les_deux(n[20], n[21]);
  g[35] = si_les_deux(n[22], n[23]);
  return r;
}

}  // namespace

// A value above 9 that is not a karmic debt takes only one digit sum, so it can stay above 9 for
// the next stage.
int etape(int x) {
  if (x > 9 && !zelto::est_dette_karmique(static_cast<std::int16_t>(x)))
    return static_cast<int>(zelto::somme_chiffres(x));
  return zelto::reduire(x);
}

CharacterChart compute(const zelto::PersonRecord& p, const zelto::PersonTotals& totaux) {
  // The inclusions, spreads, expression grid and inclusion values all read the two names joined
  // with no separator.
  const Text s = p.prenom + p.nom;
  CharacterChart c;
  c.totaux = totaux;
  c.inclusions = zelto::compter_inclusions(s);
  const auto& incl = c.inclusions;

  c.voyelles = nombre_maitre(totaux.voyelles, incl);
  c.consonnes = nombre_maitre(totaux.consonnes, incl);
  c.lettres = nombre_maitre(totaux.lettres, incl);
  c.ecarts = zelto::calculer_ecarts(s);

  // A missing initial becomes a space, and its letter value goes into the balance number.
  const char32_t initiale_prenom = p.prenom.empty() ? U' ' : p.prenom.front();
  const char32_t initiale_nom = p.nom.empty() ? U' ' : p.nom.front();
  c.equilibre =
      zelto::texte_maitre(zelto::valeur_lettre(initiale_prenom) + zelto::valeur_lettre(initiale_nom));
  // Without a surname the key letter stays empty.
  if (!p.nom.empty()) c.lettre_cle = egalite(zelto::to_upper(initiale_nom));
  // Only the first vowel of the first name counts; with no vowel premiere_voyelle stays absent.
  for (char32_t ch : p.prenom)
    if (zelto::est_voyelle(ch)) {
      c.premiere_voyelle = egalite(zelto::to_upper(ch));
      break;
    }

  c.inclusion = deriver(incl, s);
  c.expression = exprimer(s);
  c.triangle = trianguler(p.prenom, incl);
  // A zero date total means the date checks were skipped: the birth part stays absent and the
  // excentricity empty.
  if (totaux.date != 0) {
    c.naissance = dater(p, totaux, incl);
    c.inclusion.excentricite = zelto::texte_maitre(p.jour + zelto::somme_lettres(p.prenom));
  }
  c.decomposition = decomposer(p.prenom, p.nom);
  return c;
}

}  // namespace caractere
