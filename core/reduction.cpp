/*
 * Implements the reductions with compile-time tables: the stop-at-masters and stop-at-99 results
 * for 0..999 are precomputed, so reduire_maitre and reduire_99 take digit-sum steps only until the
 * number falls below 1000 and then read the table. The text forms look up the end of their
 * reduction in one table of the hundred strings "x" or "x/digit", which works because each
 * stopping set used lies below 100.
 */
#include "core/reduction.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace zelto {

namespace {

constexpr bool est_maitre(std::int64_t x) { return x == 11 || x == 22 || x == 33; }
constexpr bool est_chiffre(std::int64_t x) { return x >= 0 && x <= 9; }

template <typename Arret>
constexpr std::int64_t reduire_jusqua(std::int64_t x, Arret arret) {
  while (!arret(x)) x = somme_chiffres(x);
  return x;
}

// Every stopping set lies below 100, so from 1000 on a reduction always takes a step, and
// where it ends from below 1000 is looked up.
constexpr std::int64_t kTable = 1000;

template <typename Arret>
constexpr std::array<std::uint8_t, kTable> table_de(Arret arret) {
  std::array<std::uint8_t, kTable> t{};
  for (std::int64_t x = 0; x < kTable; ++x)
    t[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(reduire_jusqua(x, arret));
  return t;
}

std::int64_t par_table(std::int64_t x, const std::array<std::uint8_t, kTable>& table) {
  // Negative numbers and those from 1000 up are first brought below 1000; 1985 becomes 23, whose
  // entry is 5 for masters and 23 for reduire_99.
  if (x < 0 || x >= kTable) {
    do x = somme_chiffres(x);
    while (x >= kTable);
  }
  return table[static_cast<std::size_t>(x)];
}

constexpr auto arret_maitre = [](std::int64_t v) { return est_chiffre(v) || est_maitre(v); };
constexpr auto arret_99 = [](std::int64_t v) { return v >= 0 && v <= 99; };
constexpr auto kMaitre = table_de(arret_maitre);
constexpr auto k99 = table_de(arret_99);

// Appends the decimal text of x.
void ajouter_nombre(std::string& t, std::int64_t x) {
  std::array<char, 24> texte;
  const auto fin = std::to_chars(texte.data(), texte.data() + texte.size(), x).ptr;
  t.append(texte.data(), fin);
}

// "x", or "x/digit" when x has more than one digit: every reduction ends below 100, so the
// hundred texts are laid out at compile time.
struct TexteReduit {
  std::array<char, 4> c{};
  std::uint8_t n = 0;
};

constexpr auto kTextesReduits = [] {
  std::array<TexteReduit, 100> t{};
  for (int x = 0; x < 100; ++x) {
    TexteReduit& e = t[static_cast<std::size_t>(x)];
    // 29 becomes "29/2" and 5 just "5"; four characters suffice since x is below 100.
    if (x > 9) e.c[e.n++] = static_cast<char>('0' + x / 10);
    e.c[e.n++] = static_cast<char>('0' + x % 10);
    if (x > 9) {
      e.c[e.n++] = '/';
      e.c[e.n++] = static_cast<char>('0' + reduire(x));
    }
  }
  return t;
}();

std::string_view avec_chiffre(std::int64_t x) {
  // x must lie in 0..99; the callers pass reduction ends, which are at most 33.
  const TexteReduit& e = kTextesReduits[static_cast<std::size_t>(x)];
  return {e.c.data(), e.n};
}

}  // namespace

std::int16_t reduire_maitre(std::int64_t x) { return static_cast<std::int16_t>(par_table(x, kMaitre)); }

std::int16_t reduire_99(std::int64_t x) { return static_cast<std::int16_t>(par_table(x, k99)); }

std::string_view texte_maitre_vue(std::int64_t n) {
  // 0 is handled first because reduire_maitre(0) is 0 and the table would give "0".
  if (n == 0) return "";
  return avec_chiffre(reduire_maitre(n));
}

std::string texte_maitre(std::int64_t n) { return std::string(texte_maitre_vue(n)); }

std::string_view texte_22(std::int64_t n) {
  if (n == 0) return "";
  // With 0..22 as the stop, 1985 goes through 23 to 5, while 19 stays and reads "19/1".
  return avec_chiffre(reduire_jusqua(n, [](std::int64_t v) { return v >= 0 && v <= 22; }));
}

std::string texte_karmique(std::int64_t n) {
  if (n == 0) return "";
  return std::string(avec_chiffre(reduire_jusqua(n, [](std::int64_t v) {
    // Masters and karmic debts both stop the sums: 49 becomes 13 and reads "13/4"; 1985 passes 23
    // and ends at "5".
    return est_chiffre(v) || est_maitre(v) || v == 13 || v == 14 || v == 16 || v == 19;
  })));
}

std::string chaine_reduction(std::int64_t n) {
  if (n == 0) return "";
  std::string t;
  ajouter_nombre(t, n);
  // Every stage is written and only one digit stops: 1985 gives "1985/23/5" and 29 gives
  // "29/11/2".
  while (!est_chiffre(n)) {
    n = somme_chiffres(n);
    t += '/';
    ajouter_nombre(t, n);
  }
  return t;
}

bool est_dette_karmique(std::int16_t n) { return n == 13 || n == 14 || n == 16 || n == 19; }

std::string_view chiffre_romain(std::int16_t n) {
  static constexpr std::array<const char*, 12> kRomains = {"I",   "II",   "III", "IV", "V",  "VI",
                                                           "VII", "VIII", "IX",  "X",  "XI", "XII"};
  if (n < 1 || n > 12) return "";
  return kRomains[static_cast<std::size_t>(n - 1)];
}

std::string texte_nombre(std::int16_t n) { return n == 0 ? " " : std::to_string(n); }

}  // namespace zelto
