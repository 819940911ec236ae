// What a screen reader reads in the program's windows, through Qt's accessibility interfaces
// (the AT-SPI bridge reads these): a value label read with the caption beside or above it,
// the life plan's and the year view's grids read as tables whose cells are named by their row
// and column, and the separate windows read as windows under their names.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

#include "core/labels.h"
#include "ui/controls.h"

class QLabel;
class QWidget;

namespace ui {

// Installs the interfaces below; once per program, before a screen reader asks.
void install_accessibility();

// A widget read as a window under `name` (a definitions window is a plain widget).
void read_as_window(QWidget* w, const QString& name);

// An analysis window: its frame's buttons and its grids are read as such.
void read_as_analysis_window(QWidget* w);

// The caption read before a value label's text: "Nombre d'équilibre : 8".
void set_value_caption(QLabel* l, const QString& caption);
QString value_caption(const QLabel* l);
// What a screen reader reads for a value label: "caption : value", or the value alone.
QString spoken_value(const QLabel* l);

// The caption of each value label of a window, found in its control table: the caption
// label on its left in the same row, else the one right above it, else the title of the
// frame that holds it. One per label of `list`, empty where there is none.
std::vector<QString> value_captions(std::span<const ControlSpec> table, const zelto::LabelList& list);

// Value labels of a window read as one table. Rows are named once, columns by a function
// read each time (the life plan's columns are the years it shows).
class AccessibleGrid : public QObject {
  Q_OBJECT

 public:
  struct Cell {
    QLabel* label;
    int row;
    int column;
    int column_span = 1;
  };

  AccessibleGrid(QWidget* window, QString name, QStringList rows, int columns,
                 std::function<QString(int column, int span)> column_name);

  void add(const Cell& cell);
  QWidget* window() const { return window_; }
  const QString& name() const { return name_; }
  int row_count() const { return static_cast<int>(rows_.size()); }
  int column_count() const { return columns_; }
  QString row_name(int row) const { return rows_.value(row); }
  QString column_name(int column, int span = 1) const { return column_name_(column, span); }
  const std::vector<Cell>& cells() const { return cells_; }
  // The index in `cells` of the cell covering (row, column), -1 for none.
  int cell_at(int row, int column) const;
  // "Année personnelle, 2027 : 3".
  QString spoken(const Cell& cell) const;
  // The grid whose cell a label is, and that cell's index.
  static AccessibleGrid* of(const QObject* label, int* index = nullptr);

 private:
  QPointer<QWidget> window_;
  QString name_;
  QStringList rows_;
  int columns_;
  std::function<QString(int, int)> column_name_;
  std::vector<Cell> cells_;
};

}  // namespace ui
