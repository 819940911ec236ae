/*
 * One table of shapes on a 64-unit grid, kDessin, is both painted with QPainter at any pixel size
 * and written out as SVG text, in the same order, so the two outputs match. Each Trait reads its
 * point array according to its Forme: two points are a rectangle's corner and size, one point is a
 * circle's centre, and more points are a path. dessiner scales the painter so that grid units
 * become pixels, while icone_svg writes grid units directly under a 64×64 viewBox.
 */
#include "shell/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <span>

#include "ui/drawn_icon.h"

namespace shell {

namespace {

enum class Forme { RectangleArrondi, Rectangle, Texte, Ligne, Cercle, Polygone };

struct Point {
  double x, y;
};

// One shape of the drawing. Colours are 0xRRGGBB; a negative fill leaves the inside empty.
struct Trait {
  Forme forme;
  std::span<const Point> points;  // corners of a rectangle (top-left, size), centre and radius, or the path
  double rayon;                   // corner radius, or the circle's radius
  // Outline colour; Texte also uses it as the colour of the letters.
  long contour;
  // Pen width in grid units, scaled together with the drawing.
  double epaisseur;
  long fond;
  const char* texte = nullptr;  // Texte: drawn centred in the rectangle, bold, 10 units high
  bool joint_rond = false;      // rounded corners where the outline turns
};

// Corner then size: the frame spans 3 to 61 on both axes.
constexpr Point kCadre[] = {{3, 3}, {58, 58}};
constexpr Point kBandeau[] = {{9, 9}, {46, 12}};
constexpr Point kZigzag[] = {{9, 33}, {14, 27}, {19, 33}, {24, 27}, {29, 33}, {34, 27}};
constexpr Point kRond[] = {{47, 30}};
constexpr Point kTriangle[] = {{14, 55}, {32, 38}, {50, 55}};
constexpr Point kCase[] = {{28, 46}, {8, 7}};

// A master number over the card, a life line, a cycle and the life triangle.
constexpr Trait kDessin[] = {
    {Forme::RectangleArrondi, kCadre, 8, 0x806000, 2, 0xFFFF80},
    {Forme::Rectangle, kBandeau, 0, 0x404040, 1, 0xFFFFC0},
    {Forme::Texte, kBandeau, 0, 0xC00000, 0, -1, "11/2"},
    {Forme::Ligne, kZigzag, 0, 0x008000, 2, -1},
    {Forme::Cercle, kRond, 6, 0x000000, 1.5, -1},
    {Forme::Polygone, kTriangle, 0, 0x800000, 3, -1, nullptr, true},
    {Forme::Rectangle, kCase, 0, 0x404040, 1, 0xFFFFFF},
};

// Used by both outputs; the SVG adds Arial and sans-serif as fallbacks.
constexpr const char* kPolice = "Liberation Sans";

// QColor::fromRgb ignores the alpha byte, so these 0xRRGGBB values come out opaque.
QColor couleur(long rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Scaling by taille/64 maps the grid onto the pixmap. At 32 pixels the factor is 0.5, so the
// frame's corner lands at (1.5, 1.5) and a 2-unit pen draws 1 pixel wide.
QPixmap dessiner(int taille) {
  QPixmap image(taille, taille);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(taille / 64.0, taille / 64.0);
  for (const Trait& t : kDessin) {
    QPen stylo(couleur(t.contour), t.epaisseur);
    if (t.joint_rond) stylo.setJoinStyle(Qt::RoundJoin);
    p.setPen(stylo);
    // A negative fill gives no brush, leaving shapes hollow.
    p.setBrush(t.fond < 0 ? QBrush(Qt::NoBrush) : QBrush(couleur(t.fond)));
    std::vector<QPointF> points;
    for (const Point& pt : t.points) points.emplace_back(pt.x, pt.y);
    // Only two-point arrays are rectangles; for the other shapes this empty rectangle goes unused.
    const QRectF rectangle =
        points.size() == 2 ? QRectF(points[0], QSizeF(points[1].x(), points[1].y())) : QRectF();
    switch (t.forme) {
      case Forme::RectangleArrondi: p.drawRoundedRect(rectangle, t.rayon, t.rayon); break;
      case Forme::Rectangle: p.drawRect(rectangle); break;
      case Forme::Texte: {
        QFont f(kPolice);
        // Ten grid units high, scaled with everything else.
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.drawText(rectangle, Qt::AlignCenter, t.texte);
        break;
      }
      case Forme::Ligne: p.drawPolyline(points.data(), static_cast<int>(points.size())); break;
      case Forme::Cercle: p.drawEllipse(points[0], t.rayon, t.rayon); break;
      // Unlike drawPolyline for Ligne, this closes the path back to its first point.
      case Forme::Polygone: p.drawPolygon(points.data(), static_cast<int>(points.size())); break;
    }
  }
  return image;
}

// A negative colour gives "none". Otherwise the low 24 bits are written as six hex digits, so
// 0x806000 gives "#806000".
std::string svg_couleur(long rgb) {
  if (rgb < 0) return "none";
  char texte[24];
  std::snprintf(texte, sizeof texte, "#%06lx", rgb & 0xFFFFFF);
  return texte;
}

// %g drops trailing zeros, so 58 gives "58" and 1.5 gives "1.5".
std::string nombre(double v) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%g", v);
  return texte;
}

}  // namespace

QPixmap icone_dessinee(int pixels) { return dessiner(pixels); }

QIcon program_icon() { return ui::drawn_icon(&dessiner); }

std::string icone_svg() {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
      "  <title>Zelto Version Pro</title>\n";
  for (const Trait& t : kDessin) {
    // The shared tail of every shape element: stroke, width, optional round join and fill, ending
    // with a self-closing "/>".
    const std::string trait =
        " stroke=\"" + svg_couleur(t.contour) + "\" stroke-width=\"" + nombre(t.epaisseur) + "\"" +
        (t.joint_rond ? " stroke-linejoin=\"round\"" : "") + " fill=\"" + svg_couleur(t.fond) + "\"/>\n";
    std::string points;
    for (const Point& pt : t.points) {
      if (!points.empty()) points += ' ';
      points.append(nombre(pt.x)).append(",").append(nombre(pt.y));
    }
    // Reads points[0] and points[1], so it is only called for rectangle shapes.
    const auto rect = [&] {
      return "x=\"" + nombre(t.points[0].x) + "\" y=\"" + nombre(t.points[0].y) + "\" width=\"" +
             nombre(t.points[1].x) + "\" height=\"" + nombre(t.points[1].y) + "\"";
    };
    switch (t.forme) {
      case Forme::RectangleArrondi:
        s += "  <rect " + rect() + " rx=\"" + nombre(t.rayon) + "\"" + trait;
        break;
      case Forme::Rectangle: s += "  <rect " + rect() + trait; break;
      case Forme::Texte:
        // Centred in its rectangle: the baseline sits a third of the font's height below the middle.
        s += "  <text x=\"" + nombre(t.points[0].x + t.points[1].x / 2) + "\" y=\"" +
             nombre(t.points[0].y + t.points[1].y / 2 + 10 / 3.0) + "\" font-family=\"" + kPolice +
             ", Arial, sans-serif\" font-size=\"10\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"" +
             svg_couleur(t.contour) + "\">" + t.texte + "</text>\n";
        break;
      case Forme::Ligne: s += "  <polyline points=\"" + points + "\"" + trait; break;
      case Forme::Cercle:
        s += "  <circle cx=\"" + nombre(t.points[0].x) + "\" cy=\"" + nombre(t.points[0].y) + "\" r=\"" +
             nombre(t.rayon) + "\"" + trait;
        break;
      case Forme::Polygone: s += "  <polygon points=\"" + points + "\"" + trait; break;
    }
  }
  return s + "</svg>\n";
}

}  // namespace shell
