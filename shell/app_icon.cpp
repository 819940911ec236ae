#include "shell/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace shell {

namespace {

// The 64 x 64 drawing of zelto.svg at any size.
QPixmap dessiner(int taille) {
  QPixmap image(taille, taille);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(taille / 64.0, taille / 64.0);

  p.setPen(QPen(QColor(0x80, 0x60, 0x00), 2));
  p.setBrush(QColor(0xFF, 0xFF, 0x80));
  p.drawRoundedRect(QRectF(3, 3, 58, 58), 8, 8);

  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.setBrush(QColor(0xFF, 0xFF, 0xC0));
  p.drawRect(QRectF(9, 9, 46, 12));
  QFont f("Liberation Sans");
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(0xC0, 0x00, 0x00));
  p.drawText(QRectF(9, 9, 46, 12), Qt::AlignCenter, "11/2");

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
  const QPointF zigzag[] = {{9, 33}, {14, 27}, {19, 33}, {24, 27}, {29, 33}, {34, 27}};
  p.drawPolyline(zigzag, 6);
  p.setPen(QPen(Qt::black, 1.5));
  p.drawEllipse(QPointF(47, 30), 6, 6);

  QPen rouge(QColor(0x80, 0x00, 0x00), 3);
  rouge.setJoinStyle(Qt::RoundJoin);
  p.setPen(rouge);
  const QPointF triangle[] = {{14, 55}, {32, 38}, {50, 55}};
  p.drawPolygon(triangle, 3);
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(28, 46, 8, 7));
  return image;
}

// Drawn at the size asked in device pixels: at a scale factor of 1.5 the title bar's icon is
// drawn 24 pixels wide rather than the 16-pixel one enlarged.
class VectorIconEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal echelle = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size() * echelle, mode, state, echelle));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  // `size` is in device pixels already.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
    QPixmap image = dessiner(std::min(size.width(), size.height()));
    image.setDevicePixelRatio(scale);
    return image;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int cote = std::min(size.width(), size.height());
    return {cote, cote};
  }
  QIconEngine* clone() const override { return new VectorIconEngine; }
  QString key() const override { return QStringLiteral("zelto"); }
};

}  // namespace

QPixmap icone_dessinee(int pixels) { return dessiner(pixels); }

QIcon program_icon() { return QIcon(new VectorIconEngine); }

}  // namespace shell
