// The "Tracé de vie" window: the inclusion grid, the life path with its periods, apogees
// and challenges, the name numbers with their spreads, the four-term sum, and the report
// of ages 0 to 80 in the text control "tra".
#pragma once

#include <QString>

#include "ui/analysis_window.h"

class QPlainTextEdit;

namespace trace {

class FTrace : public ui::AnalysisWindow {
  Q_OBJECT

 public:
  FTrace(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent = nullptr);

  std::optional<zelto::CheckFailure> calcul() override;
  void charger() override;
  // The title line "Prénom Nom : Tracé de vie" and the report, as text pages in the
  // report's own font and tab stops. The report on screen is not touched.
  ui::PrintFailure imprimer() override;

  // The report exactly as written, CR LF line ends included (the control itself holds
  // paragraphs); replacing it keeps the fixed-pitch font and the tab stops.
  QString texte_rapport() const;
  void remplacer_rapport(const QString& texte);

  QPlainTextEdit* zone_rapport() const { return tra_; }
  // The report's column header, drawn over its top line once that line has scrolled away.
  QWidget* entete_rapport() const { return entete_; }

 private:
  QPlainTextEdit* tra_ = nullptr;
  QWidget* entete_ = nullptr;
};

}  // namespace trace
