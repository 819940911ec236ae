// The "Caractère" window: the character chart of the person typed in the main window.
// Its `calcul` is also where the person is checked and stored for the other windows.
#pragma once

#include "core/person.h"
#include "ui/analysis_window.h"
#include "ui/person_boxes.h"

namespace caractere {

class FCaractere : public ui::AnalysisWindow {
  Q_OBJECT

 public:
  FCaractere(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent = nullptr);

  // Checks the five boxes and stores the person; on success computes the chart and writes
  // every value label. A failed check shows its message, puts the focus into the faulty box
  // and leaves the labels as they were.
  void calcul() override;
  // Empties the value labels that the chart rewrites on every run; the few it may leave
  // unwritten then stay empty.
  void effacer() override;
  void charger() override;

 private:
  zelto::StoredPerson& personne_;
  ui::PersonBoxes& boxes_;
};

}  // namespace caractere
