// What one "OK" of the print dialog costs: a window dressed, drawn on a PDF page and
// undressed; the life trace's report set in pages; the whole document written.
#include <benchmark/benchmark.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "ui/clock.h"
#include "ui/person_boxes.h"
#include "ui/printing.h"
#include "ui/recording_messages.h"
#include "views/annee/f_annee.h"
#include "views/caractere/f_caractere.h"
#include "views/plan/f_plan.h"
#include "views/trace/f_trace.h"

namespace {

// The four analysis windows are shown as sub-windows of one area and loaded from the same boxes.
// The character, plan and trace windows are also calculated. Printing goes to a PDF file in the
// temporary folder.
struct Fenetres {
  Fenetres() {
    boxes.texte = {U"Marie", U"Dupont", U"12", U"7", U"1975"};
    espace.resize(1400, 1000);
    espace.show();
    caractere = ajouter(new caractere::FCaractere(personne, boxes));
    caractere->calcul();
    plan = ajouter(new plan::FPlan(personne, boxes));
    plan->calcul();
    trace = ajouter(new trace::FTrace(personne, boxes));
    trace->calcul();
    annee = ajouter(new annee::FAnnee(personne, boxes));
    // The dossier member is built before this body runs, so its path can be used here.
    ui::set_pdf_file(dossier.filePath("bench.pdf"));
    ui::select_printer(ui::kFichierPdf);
  }
  template <typename W>
  W* ajouter(W* w) {
    // addSubWindow wraps the window in a sub-window, and that is what gets shown. The window loads
    // only after it is in the area.
    espace.addSubWindow(w)->show();
    w->charger();
    return w;
  }

  ui::FixedClock horloge{zelto::Date{2026, 12, 13}};
  ui::RecordingMessages messages;
  QMdiArea espace;
  zelto::StoredPerson personne;
  ui::MemoryBoxes boxes;
  caractere::FCaractere* caractere = nullptr;
  plan::FPlan* plan = nullptr;
  trace::FTrace* trace = nullptr;
  annee::FAnnee* annee = nullptr;
  QTemporaryDir dossier;
};

// This is built on first use, inside a benchmark, so main's QApplication already exists. Every
// benchmark in this file then shares the same windows.
Fenetres& fenetres() {
  static Fenetres f;
  return f;
}

// A true result from imprimer or from finish_document counts as a failure. Each iteration prints
// one window and finishes the document, so one whole single-window document is timed per
// iteration.
void imprimer(benchmark::State& state, ui::AnalysisWindow* (*choisir)(Fenetres&)) {
  ui::AnalysisWindow* w = choisir(fenetres());
  for (auto _ : state) {
    if (w->imprimer() || ui::finish_document()) state.SkipWithError("printing failed");
  }
}

void BM_Caractere(benchmark::State& s) {
  imprimer(s, [](Fenetres& f) -> ui::AnalysisWindow* { return f.caractere; });
}
void BM_PlanDeVie(benchmark::State& s) {
  imprimer(s, [](Fenetres& f) -> ui::AnalysisWindow* { return f.plan; });
}
void BM_Annee(benchmark::State& s) {
  imprimer(s, [](Fenetres& f) -> ui::AnalysisWindow* { return f.annee; });
}
void BM_TraceDeVie(benchmark::State& s) {
  imprimer(s, [](Fenetres& f) -> ui::AnalysisWindow* { return f.trace; });
}

// The four windows go into one document, and it is finished once per iteration, not once per
// window.
void BM_QuatreFenetresUnDocument(benchmark::State& state) {
  Fenetres& f = fenetres();
  for (auto _ : state) {
    for (ui::AnalysisWindow* w :
         {static_cast<ui::AnalysisWindow*>(f.caractere), static_cast<ui::AnalysisWindow*>(f.plan),
          static_cast<ui::AnalysisWindow*>(f.annee), static_cast<ui::AnalysisWindow*>(f.trace)})
      if (w->imprimer()) state.SkipWithError("printing failed");
    if (ui::finish_document()) state.SkipWithError("printing failed");
  }
}

// Each benchmark is reported in milliseconds.
BENCHMARK(BM_Caractere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanDeVie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Annee)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TraceDeVie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuatreFenetresUnDocument)->Unit(benchmark::kMillisecond);

}  // namespace
