/*
 * Builds a window's widgets from its ControlSpec table and names each by control_name, so that
 * clearing, paper lists and value labels can find them again by name. Building applies fonts, twip
 * geometry, colours and visibility in table order. Alongside are colour helpers, a classic style
 * for frames and the report's scroll bars, ValueLabels binding a LabelList's slots to their
 * labels, and line and shape widgets painted on whole device pixels.
 */
#include "ui/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ui/fonts.h"
#include "ui/twips.h"

namespace ui {

// ("lval", 3) gives "lval(3)", while a negative index gives the bare name.
QString control_name(const char* name, int index) {
  return index < 0 ? QString::fromUtf8(name)
                   : QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

namespace {

// The classic style the frames and the report's scroll bars are drawn in: made once, owned
// by the application.
QStyle* classic_style() {
  // A QPointer, so the style is made again if the application that owned it is gone. create may
  // return null, and every caller checks for that.
  static QPointer<QStyle> style;
  if (!style) {
    style = QStyleFactory::create(QStringLiteral("Windows"));
    if (style) style->setParent(QCoreApplication::instance());
  }
  return style;
}

}  // namespace

void use_classic_frames(QWidget* window) {
  // Only group boxes take the classic style; the other controls keep the application's style.
  if (QStyle* cadres = classic_style())
    for (QGroupBox* g : window->findChildren<QGroupBox*>()) g->setStyle(cadres);
}

QLabel* label(const QWidget* root, const char* name, int index) { return control<QLabel>(root, name, index); }

// The value is unpacked as 0xRRGGBB: 0x112233 gives red 0x11, green 0x22, blue 0x33.
QColor color(zelto::Rgb rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QColor normal_text_color() { return QApplication::palette().color(QPalette::ButtonText); }

void set_back_color(QWidget* w, zelto::Rgb rgb) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color(rgb));
  w->setPalette(p);
  // Without auto-fill the widget does not paint its Window colour.
  w->setAutoFillBackground(true);
}

// Three roles are set, so labels, edits and buttons all take the colour.
void set_fore_color(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

QColor fore_color(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor back_color(const QWidget* w) { return w->palette().color(QPalette::Window); }

namespace {

QWidget* make(QWidget* parent, const ControlSpec& s) {
  const QString caption = QString::fromUtf8(s.caption);
  switch (s.kind) {
    case Kind::Label: {
      auto* l = new QLabel(caption, parent);
      l->setAlignment(s.alignment);
      l->setWordWrap(s.word_wrap);
      if (s.border) {
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setLineWidth(1);
      }
      return l;
    }
    case Kind::Frame: return new QGroupBox(caption, parent);
    // The spec's left, top, width and height are handed over as the two endpoints of the line.
    case Kind::Line:
      return new LineWidget(parent, s.left, s.top, s.width, s.height,
                            s.fore_color ? color(*s.fore_color) : QColor(Qt::black), s.border_width);
    case Kind::Shape:
      return new ShapeWidget(parent, s.shape, s.fore_color ? color(*s.fore_color) : QColor(Qt::black),
                             s.back_color ? std::optional<QColor>(color(*s.back_color)) : std::nullopt,
                             s.border_width);
    case Kind::Button: return new QPushButton(caption, parent);
    case Kind::TextBox: return new QLineEdit(caption, parent);
    case Kind::CheckBox: return new QCheckBox(caption, parent);
    case Kind::ComboBox: {
      auto* c = new QComboBox(parent);
      // Editable, so the caption shows as its text; NoInsert keeps typed text out of the item
      // list.
      c->setEditable(true);
      c->setInsertPolicy(QComboBox::NoInsert);
      c->setEditText(caption);
      return c;
    }
    case Kind::TextArea: {
      auto* t = new QPlainTextEdit(caption, parent);
      t->setReadOnly(true);
      t->setLineWrapMode(QPlainTextEdit::NoWrap);
      t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      // The application style draws the thumb nearly as light as its track (#F7F7F7 on
      // #E6E6E6); the classic style draws a raised thumb on a dotted track, which shows
      // where the long report has been scrolled to.
      if (QStyle* classique = classic_style()) {
        for (QScrollBar* barre : {t->verticalScrollBar(), t->horizontalScrollBar()}) {
          barre->setStyle(classique);
          QPalette p = barre->palette();
          // The classic style paints the scroll-bar thumb with the Button role.
          p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));  // the classic button face
          barre->setPalette(p);
        }
      }
      return t;
    }
  }
  return nullptr;
}

QWidget* find_control(const QWidget* root, const ControlSpec& s) {
  QWidget* w = control(root, s.name, s.index);
  // A control the table names but the window lacks is a logic error, and the message carries its
  // full name.
  if (!w) throw std::logic_error("no control " + control_name(s.name, s.index).toStdString());
  return w;
}

}  // namespace

void build_controls(QWidget* window, std::span<const ControlSpec> table) {
  for (const ControlSpec& s : table) {
    QWidget* parent = window;
    if (s.container) {
      // findChild searches the whole tree, so a container must appear earlier in the table than
      // the controls inside it.
      parent = window->findChild<QWidget*>(QString::fromUtf8(s.container));
      if (!parent) throw std::logic_error(std::string("no container ") + s.container + " before " + s.name);
    }
    QWidget* w = make(parent, s);
    w->setObjectName(control_name(s.name, s.index));
    w->setFont(make_font(QString::fromUtf8(s.font.family), s.font.points, s.font.bold));
    // A line places itself from its endpoints in its constructor.
    if (s.kind != Kind::Line) w->setGeometry(px_rect(s.left, s.top, s.width, s.height));
    // Shapes and lines take their colours through their constructors, so the palette is left alone
    // for them.
    if (s.back_color && s.kind != Kind::Shape) set_back_color(w, *s.back_color);
    if (s.fore_color && s.kind != Kind::Line && s.kind != Kind::Shape)
      set_fore_color(w, color(*s.fore_color));
    w->setVisible(s.visible);
  }
}

void clear_controls(const QWidget* root, std::span<const ControlSpec> table) {
  for (const ControlSpec& s : table) {
    // Clear::No controls are skipped. Of the rest, only labels and text areas lose their text;
    // other kinds are only recoloured.
    if (s.clear == Clear::No) continue;
    QWidget* w = find_control(root, s);
    if (auto* l = qobject_cast<QLabel*>(w))
      l->clear();
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
      t->clear();
    if (s.clear == Clear::TextAndFore)
      set_fore_color(w, s.fore_color ? color(*s.fore_color) : normal_text_color());
    // The background is reset only when the spec gives one.
    if (s.clear == Clear::TextAndBack && s.back_color) set_back_color(w, *s.back_color);
  }
}

std::vector<QWidget*> paper_controls(const QWidget* root, std::span<const ControlSpec> table, Paper paper) {
  std::vector<QWidget*> controls;
  for (const ControlSpec& s : table)
    if (s.paper == paper) controls.push_back(find_control(root, s));
  return controls;
}

ValueLabels::ValueLabels(const QWidget* root, const zelto::LabelList& list) : list_(&list) {
  // Labels are stored in slot order, so apply can index them by slot. The list's address is kept
  // for the check in apply.
  labels_.reserve(static_cast<std::size_t>(list.size()));
  for (int slot = 0; slot < list.size(); ++slot) {
    const std::string& name = list.name({slot});
    auto* l = root->findChild<QLabel*>(QString::fromStdString(name));
    if (!l) throw std::logic_error(std::string(list.window()) + " has no label " + name);
    labels_.push_back(l);
  }
}

void ValueLabels::apply(const zelto::Captions& captions) const {
  // The check is on the identity of the list object, not on its window name.
  if (&captions.labels() != list_)
    throw std::logic_error(std::string(list_->window()) + " cannot show the labels of " +
                           std::string(captions.labels().window()));
  for (int slot = 0; slot < captions.size(); ++slot) {
    const zelto::Cell& cell = captions[{slot}];
    // Cells the computation did not write keep the label's current look.
    if (!cell.written) continue;
    QLabel* l = labels_[static_cast<std::size_t>(slot)];
    l->setText(QString::fromStdString(cell.text));
    // A cell without a colour resets the label to normal text, so a colour from an earlier
    // computation does not linger.
    set_fore_color(l, cell.color ? color(*cell.color) : normal_text_color());
    if (cell.back) set_back_color(l, *cell.back);
    // Only the width changes; the height stays.
    if (cell.width_twips) l->resize(px(*cell.width_twips), l->height());
  }
}

LineWidget::LineWidget(QWidget* parent, int x1, int y1, int x2, int y2, QColor color, int width)
    : QWidget(parent), x1_(x1), y1_(y1), x2_(x2), y2_(y2), color_(color), width_(width) {
  // Transparent to the mouse, so the controls under the line still get clicks.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  set_points(x1, y1, x2, y2);
}

void LineWidget::set_points(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // The bounding box of the ends grows by width + 1 on each side. For width 1 and ends (10,20) to
  // (110,20) in pixels, the geometry is x 8, y 18, width 105, height 5.
  const int marge = width_ + 1;
  setGeometry(std::min(px(x1), px(x2)) - marge, std::min(px(y1), px(y2)) - marge,
              std::abs(px(x2) - px(x1)) + 2 * marge + 1, std::abs(px(y2) - px(y1)) + 2 * marge + 1);
  update();
}

namespace {

// Lines and outlines are laid on whole device pixels: at a scale factor of 1.5 a line one
// pixel wide placed in the widget's own coordinates would straddle two device pixels and
// come out blurred and half its colour. `to_device` maps the widget's coordinates to the
// device; the painter then draws in device pixels.
struct DeviceSpace {
  QTransform to_device;
  qreal scale;
  QPointF map(QPointF p) const { return to_device.map(p); }
  // The device pixels of a rectangle of the widget, rounded to whole pixels.
  QRect cells(const QRectF& r) const {
    const QRectF d = to_device.mapRect(r);
    return QRect(QPoint(qRound(d.left()), qRound(d.top())),
                 QPoint(qRound(d.right()) - 1, qRound(d.bottom()) - 1));
  }
  // A width of the design in device pixels: at least one.
  int width(int logical) const { return std::max(1, static_cast<int>(logical * scale)); }
};

DeviceSpace enter_device_space(QPainter& p) {
  const QTransform d = p.deviceTransform();
  // Folding the inverse of the device transform into the world transform makes later drawing
  // coordinates device pixels. The scale is the length of the transform's first row.
  p.setWorldTransform(d.inverted() * p.worldTransform());
  return {d, std::hypot(d.m11(), d.m12())};
}

// The outline of `r`, `w` pixels wide, inside it.
void fill_outline(QPainter& p, const QRect& r, int w, const QColor& c) {
  // Four bands inside r. They overlap at the corners, which only paints those pixels twice.
  p.fillRect(QRect(r.left(), r.top(), r.width(), w), c);
  p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), c);
  p.fillRect(QRect(r.left(), r.top(), w, r.height()), c);
  p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), c);
}

}  // namespace

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPoint origine = pos();
  // The ends are made relative to the widget, whose position includes the margin.
  const QPoint a = px_point(x1_, y1_) - origine;
  const QPoint b = px_point(x2_, y2_) - origine;
  const DeviceSpace d = enter_device_space(p);
  const int w = d.width(width_);
  // Horizontal and vertical lines are filled as whole-pixel rectangles. Other lines are drawn
  // antialiased.
  if (a.x() == b.x() || a.y() == b.y()) {
    // The logical pixels the line covers, `width_` across, then whole device pixels.
    const int travers = (width_ - 1) / 2;
    const QRectF cellules =
        a.y() == b.y() ? QRectF(std::min(a.x(), b.x()), a.y() - travers, std::abs(b.x() - a.x()) + 1, 1)
                       : QRectF(a.x() - travers, std::min(a.y(), b.y()), 1, std::abs(b.y() - a.y()) + 1);
    QRect r = d.cells(cellules);
    if (a.y() == b.y())
      r.setHeight(w);
    else
      r.setWidth(w);
    p.fillRect(r, color_);
    return;
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(color_, w, Qt::SolidLine, Qt::FlatCap));
  // The half-pixel offset puts the pen on the centre of each logical pixel.
  const QPointF centre(0.5, 0.5);
  p.drawLine(d.map(a + centre), d.map(b + centre));
}

ShapeWidget::ShapeWidget(QWidget* parent, ShapeKind shape, QColor border, std::optional<QColor> fill,
                         int width)
    : QWidget(parent), shape_(shape), border_(border), fill_(fill), width_(width) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const DeviceSpace d = enter_device_space(p);
  const int w = d.width(width_);
  // The whole device pixels inside the widget: the outline lies within them, so no edge
  // of a curve is clipped at a fractional scale.
  const QRectF exterieur = d.to_device.mapRect(QRectF(rect()));
  // Edges are rounded inward with ceil and floor, so the outline never falls on a partly covered
  // device pixel.
  QRect r(QPoint(static_cast<int>(std::ceil(exterieur.left())), static_cast<int>(std::ceil(exterieur.top()))),
          QPoint(static_cast<int>(std::floor(exterieur.right())) - 1,
                 static_cast<int>(std::floor(exterieur.bottom())) - 1));
  if (shape_ == ShapeKind::Circle || shape_ == ShapeKind::Square) {
    const int cote = std::min(r.width(), r.height());
    // A 30 by 20 area gives a 20 by 20 square placed 5 pixels in from the left.
    r = QRect(r.left() + (r.width() - cote) / 2, r.top() + (r.height() - cote) / 2, cote, cote);
  }
  // Rectangles and squares are filled and outlined without antialiasing, so their edges stay
  // sharp.
  if (shape_ == ShapeKind::Rectangle || shape_ == ShapeKind::Square) {
    if (fill_) p.fillRect(r, *fill_);
    fill_outline(p, r, w, border_);
    return;
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(border_, w, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(fill_ ? QBrush(*fill_) : Qt::NoBrush);
  // The pen straddles its path: the path runs half a pen inside the pixels.
  const QRectF chemin = QRectF(r).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
  switch (shape_) {
    case ShapeKind::Oval:
    case ShapeKind::Circle: p.drawEllipse(chemin); break;
    // The corner radius is 6 logical pixels, scaled to the device.
    case ShapeKind::RoundedRectangle: p.drawRoundedRect(chemin, 6 * d.scale, 6 * d.scale); break;
    case ShapeKind::Triangle: {
      // The apex sits at the top centre, and the base lies along the bottom.
      const QPointF sommets[] = {
          {chemin.center().x(), chemin.top()}, chemin.bottomRight(), chemin.bottomLeft()};
      p.drawPolygon(sommets, 3);
      break;
    }
    case ShapeKind::Rectangle:
    case ShapeKind::Square: break;
  }
}

}  // namespace ui
