/*
 * Times the life trace's computation on its own, then with its report and captions. It runs for a
 * short upper-case name and a long compound one, on a fixed day.
 */
#include <benchmark/benchmark.h>

#include "views/trace/life_trace.h"

namespace {

const zelto::PersonRecord kAnne{U"ANNE", U"DURAND", 15, 7, 1975};
// Long names with accents, hyphens and blanks: longer letter sequences to build.
const zelto::PersonRecord kLong{U"Marie-Hélène Bérénice", U"de La Rochefoucauld-Liancourt", 29, 2, 1996};
// A fixed day keeps the results independent of the clock.
constexpr zelto::Date kAujourdhui{2010, 6, 1};

// BENCHMARK_CAPTURE passes the person as an extra argument. Each case is registered under its own
// suffix, such as BM_Calcul/anne_durand.
void BM_Calcul(benchmark::State& state, const zelto::PersonRecord& p) {
  for (auto _ : state) benchmark::DoNotOptimize(trace::compute(p, kAujourdhui));
}
BENCHMARK_CAPTURE(BM_Calcul, anne_durand, kAnne);
BENCHMARK_CAPTURE(BM_Calcul, noms_longs, kLong);

void BM_CalculEtRapport(benchmark::State& state, const zelto::PersonRecord& p) {
  for (auto _ : state) {
    // The trace is computed once per iteration, and both the report and the captions are made from
    // that same trace.
    const trace::LifeTrace t = trace::compute(p, kAujourdhui);
    benchmark::DoNotOptimize(trace::rapport(t));
    benchmark::DoNotOptimize(trace::captions(t));
  }
}
BENCHMARK_CAPTURE(BM_CalculEtRapport, anne_durand, kAnne);
BENCHMARK_CAPTURE(BM_CalculEtRapport, noms_longs, kLong);

}  // namespace
