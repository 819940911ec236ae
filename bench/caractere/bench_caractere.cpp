/*
 * Times the character chart's computation and captions for two people: a short name and a long
 * compound one.
 */
#include <benchmark/benchmark.h>

#include "views/caractere/character_chart.h"
#include "views/caractere/chart_captions.h"

namespace {

void chart(benchmark::State& state, zelto::PersonRecord p) {
  // The totals are made once per benchmark, outside the loop, so only compute and captions are
  // timed. The third argument is the plain sum of the date, 12 + 7 + 1975 = 1994 for Marie Dupont.
  const auto totaux = zelto::totaux_personne(p, p.jour + p.mois + p.annee);
  for (auto _ : state) {
    auto etiquettes = caractere::captions(caractere::compute(p, totaux));
    benchmark::DoNotOptimize(etiquettes);
  }
}

void BM_CaractereMarieDupont(benchmark::State& state) { chart(state, {U"Marie", U"Dupont", 12, 7, 1975}); }
BENCHMARK(BM_CaractereMarieDupont);

// A long compound name with accents, a hyphen, an apostrophe and blanks.
void BM_CaractereNomLong(benchmark::State& state) {
  chart(state, {U"Marie-Hélène Françoise", U"d'Aubigné de la Tour Dupontel", 29, 11, 1988});
}
BENCHMARK(BM_CaractereNomLong);

}  // namespace
