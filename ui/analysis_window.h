// What the main window and the print dialog ask of an analysis window (character chart,
// life plan, life trace, year view). The window lives inside the main window's workspace;
// destroying it is its unload, which it reports so that the open flag and the menu tick
// follow.
#pragma once

#include <QWidget>

#include "ui/printing.h"

class QMdiSubWindow;

namespace ui {

class AnalysisWindow : public QWidget {
  Q_OBJECT

 public:
  explicit AnalysisWindow(QWidget* parent = nullptr);
  ~AnalysisWindow() override;

  // Check (where the window has checks), compute from the stored person and fill the labels.
  virtual void calcul() = 0;
  // Clear the labels the window's design lists (the year view calls this `raz`).
  virtual void effacer() = 0;
  // Size and place the window in the workspace, as its load handler does.
  virtual void charger() = 0;
  // Add the window to the running print document (ui/printing.h). Without a dressing of
  // its own a window prints its image as it is on screen.
  virtual Echec imprimer();

  // The workspace frame around the window, once the main window has added it.
  QMdiSubWindow* sous_fenetre() const;
  // Outer size and position in twips: of the workspace frame when there is one.
  void placer(int left, int top, int width, int height);

 signals:
  void dechargee();
};

}  // namespace ui
