// Windows are built from one table of controls: kind, name (with its index in a control
// array), container, position and size in twips, caption, font and colours, and what the
// window's `effacer` and its paper do to the control. Every control gets the objectName
// that names it in the design, "np(12)" for element 12 of `np`, so that code, tests and
// tools find it again. Clearing and dressing for paper read the same table.
#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/captions.h"
#include "core/colors.h"
#include "core/labels.h"

namespace ui {

enum class Kind {
  Label,     // QLabel
  Frame,     // QGroupBox (title = caption)
  Line,      // left/top = first end point, width/height = second end point (x2, y2)
  Shape,     // drawn by ShapeWidget
  Button,    // QPushButton
  TextBox,   // QLineEdit
  CheckBox,  // QCheckBox
  ComboBox,  // editable drop-down list: QComboBox, its edit text = caption
  TextArea,  // read-only multi-line text: QPlainTextEdit
};

// Triangle: apex at the middle of the top edge, base along the bottom edge.
enum class ShapeKind { Rectangle, Oval, Circle, Square, RoundedRectangle, Triangle };

// What the window's `effacer` does to a control.
enum class Clear {
  No,
  Text,         // empties the caption
  TextAndFore,  // and gives back the table's text colour
  TextAndBack,  // and gives back the table's background
};

// How a control looks on paper.
enum class Paper {
  Same,
  White,   // white background
  Pale,    // the pale value-cell background
  Hidden,  // not printed (buttons)
};

struct Font {
  const char* family = "MS Sans Serif";
  double points = 8.25;
  bool bold = false;
};

struct ControlSpec {
  Kind kind = Kind::Label;
  const char* name = "";
  int index = -1;                   // element of a control array, -1 for a single control
  const char* container = nullptr;  // objectName of the container; nullptr: the window
  int left = 0;
  int top = 0;
  int width = 0;   // x2 for a line
  int height = 0;  // y2 for a line
  const char* caption = "";
  Font font{};
  std::optional<zelto::Rgb> back_color{};  // none: transparent over the container
  std::optional<zelto::Rgb> fore_color{};  // text or line colour; none: the normal text colour
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  bool word_wrap = false;
  bool visible = true;
  ShapeKind shape = ShapeKind::Rectangle;
  int border_width = 1;  // line and shape border width in pixels
  bool border = false;   // single-line border around a label
  Clear clear = Clear::No;
  Paper paper = Paper::Same;
};

// A control table of N rows built by code at compile time (rows repeated along a grid);
// a count other than N fails to compile.
template <std::size_t N>
class TableBuilder {
 public:
  constexpr void add(const ControlSpec& s) {
    if (n_ >= N) throw std::length_error("more controls than the table holds");
    rows_[n_++] = s;
  }
  constexpr std::array<ControlSpec, N> rows() const {
    if (n_ != N) throw std::length_error("fewer controls than the table holds");
    return rows_;
  }

 private:
  std::array<ControlSpec, N> rows_{};
  std::size_t n_ = 0;
};

// "np(12)" or "Frame5".
QString control_name(const char* name, int index);

// Creates the controls of the table in order (a container must come before what it holds).
void build_controls(QWidget* window, std::span<const ControlSpec> table);
// The window's frames as the design draws them: an etched border, the caption on it and
// the window's own colour inside, without the shading of the application style.
void use_classic_frames(QWidget* window);

// The control named `name` (with `index` for an array element) below `root`.
template <typename T = QWidget>
T* control(const QWidget* root, const char* name, int index = -1) {
  return root->findChild<T*>(control_name(name, index));
}
QLabel* label(const QWidget* root, const char* name, int index = -1);

// What `effacer` does, for every control of the table that it names.
void clear_controls(const QWidget* root, std::span<const ControlSpec> table);
// The controls that the table gives a paper look.
std::vector<QWidget*> paper_controls(const QWidget* root, std::span<const ControlSpec> table, Paper paper);

QColor color(zelto::Rgb rgb);
// The normal text colour (the system's button-text colour).
QColor normal_text_color();

void set_back_color(QWidget* w, zelto::Rgb rgb);
void set_fore_color(QWidget* w, const QColor& c);
QColor fore_color(const QWidget* w);
QColor back_color(const QWidget* w);

// The value labels of a window, one per label of its LabelList.
class ValueLabels {
 public:
  // Throws std::logic_error naming the first label of the list that has no QLabel under `root`.
  ValueLabels(const QWidget* root, const zelto::LabelList& list);

  QLabel* operator[](zelto::Label l) const { return labels_.at(static_cast<std::size_t>(l.slot)); }
  const zelto::LabelList& list() const { return *list_; }

  // Applies what a computation shows: for every written cell, the caption, the text colour
  // (the normal one when the cell names none), the background and the width where given.
  // Unwritten cells leave their label as it was. Captions of another window's list throw
  // std::logic_error.
  void apply(const zelto::Captions& captions) const;

 private:
  const zelto::LabelList* list_;
  std::vector<QLabel*> labels_;
};

// A line of the design between two end points given in the container's twips.
class LineWidget : public QWidget {
  Q_OBJECT
 public:
  LineWidget(QWidget* parent, int x1, int y1, int x2, int y2, QColor color, int width);
  void set_points(int x1, int y1, int x2, int y2);
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  QColor color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int x1_, y1_, x2_, y2_;
  QColor color_;
  int width_;
};

// A shape of the design, outline only unless a background is set.
class ShapeWidget : public QWidget {
  Q_OBJECT
 public:
  ShapeWidget(QWidget* parent, ShapeKind shape, QColor border, std::optional<QColor> fill, int width);
  ShapeKind shape() const { return shape_; }
  QColor border() const { return border_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  ShapeKind shape_;
  QColor border_;
  std::optional<QColor> fill_;
  int width_;
};

}  // namespace ui
