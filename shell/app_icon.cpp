#include "shell/app_icon.h"

#include <QPainter>
#include <QPixmap>

#include "ui/drawn_icon.h"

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

}  // namespace

QPixmap icone_dessinee(int pixels) { return dessiner(pixels); }

QIcon program_icon() { return ui::drawn_icon(&dessiner); }

}  // namespace shell
