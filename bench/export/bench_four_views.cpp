// What the export computes for one person, without the JSON: the four windows' computation
// and captions (and the trace's report), person after person over generated people, so
// the figure is an average over many names and dates rather than one favourable case.
// The extreme people (first and last years, longest names) are timed apart: none may cost
// more than a few times an ordinary person.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/export/generated_people.h"
#include "core/person.h"
#include "views/annee/year_view.h"
#include "views/caractere/character_chart.h"
#include "views/caractere/chart_captions.h"
#include "views/plan/life_plan.h"
#include "views/trace/life_trace.h"

namespace {

constexpr zelto::Date kAujourdhui{2024, 3, 1};

zelto::StoredPerson stocker(zelto::PersonRecord p) {
  const auto totaux = zelto::totaux_personne(p, zelto::total_date(p));
  return {std::move(p), totaux};
}

std::vector<zelto::StoredPerson> generes(int n) {
  std::mt19937 hasard(7);
  std::vector<zelto::StoredPerson> v;
  for (int i = 0; i < n; ++i) {
    const bench_people::GeneratedPerson g = bench_people::tirer(hasard);
    v.push_back(stocker({g.prenom, g.nom, g.jour, g.mois, g.annee}));
  }
  return v;
}

void quatre_fenetres(const zelto::StoredPerson& s, std::optional<int> premiere_annee, int annee_vue) {
  benchmark::DoNotOptimize(caractere::captions(caractere::compute(s.record, s.totals)));
  benchmark::DoNotOptimize(plan::captions(plan::compute(s.record, kAujourdhui, premiere_annee)));
  const trace::LifeTrace t = trace::compute(s.record, kAujourdhui);
  benchmark::DoNotOptimize(trace::captions(t));
  benchmark::DoNotOptimize(trace::rapport(t));
  const annee::DateNaissance n = annee::DateNaissance::depuis(s);
  benchmark::DoNotOptimize(annee::captions(annee::compute(n, annee_vue, kAujourdhui.annee)));
}

// Per person, averaged over 1,000 generated people.
void BM_QuatreFenetres(benchmark::State& state) {
  const auto personnes = generes(1000);
  std::size_t i = 0;
  for (auto _ : state) {
    quatre_fenetres(personnes[i], std::nullopt, kAujourdhui.annee);
    i = (i + 1) % personnes.size();
  }
}
BENCHMARK(BM_QuatreFenetres);

// The dearest people: born in year 1 or 32767, the plan at its first or last columns, the
// year view at the far end, long compound names.
void BM_QuatreFenetresExtremes(benchmark::State& state, zelto::PersonRecord p, int premiere_annee,
                               int annee_vue) {
  const zelto::StoredPerson s = stocker(std::move(p));
  for (auto _ : state) quatre_fenetres(s, premiere_annee, annee_vue);
}
BENCHMARK_CAPTURE(BM_QuatreFenetresExtremes, an_1_fin_du_plan,
                  zelto::PersonRecord{U"Marie", U"Dupont", 12, 7, 1}, plan::kAnneeMax - 8, 32767);
BENCHMARK_CAPTURE(BM_QuatreFenetresExtremes, an_32767_debut_du_plan,
                  zelto::PersonRecord{U"Marie", U"Dupont", 31, 12, 32767}, 1, 1);
BENCHMARK_CAPTURE(BM_QuatreFenetresExtremes, noms_longs,
                  zelto::PersonRecord{U"Marie-Hélène Bérénice Françoise", U"de La Rochefoucauld-Liancourt",
                                      29, 2, 1996},
                  2024, 2024);

}  // namespace
