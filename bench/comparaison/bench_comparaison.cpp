#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "views/comparaison/comparaison.h"

namespace {

zelto::ExportContext personne(zelto::Text prenom, zelto::Text nom, int jour, int mois, int annee) {
  zelto::ExportContext ctx;
  ctx.personne.record = {std::move(prenom), std::move(nom), static_cast<std::int16_t>(jour),
                         static_cast<std::int16_t>(mois), static_cast<std::int16_t>(annee)};
  ctx.personne.totals = zelto::totaux_personne(ctx.personne.record, jour + mois + annee);
  ctx.today = {2026, 12, 13};
  return ctx;
}

// A maiden name, a married name, a pen name, a partner and two children: what a study of six
// people looks like.
std::vector<zelto::ExportContext> six() {
  return {personne(U"Marie", U"Dupont", 12, 7, 1975),
          personne(U"Marie", U"Dupont-Lefèvre", 12, 7, 1975),
          personne(U"Marie-Hélène", U"d'Aubigné de la Tour", 12, 7, 1975),
          personne(U"Jean-Pierre", U"Lefèvre", 3, 11, 1972),
          personne(U"Zoë", U"Lefèvre", 29, 2, 2004),
          personne(U"Éloïse", U"Lefèvre", 1, 1, 2008)};
}

void BM_SixPersonnes(benchmark::State& state) {
  const auto gens = six();
  for (auto _ : state) {
    comparaison::Comparison c(gens);
    benchmark::DoNotOptimize(c);
  }
}
BENCHMARK(BM_SixPersonnes)->Unit(benchmark::kMicrosecond);

// "Calculer" on the first column of six: the boxes' person changes, the other five stay.
void BM_RecalculerUneColonne(benchmark::State& state) {
  const auto gens = six();
  comparaison::Comparison c(gens);
  const zelto::ExportContext autres[2] = {personne(U"Marie", U"Martin", 12, 7, 1975), gens[0]};
  int i = 0;
  for (auto _ : state) {
    c.replace(0, autres[i]);
    i ^= 1;
    benchmark::DoNotOptimize(c.shown(true).data());
  }
}
BENCHMARK(BM_RecalculerUneColonne)->Unit(benchmark::kMicrosecond);

// "Différences seulement" switched on: the rows to show, walked as a table would.
void BM_DifferencesSeulement(benchmark::State& state) {
  const comparaison::Comparison c(six());
  for (auto _ : state) {
    std::size_t lettres = 0;
    for (const int r : c.shown(true)) lettres += c.value(r, 0).text.size();
    benchmark::DoNotOptimize(lettres);
  }
  state.counters["rows"] = static_cast<double>(c.shown(true).size());
}
BENCHMARK(BM_DifferencesSeulement);

// `zelto export --compare` of six people, the computation left out.
void BM_JsonSixPersonnes(benchmark::State& state) {
  const comparaison::Comparison c(six());
  for (auto _ : state) {
    std::string texte;
    zelto::JsonOut out(texte);
    comparaison::write(c, out);
    benchmark::DoNotOptimize(texte.data());
  }
}
BENCHMARK(BM_JsonSixPersonnes)->Unit(benchmark::kMicrosecond);

}  // namespace
