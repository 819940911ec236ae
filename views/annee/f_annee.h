// The "Année" window: the year view of the stored person, one year at a time. "+" and "-"
// step the year shown, and every `calcul` rewrites every value label from the stored birth
// date and that year.
#pragma once

#include "ui/analysis_window.h"

namespace annee {

class FAnnee : public ui::AnalysisWindow {
  Q_OBJECT

 public:
  FAnnee(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent = nullptr);

  std::optional<zelto::CheckFailure> calcul() override;
  void effacer() override { raz(); }
  // Size and place, show the current year, then `raz` and `calcul`.
  void charger() override;
  void raz();
  void set_years(const ui::YearChoice& choix) override;

  // The year shown; the current year until the window is loaded.
  int annee_affichee() const { return annee_; }
  // Shows another year; `calcul` then computes it.
  void fixer_annee(int annee);

  // "+" (Command1) and "-" (Command2).
  void annee_suivante();
  void annee_precedente();

 protected:
  // With the focus in the window, "-" and "+" on the keyboard step the year as the buttons do.
  void keyPressEvent(QKeyEvent* evenement) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  bool touche(const QKeyEvent& touche);

  int annee_;
};

}  // namespace annee
