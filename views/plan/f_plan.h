// The "Plan de vie" window: nine years side by side. The year headers are the window's
// only memory of which years it shows; the "-" and "+" buttons move them by one year and
// recompute the grid from the stored person.
#pragma once

#include <optional>

#include "core/person.h"
#include "ui/analysis_window.h"
#include "ui/person_boxes.h"

class QLabel;

namespace plan {

class FPlan : public ui::AnalysisWindow {
  Q_OBJECT

 public:
  FPlan(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent = nullptr);

  // Checks the three date boxes, puts today's personal cycle in the headers and fills the grid.
  void calcul() override;
  // Fills the grid for the years the headers show.
  void calcul_annee();
  // The window keeps what it shows until it is computed again.
  void effacer() override {}
  void charger() override;

 private:
  void reculer();  // "-"
  void avancer();  // "+"
  std::optional<int> annee_colonne(int colonne) const;
  void ecrire_annees(int premiere);
  void decaler_lignes(int decalage_twips);

  zelto::StoredPerson& personne_;
  ui::PersonBoxes& boxes_;
};

}  // namespace plan
