// Stands in for an analysis window that this build does not have yet, so that every
// command of the main window still shows something and says so.
#pragma once

#include <QString>

#include "ui/analysis_window.h"

namespace shell {

class FenetreEnAttente : public ui::AnalysisWindow {
  Q_OBJECT

 public:
  FenetreEnAttente(const QString& nom, const QString& titre, QWidget* parent = nullptr);
  void calcul() override {}
  void effacer() override {}
  void charger() override;
};

}  // namespace shell
