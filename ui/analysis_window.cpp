/*
 * Shared behaviour of the analysis windows: building from a control table, clearing, printing
 * dressed for paper, and placing in the workspace. construire must run before effacer, imprimer or
 * value_labels, because those read the kept table and labels.
 */
#include "ui/analysis_window.h"

#include <QMdiSubWindow>

#include "ui/accessibility.h"
#include "ui/paper_dressing.h"
#include "ui/twips.h"

namespace ui {

AnalysisWindow::AnalysisWindow(zelto::StoredPerson& personne, PersonBoxes& boxes, QWidget* parent)
    : QWidget(parent), personne_(personne), boxes_(boxes) {
  // Marked before any building, so that the accessibility factory recognises this window and its
  // workspace frame.
  read_as_analysis_window(this);
}

AnalysisWindow::~AnalysisWindow() { emit unloaded(); }

void AnalysisWindow::construire(std::span<const ControlSpec> table, const zelto::LabelList& labels) {
  // Only a view is kept: the table must outlive the window.
  table_ = table;
  build_controls(this, table);
  // Made after build_controls, because ValueLabels finds each label by name and throws when one is
  // missing.
  labels_.emplace(this, labels);
  setAccessibleName(windowTitle());
  // A screen reader reads each value with the caption the table puts beside or above it.
  const std::vector<QString> legendes = value_captions(table, labels);
  for (int slot = 0; slot < labels.size(); ++slot)
    set_value_caption((*labels_)[{slot}], legendes[static_cast<std::size_t>(slot)]);
}

void AnalysisWindow::effacer() { clear_controls(this, table_); }

PrintFailure AnalysisWindow::imprimer() {
  QLabel* titre = label(this, "ltitre");
  // With no title label the window is printed as it is, undressed.
  if (!titre) return document().print_window(*this);
  PaperLook look;
  look.title = titre;
  look.title_text = paper_title(windowTitle(), personne_.record);
  look.white = paper_controls(this, table_, Paper::White);
  // The window itself is put first, so that its background is whitened too.
  look.white.insert(look.white.begin(), this);
  look.pale = paper_controls(this, table_, Paper::Pale);
  look.hidden = paper_controls(this, table_, Paper::Hidden);
  return print_dressed(*this, look);
}

QMdiSubWindow* AnalysisWindow::subwindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void AnalysisWindow::place(int left, int top, int width, int height) {
  // Inside the workspace it is the frame that is moved and sized; otherwise the window itself.
  QWidget* cadre = subwindow() ? static_cast<QWidget*>(subwindow()) : this;
  cadre->setGeometry(px_rect(left, top, width, height));
}

}  // namespace ui
