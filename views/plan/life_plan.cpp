#include "views/plan/life_plan.h"

#include <algorithm>
#include <numeric>

#include "core/letters.h"
#include "core/reduction.h"
#include "core/units.h"

namespace plan {

namespace {

using zelto::reduire;
using zelto::reduire_maitre;
using zelto::texte_22;
using zelto::texte_maitre;

constexpr std::size_t kLongueurSequence = 120;

int rang(char c) { return c - 'A' + 1; }
int valeur(char c) { return reduire(rang(c)); }

std::string lettres(const zelto::Texte& nom) {
  std::string s;
  for (char32_t c : zelto::lettres_seules(nom)) s.push_back(static_cast<char>(c));
  return s;
}

// One walk of the name: whole passes repeated until the sequence holds at least 120
// letters. A pass that adds nothing (a name without letters, no vowel, no consonant)
// leaves the sequence empty rather than looping for ever.
template <typename Passe>
std::string sequence(Passe passe) {
  std::string une;
  passe(une);
  if (une.empty()) return {};
  std::string s;
  while (s.size() < kLongueurSequence) s += une;
  return s;
}

void repeter_par_valeur(std::string& s, char c) { s.append(static_cast<std::size_t>(valeur(c)), c); }

struct Sequences {
  std::string passage, majeur, mineur, actif, passif, voyelles, consonnes;
};

Sequences construire_sequences(const std::string& f, const std::string& n) {
  Sequences s;
  s.passage = sequence([&](std::string& p) {
    for (char c : f) p.append(9, c);
  });
  s.majeur = sequence([&](std::string& p) { p = f + n; });
  s.mineur = sequence([&](std::string& p) { p = f; });
  s.actif = sequence([&](std::string& p) {
    for (char c : f) repeter_par_valeur(p, c);
  });
  s.passif = sequence([&](std::string& p) {
    for (char c : n) repeter_par_valeur(p, c);
  });
  s.voyelles = sequence([&](std::string& p) {
    for (const std::string* nom : {&f, &n})
      for (char c : *nom)
        if (zelto::est_voyelle(static_cast<char32_t>(c))) repeter_par_valeur(p, c);
  });
  s.consonnes = sequence([&](std::string& p) {
    for (const std::string* nom : {&f, &n})
      for (char c : *nom)
        if (!zelto::est_voyelle(static_cast<char32_t>(c))) repeter_par_valeur(p, c);
  });
  return s;
}

// The letter at a position counted from 1. A sequence is made of whole passes, so past
// its end the walk simply starts the pass again, as it does within the sequence.
std::optional<char> lettre(const std::string& s, int position) {
  if (s.empty() || position < 1) return std::nullopt;
  return s[static_cast<std::size_t>(position - 1) % s.size()];
}

// Ages are whole years counted from the calendar year of birth, so the two ages a person
// has during a year are `age` and `age - 1`; their sum makes the age digit.
std::string texte_age(int age) {
  if (age > 11 && age != 22 && age != 33) return std::to_string(age) + "/" + texte_maitre(age);
  return texte_maitre(age);
}

// End of the first sub-cycle by R = reduire(d + m + y + 28): the age between 24 and 32 at
// which the personal year comes back to 1.
constexpr std::array<int, 10> kFinPremierSousCycle = {28, 28, 27, 26, 25, 24, 32, 31, 30, 29};

// The twelve houses walked backwards, one a year: age 0 in house I, age 1 in house XII.
std::string texte_profection(int age) {
  return zelto::chiffre_romain(static_cast<std::int16_t>(12 - (age + 11) % 12));
}

// "M" every 15 years of the major name cycle, "m" every 6 years of the minor one.
std::string marques_cycle(int age) {
  std::string t;
  if (age > 0 && age % 15 == 0) t += "M";
  if (age > 0 && age % 6 == 0) t += "m";
  return t;
}

// The elders' cycle: v(0) = y + reduire_99(y), then each year adds reduire_99 of the last
// value. It is walked once, up to the oldest column.
std::array<std::string, kColonnes> textes_anciens(int y, const std::array<int, kColonnes>& ages) {
  std::array<int, kColonnes> ordre{};
  std::iota(ordre.begin(), ordre.end(), 0);
  std::sort(ordre.begin(), ordre.end(), [&](int a, int b) { return ages[a] < ages[b]; });
  std::array<std::string, kColonnes> textes{};
  long long v = y + zelto::reduire_99(y);
  int k = 0;
  for (int i : ordre) {
    if (ages[i] < 0) continue;
    for (; k < ages[i]; ++k) v += zelto::reduire_99(static_cast<double>(v));
    textes[i] = texte_22(static_cast<double>(v));
  }
  return textes;
}

std::string texte_lettre(const std::optional<char>& c) {
  if (!c) return "";
  return std::string(1, *c) + "=" + std::to_string(valeur(*c));
}

std::string texte_valeur(const std::optional<int>& v) { return v ? std::to_string(*v) : ""; }

}  // namespace

int LifePlan::label_shift_twips() const { return label_shift_cm * zelto::kTwipsParCm; }

int premiere_annee(const zelto::PersonRecord& p, const zelto::Date& today) {
  const int t = today.annee;
  return t - reduire(p.jour + p.mois + t) + 1;
}

int decalage_cm(int mois) { return std::max(0, (mois - 1) * kLargeurValeur / (12 * zelto::kTwipsParCm)); }

LifePlan compute(const zelto::PersonRecord& personne, const zelto::Date& today,
                 std::optional<int> first_year) {
  const int premiere = first_year ? *first_year : premiere_annee(personne, today);
  std::array<int, kColonnes> years{};
  for (int k = 0; k < kColonnes; ++k) years[k] = premiere + k;
  return compute_years(personne, years);
}

LifePlan compute_years(const zelto::PersonRecord& personne, const std::array<int, kColonnes>& years) {
  const int d = personne.jour, m = personne.mois, y = personne.annee;
  LifePlan plan;
  plan.first_year = years[0];
  plan.label_shift_cm = decalage_cm(m);

  const Sequences seq = construire_sequences(lettres(personne.prenom), lettres(personne.nom));
  const int chemin = reduire(d + m + y);

  const int fin_a = kFinPremierSousCycle[static_cast<std::size_t>(reduire(d + m + y + 28))];
  const int fin_b = fin_a + 28;

  const int a0 = reduire_maitre(m), a1 = reduire_maitre(d), a2 = reduire_maitre(y);
  const int p1 = reduire(a0 + a1), p2 = reduire(a2 + a1), p3 = reduire(p1 + p2), p4 = reduire(a2 + a0);
  const int t1 = 36 - chemin, t2 = t1 + 9, t3 = t1 + 18;

  std::array<int, kColonnes> ages{};
  for (int i = 0; i < kColonnes; ++i) ages[i] = years[i] - y;
  const auto anciens = textes_anciens(y, ages);

  for (int i = 0; i < kColonnes; ++i) {
    LifePlanColumn& c = plan.columns[i];
    const int an = years[i];
    const int age = ages[i];
    c.year = an;
    c.age = age;

    c.universal_year_text = texte_maitre(an);
    c.personal_year_text = texte_maitre(d + m + an);
    c.personal_year = reduire(d + m + an);

    c.age_text = texte_age(age);
    const int a = age == 0 ? 0 : reduire(age);
    const int b = age == 0 ? 0 : reduire(age - 1);
    c.age_digit_text = texte_maitre(a + b);
    c.age_digit = reduire(a + b);

    // The passage letter stays nine years on each letter of the first name; the name
    // cycles move one letter a year, from age 0.
    c.passage_letter = lettre(seq.passage, age + 1);
    if (c.passage_letter) c.aura = reduire(rang(*c.passage_letter) + chemin);
    if (age >= 0) c.name_cycle_marks = marques_cycle(age);
    c.major_letter = lettre(seq.majeur, age + 1);
    c.minor_letter = lettre(seq.mineur, age + 1);
    // These four stay on a letter as many years as it is worth, from age 1.
    c.active_letter = lettre(seq.actif, age);
    c.passive_letter = lettre(seq.passif, age);
    if (c.active_letter && c.passive_letter)
      c.essence = reduire(rang(*c.active_letter) + rang(*c.passive_letter));
    c.vowel_letter = lettre(seq.voyelles, age);
    c.consonant_letter = lettre(seq.consonnes, age);
    if (c.vowel_letter && c.consonant_letter)
      c.ambiance = reduire(rang(*c.consonant_letter) + rang(*c.vowel_letter));

    c.spiritual_aspect = reduire(c.age_digit + c.personal_year);
    c.sub_cycle = age < fin_a ? reduire(m) : age < fin_b ? reduire(d) : reduire(y);
    c.apogee = age < t1 ? p1 : age < t2 ? p2 : age < t3 ? p3 : p4;

    // Before the birth year the walks of the name have not begun: no combined values.
    if (age >= 0) {
      const int essence = c.essence.value_or(0);
      if (c.passage_letter) {
        const int physique = reduire(c.sub_cycle + valeur(*c.passage_letter) + c.apogee + essence);
        c.physical_aspect = physique;
        c.major_current = reduire(physique + c.spiritual_aspect);
      }
      c.major_preoccupation = reduire(c.age_digit + c.personal_year + c.apogee + essence);
      c.profection_text = texte_profection(age);
      c.elders_text = anciens[i];
    }
    c.arcane_text = texte_22(an + age);
  }
  return plan;
}

const zelto::LabelList& label_list() {
  static const zelto::LabelList liste = [] {
    using namespace labels;
    return zelto::LabelList("f_plan", {l_an,     l_au,    l_ap,       l_age,       l_cage,  l_lpas,  l_vibration, l_cn,
                                       l_majn,   l_minn,  l_actif,    l_passif,    l_mixte, l_voyelles, l_consonnes,
                                       l_amb,    l_aspi,  l_aphy,     l_courant,   l_preoc, l_profec, l_anc, l_arcane});
  }();
  return liste;
}

zelto::Captions captions(const LifePlan& plan) {
  zelto::Captions cap(label_list());
  for (int i = 1; i <= kColonnes; ++i) cap.set(labels::l_an[i], {.text = std::to_string(plan.columns[i - 1].year)});
  for (int i = 1; i <= kColonnes; ++i) {
    const LifePlanColumn& c = plan.columns[i - 1];
    const std::array<std::string, kRangees> textes = {c.universal_year_text,
                                                      c.personal_year_text,
                                                      c.age_text,
                                                      c.age_digit_text,
                                                      texte_lettre(c.passage_letter),
                                                      texte_valeur(c.aura),
                                                      c.name_cycle_marks,
                                                      texte_lettre(c.major_letter),
                                                      texte_lettre(c.minor_letter),
                                                      texte_lettre(c.active_letter),
                                                      texte_lettre(c.passive_letter),
                                                      texte_valeur(c.essence),
                                                      texte_lettre(c.vowel_letter),
                                                      texte_lettre(c.consonant_letter),
                                                      texte_valeur(c.ambiance),
                                                      std::to_string(c.spiritual_aspect),
                                                      texte_valeur(c.physical_aspect),
                                                      texte_valeur(c.major_current),
                                                      texte_valeur(c.major_preoccupation),
                                                      c.profection_text,
                                                      c.elders_text,
                                                      c.arcane_text};
    for (std::size_t r = 0; r < textes.size(); ++r) cap.set(labels::kRangeesValeurs[r][i], {.text = textes[r]});
  }
  return cap;
}

}  // namespace plan
