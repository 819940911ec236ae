#include "views/plan/life_plan.h"

#include <algorithm>
#include <cstdint>
#include <forward_list>
#include <numeric>

#include "core/letters.h"
#include "core/life_cycles.h"
#include "core/name_rules.h"
#include "core/reduction.h"
#include "core/units.h"

namespace plan {

namespace {

using zelto::reduire;
using zelto::texte_22;
using zelto::texte_maitre;
using zelto::valeur_lettre;

// The letters of the whole name, first name then surname, that are (or are not) vowels.
zelto::Text lettres_voyelles(const zelto::Text& lettres, bool voyelles) {
  zelto::Text r;
  for (char32_t c : lettres)
    if (zelto::est_voyelle(c) == voyelles) r.push_back(c);
  return r;
}

struct Marches {
  zelto::Text passage, majeur, mineur, actif, passif, voyelles, consonnes;
};

Marches construire_marches(const zelto::Text& f, const zelto::Text& n) {
  using zelto::DureeLettre;
  using zelto::marche_des_lettres;
  return {marche_des_lettres(f, DureeLettre::NeufAns),
          marche_des_lettres(f + n, DureeLettre::UnAn),
          marche_des_lettres(f, DureeLettre::UnAn),
          marche_des_lettres(f, DureeLettre::SaValeur),
          marche_des_lettres(n, DureeLettre::SaValeur),
          marche_des_lettres(lettres_voyelles(f + n, true), DureeLettre::SaValeur),
          marche_des_lettres(lettres_voyelles(f + n, false), DureeLettre::SaValeur)};
}

std::optional<char> lettre(const zelto::Text& marche, int rang) {
  const std::optional<char32_t> c = zelto::lettre_de_l_annee(marche, rang);
  if (!c) return std::nullopt;
  return static_cast<char>(*c);
}

// Ages are whole years counted from the calendar year of birth, so the two ages a person
// has during a year are `age` and `age - 1`; their sum makes the age digit.
std::string texte_age(int age) {
  if (age > 11 && age != 22 && age != 33) return std::to_string(age) + "/" + texte_maitre(age);
  return texte_maitre(age);
}

// "M" every 15 years of the major name cycle, "m" every 6 years of the minor one.
std::string_view marques_cycle(int age) {
  if (age <= 0) return "";
  if (age % 15 == 0) return age % 6 == 0 ? "Mm" : "M";
  return age % 6 == 0 ? "m" : "";
}

// The elders' cycle over many years. A step adds reduire_99 of the value, which past 99
// is its digit sum. Written v = h * 10000 + l, while h stays the same the low part moves by
// l + sum(h) + sum(l) alone, so for each sum(h) one table tells, from any l, how many steps
// leave the block of 10,000 and where they land: the far end of the "+" button, some
// 32,000 steps, costs a hundred look-ups instead of 32,000 steps.
class MarcheAnciens {
 public:
  static const MarcheAnciens& instance() {
    static const MarcheAnciens m;
    return m;
  }

  // The value after `n` steps from `v`.
  long long avancer(long long v, long long n) const {
    while (n > 0 && v <= 99) v += un_pas(v), --n;
    while (n > 0) {
      const long long h = v / kBloc, l = v % kBloc;
      if (h >= kBloc) {
        v += un_pas(v), --n;
        continue;
      }
      const Saut& s = sauts_[sommes_[h]][l];
      if (s.pas > n) {
        v += un_pas(v), --n;
        continue;
      }
      v = h * kBloc + s.arrivee;
      n -= s.pas;
    }
    return v;
  }

 private:
  static constexpr long long kBloc = 10000;
  static constexpr int kSommesH = 37;  // sum(h) for h below 10,000
  struct Saut {
    std::uint16_t pas = 0;      // steps to leave the block
    std::uint16_t arrivee = 0;  // the low part then, 10,000 or more
  };

  MarcheAnciens() {
    for (int i = 0; i < kBloc; ++i) sommes_[i] = static_cast<std::uint8_t>(zelto::somme_chiffres(i));
    for (int hs = 0; hs < kSommesH; ++hs) {
      auto& t = sauts_[hs];
      for (int l = kBloc - 1; l >= 0; --l) {
        const int suivant = l + hs + sommes_[l];
        t[l] = suivant >= kBloc ? Saut{1, static_cast<std::uint16_t>(suivant)}
                                : Saut{static_cast<std::uint16_t>(t[suivant].pas + 1), t[suivant].arrivee};
      }
    }
  }

  // reduire_99(v), the digit sum read four digits at a time from the block table: the
  // far years take thousands of these steps.
  long long un_pas(long long v) const {
    if (v <= 99) return zelto::reduire_99(v);
    long long s = 0;
    for (long long x = v; x > 0; x /= kBloc) s += sommes_[static_cast<std::size_t>(x % kBloc)];
    return s <= 99 ? s : zelto::reduire_99(s);
  }

  std::array<std::uint8_t, kBloc> sommes_{};
  std::array<std::array<Saut, kBloc>, kSommesH> sauts_{};
};

// The value after `n` steps from `v`. The plans of people born in the last two centuries
// walk a few hundred steps at most and go step by step; only far years build the tables.
long long avancer_anciens(long long v, long long n) {
  constexpr long long kPasDirects = 400;
  if (n > kPasDirects) return MarcheAnciens::instance().avancer(v, n);
  for (; n > 0; --n) v += zelto::reduire_99(v);
  return v;
}

// The elders' cycle: v(0) = y + reduire_99(y), then each year adds reduire_99 of the last
// value. It is walked once, up to the oldest column.
std::array<std::string_view, kColonnes> textes_anciens(int y, const std::array<int, kColonnes>& ages) {
  std::array<int, kColonnes> ordre{};
  std::iota(ordre.begin(), ordre.end(), 0);
  std::sort(ordre.begin(), ordre.end(), [&](int a, int b) { return ages[a] < ages[b]; });
  std::array<std::string_view, kColonnes> textes{};
  long long v = y + zelto::reduire_99(y);
  int k = 0;
  for (int i : ordre) {
    if (ages[i] < 0) continue;
    if (k < ages[i]) v = avancer_anciens(v, ages[i] - k), k = ages[i];
    textes[i] = texte_22(v);
  }
  return textes;
}

// "A=1" for a letter of a walk (A..Z, written once), "" for none.
std::string_view texte_lettre(const std::optional<char>& c, std::forward_list<std::string>& rares) {
  static const auto kTextes = [] {
    std::array<std::string, 26> t;
    for (char l = 'A'; l <= 'Z'; ++l) t[static_cast<std::size_t>(l - 'A')] = zelto::texte_lettre(l);
    return t;
  }();
  if (!c) return "";
  if (*c >= 'A' && *c <= 'Z') return kTextes[static_cast<std::size_t>(*c - 'A')];
  return rares.emplace_front(zelto::texte_lettre(static_cast<char32_t>(*c)));
}

// A value of the plan, most often one digit (the ten are written once); "" for none.
std::string_view texte_valeur(const std::optional<int>& v, std::forward_list<std::string>& rares) {
  static constexpr std::array<std::string_view, 10> kChiffres = {"0", "1", "2", "3", "4",
                                                                 "5", "6", "7", "8", "9"};
  if (!v) return "";
  if (*v >= 0 && *v <= 9) return kChiffres[static_cast<std::size_t>(*v)];
  return rares.emplace_front(std::to_string(*v));
}

}  // namespace

int LifePlan::label_shift_twips() const { return label_shift_cm * zelto::kTwipsParCm; }

int premiere_annee(const zelto::PersonRecord& p, const zelto::Date& today) {
  const int t = today.annee;
  return t - zelto::annee_personnelle(p.jour, p.mois, t) + 1;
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

  const Marches seq =
      construire_marches(zelto::lettres_seules(personne.prenom), zelto::lettres_seules(personne.nom));
  const std::int32_t total = zelto::total_date(personne);
  const int chemin = reduire(total);

  const auto debuts = zelto::debuts_sous_cycles(total);
  const std::array<int, 3> sous_cycles = {reduire(m), reduire(d), reduire(y)};

  // The four apogees of the life path, one digit.
  const zelto::Pyramide pyramide = zelto::calculer_pyramide(d, m, y);
  std::array<int, 4> apogees{};
  for (std::size_t k = 0; k < apogees.size(); ++k) apogees[k] = reduire(pyramide.apogees[3 + k]);
  const auto bornes = zelto::bornes_periodes(total);

  std::array<int, kColonnes> ages{};
  for (int i = 0; i < kColonnes; ++i) ages[i] = years[i] - y;
  const auto anciens = textes_anciens(y, ages);

  for (int i = 0; i < kColonnes; ++i) {
    LifePlanColumn& c = plan.columns[i];
    const int an = years[i];
    const int age = ages[i];
    c.year = an;
    c.age = age;

    c.universal_year_text = zelto::texte_maitre_vue(an);
    c.personal_year_text = zelto::texte_maitre_vue(d + m + an);
    c.personal_year = zelto::annee_personnelle(d, m, an);

    c.age_text = texte_age(age);
    const int a = age == 0 ? 0 : reduire(age);
    const int b = age == 0 ? 0 : reduire(age - 1);
    c.age_digit_text = zelto::texte_maitre_vue(a + b);
    c.age_digit = reduire(a + b);

    // The passage letter stays nine years on each letter of the first name; the name
    // cycles move one letter a year, from age 0.
    c.passage_letter = lettre(seq.passage, age + 1);
    if (c.passage_letter) c.aura = zelto::aura(*c.passage_letter, chemin);
    if (age >= 0) c.name_cycle_marks = marques_cycle(age);
    c.major_letter = lettre(seq.majeur, age + 1);
    c.minor_letter = lettre(seq.mineur, age + 1);
    // These four stay on a letter as many years as it is worth, from age 1.
    c.active_letter = lettre(seq.actif, age);
    c.passive_letter = lettre(seq.passif, age);
    if (c.active_letter && c.passive_letter)
      c.essence = reduire(zelto::essence(*c.active_letter, *c.passive_letter));
    c.vowel_letter = lettre(seq.voyelles, age);
    c.consonant_letter = lettre(seq.consonnes, age);
    if (c.vowel_letter && c.consonant_letter)
      c.ambiance = reduire(valeur_lettre(*c.consonant_letter) + valeur_lettre(*c.vowel_letter));

    c.spiritual_aspect = reduire(c.age_digit + c.personal_year);
    c.sub_cycle = sous_cycles[static_cast<std::size_t>(zelto::rang_de_l_age(debuts, age))];
    c.apogee = apogees[static_cast<std::size_t>(zelto::rang_de_l_age(bornes, age))];

    // Before the birth year the walks of the name have not begun: no combined values.
    if (age >= 0) {
      const int essence = c.essence.value_or(0);
      if (c.passage_letter) {
        const int physique = reduire(c.sub_cycle + valeur_lettre(*c.passage_letter) + c.apogee + essence);
        c.physical_aspect = physique;
        c.major_current = reduire(physique + c.spiritual_aspect);
      }
      c.major_preoccupation = reduire(c.age_digit + c.personal_year + c.apogee + essence);
      c.profection_text = zelto::chiffre_romain(static_cast<std::int16_t>(zelto::maison_profection(age)));
      c.elders_text = anciens[i];
    }
    c.arcane_text = texte_22(an + age);
  }
  return plan;
}

const zelto::LabelList& label_list() {
  static const zelto::LabelList liste = [] {
    using namespace labels;
    return zelto::LabelList("f_plan",
                            {l_an,   l_au,   l_ap,      l_age,    l_cage,   l_lpas,     l_vibration, l_cn,
                             l_majn, l_minn, l_actif,   l_passif, l_mixte,  l_voyelles, l_consonnes, l_amb,
                             l_aspi, l_aphy, l_courant, l_preoc,  l_profec, l_anc,      l_arcane});
  }();
  return liste;
}

zelto::Captions captions(const LifePlan& plan) {
  zelto::Captions cap(label_list());
  for (int i = 1; i <= kColonnes; ++i)
    cap.set_text(labels::l_an[i], std::to_string(plan.columns[i - 1].year));
  std::forward_list<std::string> rares;  // the rare texts the program does not hold, each kept in place
  for (int i = 1; i <= kColonnes; ++i) {
    const LifePlanColumn& c = plan.columns[i - 1];
    const std::array<std::string_view, kRangees> textes = {c.universal_year_text,
                                                           c.personal_year_text,
                                                           c.age_text,
                                                           c.age_digit_text,
                                                           texte_lettre(c.passage_letter, rares),
                                                           texte_valeur(c.aura, rares),
                                                           c.name_cycle_marks,
                                                           texte_lettre(c.major_letter, rares),
                                                           texte_lettre(c.minor_letter, rares),
                                                           texte_lettre(c.active_letter, rares),
                                                           texte_lettre(c.passive_letter, rares),
                                                           texte_valeur(c.essence, rares),
                                                           texte_lettre(c.vowel_letter, rares),
                                                           texte_lettre(c.consonant_letter, rares),
                                                           texte_valeur(c.ambiance, rares),
                                                           texte_valeur(c.spiritual_aspect, rares),
                                                           texte_valeur(c.physical_aspect, rares),
                                                           texte_valeur(c.major_current, rares),
                                                           texte_valeur(c.major_preoccupation, rares),
                                                           c.profection_text,
                                                           c.elders_text,
                                                           c.arcane_text};
    for (std::size_t r = 0; r < textes.size(); ++r) cap.set_text(labels::kRangeesValeurs[r][i], textes[r]);
  }
  return cap;
}

}  // namespace plan
