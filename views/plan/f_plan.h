// The "Plan de vie" window: nine years side by side. The "-" and "+" buttons move the
// years shown by one and recompute the grid from the stored person.
#pragma once

#include <optional>

#include "ui/analysis_window.h"

namespace plan {

class FPlan : public ui::AnalysisWindow {
  Q_OBJECT

 public:
  FPlan(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent = nullptr);

  // Checks the three date boxes, puts today's personal cycle in the headers and fills the grid.
  std::optional<zelto::CheckFailure> calcul() override;
  // Fills the grid for the years the headers show.
  void calcul_annee();
  // The window keeps what it shows until it is computed again.
  void effacer() override {}
  void charger() override;
  void set_years(const ui::YearChoice& choix) override;

  // The year of the first column; none until the plan has been computed once.
  std::optional<int> premiere_annee() const { return premiere_; }
  void fixer_premiere_annee(int annee);

 protected:
  // The years also follow the wheel and, with the focus in the window, the arrow keys,
  // Page Up/Page Down (nine years) and Home (back to today's columns).
  void wheelEvent(QWheelEvent* evenement) override;
  void keyPressEvent(QKeyEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void reculer();  // "-"
  void avancer();  // "+"
  // Moves the first column by `annees`, within the years the plan can show, and recomputes.
  void decaler(int annees);
  bool touche(int touche);
  void decaler_lignes(int decalage_twips);

  std::optional<int> premiere_;
  int molette_ = 0;  // wheel turns not yet a whole notch
};

}  // namespace plan
