// What the main window and the print dialog ask of an analysis window (character chart,
// life plan, life trace, year view). The window lives inside the main window's workspace;
// destroying it is its unload, which it reports so that the open flag and the menu tick
// follow.
//
// A window is described by one control table (ui/controls.h): building, clearing and
// dressing for paper all read it, and its value labels are those of its LabelList.
#pragma once

#include <QWidget>
#include <optional>
#include <span>

#include "core/person.h"
#include "ui/controls.h"
#include "ui/person_boxes.h"
#include "ui/printing.h"

class QMdiSubWindow;

namespace ui {

// Years chosen on the command line: the life plan's first column, the year view's year.
struct YearChoice {
  std::optional<int> first_year;
  std::optional<int> shown_year;
};

class AnalysisWindow : public QWidget {
  Q_OBJECT

 public:
  AnalysisWindow(zelto::StoredPerson& personne, PersonBoxes& boxes, QWidget* parent = nullptr);
  ~AnalysisWindow() override;

  // Check (where the window has checks), compute from the stored person and fill the
  // labels. A failed check has shown its message and moved the focus; it is returned too.
  virtual std::optional<zelto::CheckFailure> calcul() = 0;
  // What the table says `effacer` does (the year view calls this `raz`).
  virtual void effacer();
  // Size and place the window in the workspace, as its load handler does.
  virtual void charger() = 0;
  // Add the window to the running print document (ui/printing.h): its image, dressed for
  // paper as its table says, under the title line `ltitre` when it has one.
  virtual PrintFailure imprimer();
  // Shows the chosen years instead of today's (the life plan and the year view).
  virtual void set_years(const YearChoice&) {}

  // The workspace frame around the window, once the main window has added it.
  QMdiSubWindow* subwindow() const;
  // Outer size and position in twips: of the workspace frame when there is one.
  void place(int left, int top, int width, int height);

  const ValueLabels& value_labels() const { return *labels_; }

 signals:
  void unloaded();

 protected:
  // Builds the controls of the table and finds the value labels of the list (a label the
  // table lacks throws std::logic_error).
  void construire(std::span<const ControlSpec> table, const zelto::LabelList& labels);
  void appliquer(const zelto::Captions& captions) const { labels_->apply(captions); }

  zelto::StoredPerson& personne_;
  PersonBoxes& boxes_;

 private:
  std::span<const ControlSpec> table_;
  std::optional<ValueLabels> labels_;
};

}  // namespace ui
