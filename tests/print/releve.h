// What dressing a window for paper and printing it must give back, control by control.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QWidget>
#include <ostream>
#include <vector>

#include "ui/controls.h"

namespace test_impression {

struct Releve {
  QString nom;
  QRect geometrie;
  bool cache;
  QColor fond;
  bool rempli;
  QColor encre;
  QString texte;
  QList<int> points;  // a line's end points, in twips
  QFont police;

  bool operator==(const Releve&) const = default;
};

// The window, its frame in the workspace when it has one, and every control in it.
inline std::vector<Releve> relever(QWidget& fenetre) {
  std::vector<Releve> r;
  QList<QWidget*> tous = fenetre.findChildren<QWidget*>();
  tous.prepend(&fenetre);
  if (fenetre.parentWidget()) tous.prepend(fenetre.parentWidget());
  for (QWidget* w : tous) {
    Releve x{w->objectName(),
             w->geometry(),
             w->isHidden(),
             ui::back_color(w),
             w->autoFillBackground(),
             ui::fore_color(w),
             {},
             {},
             w->font()};
    if (auto* l = qobject_cast<QLabel*>(w)) x.texte = l->text();
    if (auto* l = qobject_cast<ui::LineWidget*>(w)) x.points = {l->x1(), l->y1(), l->x2(), l->y2()};
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) x.texte = t->toPlainText();
    r.push_back(x);
  }
  return r;
}

inline void PrintTo(const Releve& r, std::ostream* os) {
  *os << r.nom.toStdString() << " " << r.geometrie.x() << "," << r.geometrie.y() << " " << r.geometrie.width()
      << "x" << r.geometrie.height() << (r.cache ? " hidden " : " ") << r.fond.name().toStdString() << " "
      << r.texte.left(20).toStdString();
}

}  // namespace test_impression
