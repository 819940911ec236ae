#include "core/reduction.h"

#include <array>
#include <charconv>

namespace zelto {

namespace {

bool est_maitre(std::int64_t x) { return x == 11 || x == 22 || x == 33; }
bool est_chiffre(std::int64_t x) { return x >= 0 && x <= 9; }

template <typename Arret>
std::int64_t reduire_jusqua(std::int64_t x, Arret arret) {
  while (!arret(x)) x = somme_chiffres(x);
  return x;
}

// Appends the decimal text of x.
void ajouter_nombre(std::string& t, std::int64_t x) {
  std::array<char, 24> chiffres;
  const auto fin = std::to_chars(chiffres.data(), chiffres.data() + chiffres.size(), x).ptr;
  t.append(chiffres.data(), fin);
}

// "x", or "x/digit" when x has more than one digit; every reduction ends below 100, so
// the texts are written once.
constexpr int kTextesReduits = 100;
const std::array<std::string, kTextesReduits>& textes_reduits() {
  static const auto textes = [] {
    std::array<std::string, kTextesReduits> t;
    for (int x = 0; x < kTextesReduits; ++x) {
      ajouter_nombre(t[x], x);
      if (x > 9) {
        t[x] += '/';
        t[x] += static_cast<char>('0' + reduire(x));
      }
    }
    return t;
  }();
  return textes;
}

std::string_view avec_chiffre(std::int64_t x) { return textes_reduits()[static_cast<std::size_t>(x)]; }

}  // namespace

std::int64_t somme_chiffres(std::int64_t x) {
  std::int64_t s = 0;
  for (x = x < 0 ? -x : x; x > 0; x /= 10) s += x % 10;
  return s;
}

std::int16_t reduire_maitre(std::int64_t x) {
  return static_cast<std::int16_t>(
      reduire_jusqua(x, [](std::int64_t v) { return est_chiffre(v) || est_maitre(v); }));
}

std::int16_t reduire_99(std::int64_t x) {
  return static_cast<std::int16_t>(reduire_jusqua(x, [](std::int64_t v) { return v >= 0 && v <= 99; }));
}

std::string_view texte_maitre_vue(std::int64_t n) {
  if (n == 0) return "";
  return avec_chiffre(reduire_maitre(n));
}

std::string texte_maitre(std::int64_t n) { return std::string(texte_maitre_vue(n)); }

std::string_view texte_22(std::int64_t n) {
  if (n == 0) return "";
  return avec_chiffre(reduire_jusqua(n, [](std::int64_t v) { return v >= 0 && v <= 22; }));
}

std::string texte_karmique(std::int64_t n) {
  if (n == 0) return "";
  return std::string(avec_chiffre(reduire_jusqua(n, [](std::int64_t v) {
    return est_chiffre(v) || est_maitre(v) || v == 13 || v == 14 || v == 16 || v == 19;
  })));
}

std::string chaine_reduction(std::int64_t n) {
  if (n == 0) return "";
  std::string t;
  ajouter_nombre(t, n);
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
