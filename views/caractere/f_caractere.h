// The "Caractère" window: the character chart of the person typed in the main window.
// Its `calcul` is also where the person is checked and stored for the other windows.
#pragma once

#include "ui/analysis_window.h"

namespace caractere {

class FCaractere : public ui::AnalysisWindow {
  Q_OBJECT

 public:
  FCaractere(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent = nullptr);

  // Checks the five boxes and stores the person; on success computes the chart and writes
  // every value label. A failed check shows its message, puts the focus into the faulty box
  // and leaves the labels as they were.
  std::optional<zelto::CheckFailure> calcul() override;
  void charger() override;
};

}  // namespace caractere
