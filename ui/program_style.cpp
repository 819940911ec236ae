/*
 * Draws the two extension arrows of menu and tool bars as chevrons on a 16-unit grid scaled to the
 * requested pixel size, and passes every other standard icon to the proxied style.
 */
#include "ui/program_style.h"

#include <QPainter>
#include <QPainterPath>

#include "ui/drawn_icon.h"

namespace ui {

namespace {

// Two chevrons pointing right (») or down, as the platform's arrows show.
QPixmap chevrons(int pixels, bool vers_le_bas) {
  QPixmap image(pixels, pixels);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(pixels / 16.0, pixels / 16.0);
  // For the downward arrow the grid is turned a quarter turn and shifted 16 units, so it stays
  // inside the same square: the point (4,4) lands at (12,4) and the tip (8,8) stays put.
  if (vers_le_bas) p.translate(16, 0), p.rotate(90);
  QPen trait(QColor(0x40, 0x40, 0x40), 1.6);
  trait.setCapStyle(Qt::RoundCap);
  trait.setJoinStyle(Qt::RoundJoin);
  p.setPen(trait);
  // Each chevron is 4 units wide and 8 tall; starting at x 4 and 9 puts their tips at 8 and 13.
  for (const double x : {4.0, 9.0}) {
    QPainterPath chevron;
    chevron.moveTo(x, 4);
    chevron.lineTo(x + 4, 8);
    chevron.lineTo(x, 12);
    p.drawPath(chevron);
  }
  return image;
}

QPixmap chevrons_a_droite(int pixels) { return chevrons(pixels, false); }
QPixmap chevrons_vers_le_bas(int pixels) { return chevrons(pixels, true); }

}  // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icone, const QStyleOption* option,
                                 const QWidget* widget) const {
  switch (icone) {
    case SP_ToolBarHorizontalExtensionButton: return drawn_icon(&chevrons_a_droite);
    case SP_ToolBarVerticalExtensionButton: return drawn_icon(&chevrons_vers_le_bas);
    default: return QProxyStyle::standardIcon(icone, option, widget);
  }
}

}  // namespace ui
