#include "views/comparaison/comparaison.h"

#include <cstdio>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "core/text.h"
#include "views/caractere/caractere_legendes.h"
#include "views/caractere/character_chart.h"
#include "views/caractere/chart_captions.h"
#include "views/plan/life_plan.h"
#include "views/plan/plan_legendes.h"

namespace comparaison {

namespace {

constexpr std::string_view kVueCaractere = "caractere";
constexpr std::string_view kVuePlan = "plan";
constexpr std::string_view kCadrePlan = "Plan de vie";

const std::vector<Row>& toutes() {
  static const std::vector<Row> liste = [] {
    std::vector<Row> v;
    v.reserve(caractere::kLegendes.size() + plan::kRangees);
    for (const caractere::Legende& l : caractere::kLegendes)
      v.push_back({caractere::kCadres[static_cast<std::size_t>(l.cadre)].nom, l.nom_court(), kVueCaractere,
                   l.groupe, l.index});
    for (std::size_t i = 0; i < plan::kRangees; ++i)
      v.push_back({kCadrePlan, plan::kLegendes[i], kVuePlan, plan::labels::kRangeesValeurs[i], -1});
    return v;
  }();
  return liste;
}

// Every row's number, for "show all": the same list as the filtered one, so that the window
// walks one kind of list either way.
const std::vector<int>& numeros() {
  static const std::vector<int> n = [] {
    std::vector<int> v(toutes().size());
    std::iota(v.begin(), v.end(), 0);
    return v;
  }();
  return n;
}

// What the single export writes for a label: a label the computation leaves as it was is "".
Value valeur(const zelto::Cell& c) {
  if (!c.written) return {};
  return {c.text, c.color};
}

}  // namespace

std::span<const Row> rows() { return toutes(); }

std::string label_text(const Row& row) { return zelto::label_name(row.group.name, row.index); }

std::string column_heading(const zelto::PersonRecord& p) {
  char date[32];
  std::snprintf(date, sizeof date, " %02d/%02d/%04d", p.jour, p.mois, p.annee);
  return zelto::to_utf8(p.prenom) + " " + zelto::to_utf8(p.nom) + date;
}

Comparison::Comparison(std::vector<zelto::ExportContext> people) {
  if (people.size() > static_cast<std::size_t>(kPersonnesMax)) throw std::length_error("six people at most");
  columns_.reserve(people.size());
  for (auto& p : people) columns_.push_back(computed(std::move(p)));
  mark_differences();
}

Comparison::Column Comparison::computed(zelto::ExportContext person) {
  Column c;
  const zelto::StoredPerson& p = person.personne;
  const auto& toutes_rangees = toutes();
  c.values.reserve(toutes_rangees.size());

  const zelto::Captions carac = caractere::captions(caractere::compute(p.record, p.totals));
  // The plan as the single export computes it; a first year that leaves today's year out of
  // the nine columns gives way to today's own cycle, which always holds it. A column's values
  // depend on its year alone, so either plan gives the same cells for the year.
  const int annee = person.today.annee;
  std::optional<int> premiere = person.first_year;
  if (premiere && (annee < *premiere || annee >= *premiere + plan::kColonnes)) premiere.reset();
  const plan::LifePlan vie = plan::compute(p.record, person.today, premiere);
  const zelto::Captions plan_captions = plan::captions(vie);
  c.plan_column = annee - vie.first_year + 1;

  for (const Row& r : toutes_rangees) {
    if (r.view == kVuePlan)
      c.values.push_back(valeur(plan_captions[r.group[c.plan_column]]));
    else
      c.values.push_back(valeur(carac[r.index < 0 ? r.group() : r.group[r.index]]));
  }
  c.personne = std::move(person);
  return c;
}

void Comparison::add(zelto::ExportContext person) {
  if (columns_.size() >= static_cast<std::size_t>(kPersonnesMax))
    throw std::length_error("six people at most");
  columns_.push_back(computed(std::move(person)));
  mark_differences();
}

void Comparison::remove(int column) {
  if (column < 0 || index(column) >= columns_.size()) throw std::out_of_range("no such column");
  columns_.erase(columns_.begin() + static_cast<std::ptrdiff_t>(index(column)));
  mark_differences();
}

void Comparison::replace(int column, zelto::ExportContext person) {
  columns_.at(index(column)) = computed(std::move(person));
  mark_differences();
}

int Comparison::year() const { return columns_.empty() ? 0 : columns_.front().personne.today.annee; }

void Comparison::mark_differences() {
  const std::size_t n = toutes().size();
  differ_.assign(n, 0);
  differing_.clear();
  if (columns_.empty()) return;
  const std::vector<Value>& premiere = columns_.front().values;
  for (std::size_t r = 0; r < n; ++r) {
    for (std::size_t k = 1; k < columns_.size(); ++k) {
      if (columns_[k].values[r] != premiere[r]) {
        differ_[r] = 1;
        differing_.push_back(static_cast<int>(r));
        break;
      }
    }
  }
}

std::span<const int> Comparison::shown(bool differences_only) const {
  if (differences_only) return differing_;
  return numeros();
}

namespace {

// {"text": ..., "color": ...} as write_labels writes a label's value.
void ecrire_valeur(const Value& v, std::string& o) {
  o += "{\"text\":";
  zelto::JsonOut::append_string(o, v.text);
  if (v.color) (o += ",\"color\":\"") += zelto::color_text(*v.color) += '"';
  o += '}';
}

}  // namespace

void write(const Comparison& c, zelto::JsonOut& out) {
  out.begin_object();
  // The writer has no arrays: each one is written by hand, its members through a writer of
  // their own on the same text.
  std::string& personnes = out.key("people").raw_value();
  personnes += '[';
  for (int k = 0; k < c.size(); ++k) {
    if (k > 0) personnes += ',';
    zelto::JsonOut personne(personnes);
    zelto::write_person(c.person(k).personne.record, personne);
  }
  personnes += ']';
  if (c.size() > 0) out.member("today", zelto::texte_iso(c.person(0).today));
  out.member("year", c.year());

  std::string& o = out.key("rows").raw_value();
  o += '[';
  const std::span<const Row> r = rows();
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (i > 0) o += ',';
    zelto::JsonOut ligne(o);
    ligne.begin_object();
    ligne.member("frame", r[i].frame).member("name", r[i].name).member("view", r[i].view);
    ligne.member("label", label_text(r[i]));
    std::string& valeurs = ligne.key("values").raw_value();
    valeurs += '[';
    for (int k = 0; k < c.size(); ++k) {
      if (k > 0) valeurs += ',';
      ecrire_valeur(c.value(static_cast<int>(i), k), valeurs);
    }
    valeurs += ']';
    ligne.key("differ").raw_value() += c.differ(static_cast<int>(i)) ? "true" : "false";
    ligne.end_object();
  }
  o += ']';
  out.end_object();
}

}  // namespace comparaison
