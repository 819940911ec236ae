#include "ui/analysis_window.h"

#include <QMdiSubWindow>

#include "ui/twips.h"

namespace ui {

AnalysisWindow::AnalysisWindow(QWidget* parent) : QWidget(parent) {}

AnalysisWindow::~AnalysisWindow() { emit dechargee(); }

Echec AnalysisWindow::imprimer() { return document().imprimer_fenetre(*this); }

QMdiSubWindow* AnalysisWindow::sous_fenetre() const {
  return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void AnalysisWindow::placer(int left, int top, int width, int height) {
  QWidget* cadre = sous_fenetre() ? static_cast<QWidget*>(sous_fenetre()) : this;
  cadre->setGeometry(px_rect(left, top, width, height));
}

}  // namespace ui
