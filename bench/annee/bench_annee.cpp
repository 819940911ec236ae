#include <benchmark/benchmark.h>

#include "views/annee/year_view.h"

namespace {

const annee::DateNaissance kMarie{12, 7, 1975, 12 + 7 + 1975};

void BM_CalculAnnee(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(annee::compute(kMarie, 2010, 2010));
}
BENCHMARK(BM_CalculAnnee);

// What every calcul of the window does: the computation and its labels.
void BM_CalculEtLabels(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(annee::captions(annee::compute(kMarie, 2010, 2010)));
}
BENCHMARK(BM_CalculEtLabels);

}  // namespace
