#include <benchmark/benchmark.h>

#include "views/plan/life_plan.h"

namespace {

zelto::PersonRecord personne() {
  zelto::PersonRecord p;
  p.prenom = U"Marie-Hélène";
  p.nom = U"d'Aubigné Dupontel";
  p.jour = 12;
  p.mois = 10;
  p.annee = 1975;
  return p;
}

// What the window does for one person: the plan of today's cycle, then its captions.
void BM_PlanDeVie(benchmark::State& state) {
  const zelto::PersonRecord p = personne();
  for (auto _ : state) benchmark::DoNotOptimize(plan::compute(p, {2024, 3, 1}));
}
BENCHMARK(BM_PlanDeVie);

void BM_PlanDeVieEtLibelles(benchmark::State& state) {
  const zelto::PersonRecord p = personne();
  for (auto _ : state) benchmark::DoNotOptimize(plan::captions(plan::compute(p, {2024, 3, 1})));
}
BENCHMARK(BM_PlanDeVieEtLibelles);

// The far end of the "+" button: the elders' cycle is walked over some 32,000 years.
void BM_PlanDeVieAnneesExtremes(benchmark::State& state) {
  zelto::PersonRecord p = personne();
  p.annee = 1;
  for (auto _ : state) benchmark::DoNotOptimize(plan::compute(p, {2024, 3, 1}, plan::kAnneeMax - 8));
}
BENCHMARK(BM_PlanDeVieAnneesExtremes);

}  // namespace
