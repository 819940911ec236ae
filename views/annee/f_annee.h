// The "Année" window: the year view of the stored person, one year at a time. The year
// shown lives in the caption of `an` (the next year in `Label4`); "+" and "-" step it,
// and every `calcul` rewrites every value label from the stored birth date and that year.
#pragma once

#include "core/person.h"
#include "ui/analysis_window.h"

namespace annee {

class FAnnee : public ui::AnalysisWindow {
  Q_OBJECT

 public:
  explicit FAnnee(const zelto::StoredPerson& personne, QWidget* parent = nullptr);

  void calcul() override;
  void effacer() override;
  // Size and place, show the current year, then `raz` and `calcul`.
  void charger() override;
  void raz();

  // The year that `an` shows; the current year while the window is not loaded.
  int annee_affichee() const;

  // "+" (Command1) and "-" (Command2).
  void annee_suivante();
  void annee_precedente();

 private:
  void montrer_annee(int annee);

  const zelto::StoredPerson& personne_;
};

}  // namespace annee
