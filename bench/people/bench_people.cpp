// The saved-people file at 100,000 people: reading it, saving into it (the whole command,
// backup and flushed rename included), filling the open dialog's sorted list and searching
// it one keystroke at a time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <filesystem>
#include <fstream>
#include <random>

#include "people/people_file.h"
#include "people/people_search.h"
#include "shell/enregistrer.h"
#include "shell/ouvrir.h"
#include "ui/recording_messages.h"

namespace {

namespace fs = std::filesystem;
constexpr int kPersonnes = 100000;

// 100,000 people in no particular order, with accented and mixed-case names.
std::string fichier_100000() {
  static const char32_t* const prenoms[] = {U"Marie", U"Élise", U"Jean-Pierre", U"Zoé", U"françois", U"Anne"};
  static const char32_t* const noms[] = {U"Dupont", U"Lefèvre", U"MARTIN", U"d'Aubigné", U"Œuvray", U"petit"};
  std::mt19937 hasard(42);
  std::string octets;
  for (int i = 0; i < kPersonnes; ++i) {
    const zelto::Text n = zelto::from_utf8(std::to_string(hasard() % 1000000));
    octets +=
        people::ligne_personne({noms[hasard() % 6] + n, prenoms[hasard() % 6] + n, U"05", U"11", U"1975"});
  }
  return octets;
}

class Dossier {
 public:
  Dossier() {
    std::string modele = (fs::temp_directory_path() / "zelto-bench-XXXXXX").string();
    if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
    chemin = modele;
    std::ofstream(chemin / people::kFichierPersonnes, std::ios::binary) << fichier_100000();
  }
  ~Dossier() { fs::remove_all(chemin); }
  fs::path chemin;
};

const Dossier& dossier() {
  static Dossier d;
  return d;
}

void BM_LecturePersonnes(benchmark::State& state) {
  for (auto _ : state) {
    const auto lu = people::read_people(dossier().chemin);
    if (lu.fichier.nombre() != kPersonnes) state.SkipWithError("fichier mal lu");
  }
}
BENCHMARK(BM_LecturePersonnes)->Unit(benchmark::kMillisecond);

// The save command replacing a person in the middle of the file after "Yes": read, question,
// read again, backup and new file written, flushed and renamed.
void BM_EnregistrerRemplacement(benchmark::State& state) {
  const auto lu = people::read_people(dossier().chemin);
  ui::MemoryBoxes boites(people::to_input(lu.fichier.personne(kPersonnes / 2)));
  ui::RecordingMessages messages;
  for (auto _ : state) {
    messages.answers = {true};
    if (shell::enregistrer_personne(boites, dossier().chemin, nullptr) != shell::SaveOutcome::Ecrit)
      state.SkipWithError("enregistrement en échec");
  }
}
BENCHMARK(BM_EnregistrerRemplacement)->Unit(benchmark::kMillisecond);

// A new person appended each time (the file grows by one line an iteration).
void BM_EnregistrerAjout(benchmark::State& state) {
  ui::MemoryBoxes boites({U"Nouvelle", U"Personne", U"1", U"2", U"2000"});
  ui::RecordingMessages messages;
  static int n = 0;  // the benchmark body runs several times over the same file
  for (auto _ : state) {
    boites.texte.nom = U"Personne" + zelto::from_utf8(std::to_string(n++));
    if (shell::enregistrer_personne(boites, dossier().chemin, nullptr) != shell::SaveOutcome::Ecrit)
      state.SkipWithError("enregistrement en échec");
  }
}
BENCHMARK(BM_EnregistrerAjout)->Unit(benchmark::kMillisecond);

// The items of the list, sorted as the list shows them.
void BM_ElementsListe(benchmark::State& state) {
  const auto lu = people::read_people(dossier().chemin);
  for (auto _ : state) benchmark::DoNotOptimize(shell::list_items(lu.fichier));
}
BENCHMARK(BM_ElementsListe)->Unit(benchmark::kMillisecond);

class HoteVide final : public shell::PeopleHost {
 public:
  void effacer() override {}
  void fill_boxes(const zelto::PersonInput&) override {}
  bool is_open(views::Vue) const override { return false; }
  void unload(views::Vue) override {}
};

// The open dialog's load: file read, list built, sorted and shown.
void BM_ChargerOuvrir(benchmark::State& state) {
  HoteVide hote;
  shell::Ouvrir dialogue(hote, dossier().chemin);
  dialogue.show();
  for (auto _ : state) {
    dialogue.charger();
    QApplication::processEvents();  // the list lays out its items
  }
  if (dialogue.findChild<QListView*>("List1")->model()->rowCount() < kPersonnes)
    state.SkipWithError("liste incomplète");
}
BENCHMARK(BM_ChargerOuvrir)->Unit(benchmark::kMillisecond);

// The words typed one key at a time, then rubbed out: every step is one keystroke.
const char* const kFrappes[] = {"m",       "ma",       "mar",       "mari",     "marie",   "marie ",
                                "marie d", "marie du", "marie dup", "marie du", "marie d", "marie ",
                                "marie",   "mari",     "mar",       "ma",       "m",       ""};

// The search alone, Qt aside: the rows that one keystroke lets through.
void BM_RecherchePersonnes(benchmark::State& state) {
  const auto lu = people::read_people(dossier().chemin);
  const auto elements = shell::list_items(lu.fichier);
  const people::PeopleSearch recherche(lu.fichier, elements.ordre);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(recherche.rows_matching(zelto::from_utf8(kFrappes[i++ % std::size(kFrappes)])));
  }
}
BENCHMARK(BM_RecherchePersonnes)->Unit(benchmark::kMillisecond);

// One keystroke in "Rechercher :" of the loaded dialog: the search, the list's rows
// replaced and laid out again.
void BM_FrappeRechercher(benchmark::State& state) {
  HoteVide hote;
  shell::Ouvrir dialogue(hote, dossier().chemin);
  dialogue.show();
  dialogue.charger();
  QApplication::processEvents();
  auto* recherche = dialogue.findChild<QLineEdit*>("Text1");
  std::size_t i = 0;
  for (auto _ : state) {
    recherche->setText(kFrappes[i++ % std::size(kFrappes)]);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_FrappeRechercher)->Unit(benchmark::kMillisecond);

// The first keystroke after the dialog opens, which also builds what the search looks in.
void BM_PremiereFrappe(benchmark::State& state) {
  HoteVide hote;
  shell::Ouvrir dialogue(hote, dossier().chemin);
  dialogue.show();
  auto* recherche = dialogue.findChild<QLineEdit*>("Text1");
  for (auto _ : state) {
    state.PauseTiming();
    recherche->clear();
    dialogue.charger();
    QApplication::processEvents();
    state.ResumeTiming();
    recherche->setText("m");
    QApplication::processEvents();
  }
}
BENCHMARK(BM_PremiereFrappe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
