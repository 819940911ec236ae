#include "ui/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/twips.h"

namespace ui {

QString nom_controle(const char* nom, int index) {
  return index < 0 ? QString::fromUtf8(nom) : QStringLiteral("%1(%2)").arg(QString::fromUtf8(nom)).arg(index);
}

QLabel* label(const QWidget* racine, const char* nom, int index) { return controle<QLabel>(racine, nom, index); }

QColor couleur(zelto::Rgb rgb) { return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QColor couleur_texte_normale() { return QApplication::palette().color(QPalette::ButtonText); }

void fixer_fond(QWidget* w, zelto::Rgb rgb) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, couleur(rgb));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void fixer_encre(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

QColor encre(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
QColor fond(const QWidget* w) { return w->palette().color(QPalette::Window); }

namespace {

QWidget* creer(QWidget* parent, const ControlSpec& s) {
  const QString caption = QString::fromUtf8(s.caption);
  switch (s.sorte) {
    case Sorte::Label: {
      auto* l = new QLabel(caption, parent);
      l->setAlignment(s.alignement);
      l->setWordWrap(s.retour_ligne);
      if (s.bordure) {
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setLineWidth(1);
      }
      return l;
    }
    case Sorte::Cadre: return new QGroupBox(caption, parent);
    case Sorte::Ligne:
      return new LigneWidget(parent, s.left, s.top, s.width, s.height,
                             s.encre ? couleur(*s.encre) : QColor(Qt::black), s.epaisseur);
    case Sorte::Forme:
      return new FormeWidget(parent, s.dessin, s.encre ? couleur(*s.encre) : QColor(Qt::black),
                             s.fond ? std::optional<QColor>(couleur(*s.fond)) : std::nullopt, s.epaisseur);
    case Sorte::Bouton: return new QPushButton(caption, parent);
    case Sorte::Texte: return new QLineEdit(caption, parent);
    case Sorte::Case: return new QCheckBox(caption, parent);
  }
  return nullptr;
}

}  // namespace

void construire(QWidget* fenetre, std::span<const ControlSpec> table) {
  for (const ControlSpec& s : table) {
    QWidget* parent = fenetre;
    if (s.conteneur) {
      parent = fenetre->findChild<QWidget*>(QString::fromUtf8(s.conteneur));
      Q_ASSERT_X(parent, "construire", s.conteneur);
      if (!parent) parent = fenetre;
    }
    QWidget* w = creer(parent, s);
    w->setObjectName(nom_controle(s.nom, s.index));
    w->setFont(police(QString::fromUtf8(s.police.famille), s.police.points, s.police.gras));
    if (s.sorte != Sorte::Ligne) w->setGeometry(px_rect(s.left, s.top, s.width, s.height));
    if (s.fond && s.sorte != Sorte::Forme) fixer_fond(w, *s.fond);
    if (s.encre && s.sorte != Sorte::Ligne && s.sorte != Sorte::Forme) fixer_encre(w, couleur(*s.encre));
    w->setVisible(s.visible);
  }
}

void appliquer(QWidget* racine, const zelto::Captions& captions) {
  for (const auto& [nom, cell] : captions.entries()) {
    if (!cell.written) continue;
    auto* l = racine->findChild<QLabel*>(QString::fromStdString(nom));
    if (!l) continue;
    l->setText(QString::fromStdString(cell.text));
    fixer_encre(l, cell.color ? couleur(*cell.color) : couleur_texte_normale());
    if (cell.back) fixer_fond(l, *cell.back);
    if (cell.width_twips) l->resize(px(*cell.width_twips), l->height());
  }
}

LigneWidget::LigneWidget(QWidget* parent, int x1, int y1, int x2, int y2, QColor couleur, int epaisseur)
    : QWidget(parent), x1_(x1), y1_(y1), x2_(x2), y2_(y2), couleur_(couleur), epaisseur_(epaisseur) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  fixer_points(x1, y1, x2, y2);
}

void LigneWidget::fixer_points(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  const int marge = epaisseur_ + 1;
  setGeometry(std::min(px(x1), px(x2)) - marge, std::min(px(y1), px(y2)) - marge,
              std::abs(px(x2) - px(x1)) + 2 * marge + 1, std::abs(px(y2) - px(y1)) + 2 * marge + 1);
  update();
}

void LigneWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(couleur_, epaisseur_));
  const QPoint origine = pos();
  p.drawLine(px_point(x1_, y1_) - origine, px_point(x2_, y2_) - origine);
}

FormeWidget::FormeWidget(QWidget* parent, Dessin dessin, QColor bord, std::optional<QColor> remplissage,
                         int epaisseur)
    : QWidget(parent), dessin_(dessin), bord_(bord), remplissage_(remplissage), epaisseur_(epaisseur) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FormeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(bord_, epaisseur_));
  p.setBrush(remplissage_ ? QBrush(*remplissage_) : Qt::NoBrush);
  const int m = epaisseur_;
  QRect r = rect().adjusted(m / 2, m / 2, -(m + 1) / 2 - 1 + 1, -(m + 1) / 2 - 1 + 1);
  r.adjust(0, 0, -1, -1);
  if (dessin_ == Dessin::Cercle || dessin_ == Dessin::Carre) {
    const int cote = std::min(r.width(), r.height());
    r = QRect(r.center().x() - cote / 2, r.center().y() - cote / 2, cote, cote);
  }
  switch (dessin_) {
    case Dessin::Rectangle:
    case Dessin::Carre: p.drawRect(r); break;
    case Dessin::Ovale:
    case Dessin::Cercle: p.drawEllipse(r); break;
    case Dessin::RectangleArrondi: p.drawRoundedRect(r, 6, 6); break;
    case Dessin::Triangle: {
      const QPointF sommets[] = {{r.left() + r.width() / 2.0, static_cast<qreal>(r.top())},
                                 QPointF(r.bottomRight()), QPointF(r.bottomLeft())};
      p.drawPolygon(sommets, 3);
      break;
    }
  }
}

}  // namespace ui
