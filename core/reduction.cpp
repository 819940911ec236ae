#include "core/reduction.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace zelto {

namespace {

// Callers pass whole numbers below ten million; anything else is first rounded to the
// nearest whole number.
long long entier(double x) { return std::llround(x); }

bool est_maitre(long long x) { return x == 11 || x == 22 || x == 33; }
bool est_chiffre(long long x) { return x >= 0 && x <= 9; }

template <typename Arret>
long long reduire_jusqua(long long x, Arret arret) {
  while (!arret(x)) x = somme_chiffres(x);
  return x;
}

std::string avec_chiffre(long long x) {
  std::string t = std::to_string(x);
  if (t.size() > 1) {
    t += '/';
    t += std::to_string(reduire_jusqua(x, est_chiffre));
  }
  return t;
}

}  // namespace

std::int64_t somme_chiffres(std::int64_t x) {
  std::int64_t s = 0;
  for (x = std::llabs(x); x > 0; x /= 10) s += x % 10;
  return s;
}

std::int16_t reduire(double x) { return static_cast<std::int16_t>(reduire_jusqua(entier(x), est_chiffre)); }

std::int16_t reduire_maitre(double x) {
  return static_cast<std::int16_t>(
      reduire_jusqua(entier(x), [](long long v) { return est_chiffre(v) || est_maitre(v); }));
}

std::int16_t reduire_99(double x) {
  return static_cast<std::int16_t>(reduire_jusqua(entier(x), [](long long v) { return v >= 0 && v <= 99; }));
}

std::string texte_maitre(double x) {
  const long long n = entier(x);
  if (n == 0) return "";
  return avec_chiffre(reduire_jusqua(n, [](long long v) { return est_chiffre(v) || est_maitre(v); }));
}

std::string texte_22(double x) {
  const long long n = entier(x);
  if (n == 0) return "";
  return avec_chiffre(reduire_jusqua(n, [](long long v) { return v >= 0 && v <= 22; }));
}

std::string texte_karmique(double x) {
  const long long n = entier(x);
  if (n == 0) return "";
  return avec_chiffre(reduire_jusqua(n, [](long long v) {
    return est_chiffre(v) || est_maitre(v) || v == 13 || v == 14 || v == 16 || v == 19;
  }));
}

std::string chaine_reduction(double x) {
  long long n = entier(x);
  if (n == 0) return "";
  std::string t = std::to_string(n);
  while (!est_chiffre(n)) {
    n = somme_chiffres(n);
    t += '/';
    t += std::to_string(n);
  }
  return t;
}

bool est_dette_karmique(std::int16_t n) { return n == 13 || n == 14 || n == 16 || n == 19; }

std::string chiffre_romain(std::int16_t n) {
  static constexpr std::array<const char*, 12> kRomains = {"I",   "II",   "III", "IV", "V",  "VI",
                                                           "VII", "VIII", "IX",  "X",  "XI", "XII"};
  if (n < 1 || n > 12) return "";
  return kRomains[static_cast<std::size_t>(n - 1)];
}

std::string texte_nombre(std::int16_t n) { return n == 0 ? " " : std::to_string(n); }

}  // namespace zelto
