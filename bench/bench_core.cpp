/*
 * Times the letter sums and the reductions of one name that has accents, a hyphen, an apostrophe
 * and blanks. Each call is wrapped in DoNotOptimize so its result counts as used and the call
 * cannot be dropped.
 */
#include <benchmark/benchmark.h>

#include "core/letters.h"
#include "core/reduction.h"

namespace {

// A name of some thirty characters with accents, a hyphen, an apostrophe and blanks.
const zelto::Text kNom = U"Marie-Hélène d'Aubigné Dupontel";

void BM_SommesDeLettres(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(zelto::somme_voyelles(kNom));
    benchmark::DoNotOptimize(zelto::somme_consonnes(kNom));
    benchmark::DoNotOptimize(zelto::somme_lettres(kNom));
    benchmark::DoNotOptimize(zelto::lettres_seules(kNom));
  }
}
BENCHMARK(BM_SommesDeLettres);

void BM_Reductions(benchmark::State& state) {
  // The letter sum is taken once, before the loop, so only the five reductions of one fixed number
  // are timed. Adding 1994 makes that number larger than the name's sum alone.
  const int total = zelto::somme_lettres(kNom) + 1994;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zelto::reduire(total));
    benchmark::DoNotOptimize(zelto::reduire_maitre(total));
    benchmark::DoNotOptimize(zelto::texte_maitre(total));
    benchmark::DoNotOptimize(zelto::texte_karmique(total));
    benchmark::DoNotOptimize(zelto::chaine_reduction(total));
  }
}
BENCHMARK(BM_Reductions);

}  // namespace
