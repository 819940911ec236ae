// The "Comparaison" window at six people: what the user waits for when a column comes or
// goes, when "Calculer" refreshes the first one, and when "Différences seulement" switches.
// Each step is measured up to the table painted again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QTableView>

#include "shell/f_comparaison.h"
#include "ui/clock.h"
#include "ui/controls.h"

namespace {

zelto::PersonInput saisie(const char32_t* prenom, const char32_t* nom, const char32_t* jour,
                          const char32_t* mois, const char32_t* annee) {
  return {prenom, nom, jour, mois, annee};
}

// A maiden name, a married name, a pen name, a partner and two children.
struct Six {
  ui::FixedClock horloge{{2026, 12, 13}};
  ui::MemoryBoxes boites{saisie(U"Marie", U"Dupont", U"12", U"7", U"1975")};
  shell::FComparaison fenetre{boites, nullptr, {}};

  Six() {
    fenetre.resize(1100, 700);
    fenetre.show();
    // Shown for real (exposed), so that a repaint paints.
    QApplication::processEvents();
    fenetre.rafraichir_premiere();
    for (const zelto::PersonInput& p : {saisie(U"Marie", U"Dupont-Lefèvre", U"12", U"7", U"1975"),
                                        saisie(U"Marie-Hélène", U"d'Aubigné", U"12", U"7", U"1975"),
                                        saisie(U"Jean-Pierre", U"Lefèvre", U"3", U"11", U"1972"),
                                        saisie(U"Zoë", U"Lefèvre", U"29", U"2", U"2004")})
      fenetre.ajouter(p, &fenetre);
    peindre();
  }
  void peindre() { fenetre.tableau()->viewport()->repaint(); }
};

// The sixth column added, then taken away again.
void BM_FenetreAjouterLaSixieme(benchmark::State& state) {
  Six s;
  const zelto::PersonInput eloise = saisie(U"Éloïse", U"Lefèvre", U"1", U"1", U"2008");
  for (auto _ : state) {
    s.fenetre.ajouter(eloise, &s.fenetre);
    s.peindre();
    s.fenetre.retirer(5);
    s.peindre();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_FenetreAjouterLaSixieme)->Unit(benchmark::kMillisecond);

// "Calculer" with six columns: the first one made again from the boxes.
void BM_FenetreCalculerLaPremiere(benchmark::State& state) {
  Six s;
  s.fenetre.ajouter(saisie(U"Éloïse", U"Lefèvre", U"1", U"1", U"2008"), &s.fenetre);
  const zelto::PersonInput deux[] = {saisie(U"Marie", U"Martin", U"12", U"7", U"1975"),
                                     saisie(U"Marie", U"Dupont", U"12", U"7", U"1975")};
  int i = 0;
  for (auto _ : state) {
    s.boites.texte = deux[i];
    i ^= 1;
    s.fenetre.rafraichir_premiere();
    s.peindre();
  }
}
BENCHMARK(BM_FenetreCalculerLaPremiere)->Unit(benchmark::kMillisecond);

// "Différences seulement" ticked and unticked with six columns.
void BM_FenetreDifferencesSeulement(benchmark::State& state) {
  Six s;
  s.fenetre.ajouter(saisie(U"Éloïse", U"Lefèvre", U"1", U"1", U"2008"), &s.fenetre);
  auto* seulement = ui::control<QCheckBox>(&s.fenetre, "Differences");
  for (auto _ : state) {
    seulement->setChecked(!seulement->isChecked());
    s.peindre();
  }
}
BENCHMARK(BM_FenetreDifferencesSeulement)->Unit(benchmark::kMillisecond);

}  // namespace
