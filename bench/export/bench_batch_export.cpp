// `zelto export --people` end to end, in the process: N generated people (the same for
// the same N) read from a file, every view exported as JSON Lines into a file. The run is
// streamed, so its time grows in proportion to N; the memory is measured on the command
// itself (run.sh).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "bench/export/generated_people.h"
#include "cli/batch_export.h"
#include "cli/export_command.h"
#include "core/text.h"
#include "people/people_file.h"

namespace {

namespace fs = std::filesystem;

std::string people(int n) {
  std::mt19937 hasard(static_cast<unsigned>(n));
  std::string octets;
  for (int i = 0; i < n; ++i) {
    const bench_people::GeneratedPerson g = bench_people::tirer(hasard);
    octets += people::ligne_personne({g.nom, g.prenom, zelto::from_utf8(std::to_string(g.jour)),
                                      zelto::from_utf8(std::to_string(g.mois)),
                                      zelto::from_utf8(std::to_string(g.annee))});
  }
  return octets;
}

void BM_ExportParPersonnes(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const fs::path dossier = fs::temp_directory_path() / ("zelto_bench_export_" + std::to_string(getpid()));
  fs::create_directories(dossier);
  const fs::path entree = dossier / "Rovazaru.txt";
  std::ofstream(entree, std::ios::binary) << people(n);
  for (auto _ : state) {
    std::ofstream sortie(dossier / "people.jsonl", std::ios::binary);
    std::ostringstream err;
    std::istringstream rien;
    const int statut = cli::run_export(
        {"--people", entree.string(), "--view", "all", "--today", "2024-03-01"}, rien, sortie, err);
    if (statut != cli::kExitOk) state.SkipWithError(err.str().c_str());
  }
  state.counters["people"] = n;
  fs::remove_all(dossier);
}
BENCHMARK(BM_ExportParPersonnes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
