// Windows are built from one table of controls: kind, name (with its index in a control
// array), container, position and size in twips, caption, font and colours. Every control
// gets the objectName that names it in the design, "np(12)" for element 12 of `np`, so
// that code, tests and tools find it again.
#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <optional>
#include <span>

#include "core/captions.h"

namespace ui {

enum class Sorte {
  Label,   // QLabel
  Cadre,   // frame: QGroupBox (title = caption)
  Ligne,   // line: left/top = first end point, width/height = second end point (x2, y2)
  Forme,   // shape drawn by FormeWidget
  Bouton,  // QPushButton
  Texte,   // QLineEdit
  Case,    // QCheckBox
};

// Triangle: apex at the middle of the top edge, base along the bottom edge.
enum class Dessin { Rectangle, Ovale, Cercle, Carre, RectangleArrondi, Triangle };

struct Police {
  const char* famille = "MS Sans Serif";
  double points = 8.25;
  bool gras = false;
};

struct ControlSpec {
  Sorte sorte = Sorte::Label;
  const char* nom = "";
  int index = -1;                 // element of a control array, -1 for a single control
  const char* conteneur = nullptr;  // objectName of the container; nullptr: the window
  int left = 0;
  int top = 0;
  int width = 0;   // x2 for a line
  int height = 0;  // y2 for a line
  const char* caption = "";
  Police police{};
  std::optional<zelto::Rgb> fond{};   // background; none: transparent over the container
  std::optional<zelto::Rgb> encre{};  // text or line colour; none: the normal text colour
  Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignTop;
  bool retour_ligne = false;      // word wrap for labels
  bool visible = true;
  Dessin dessin = Dessin::Rectangle;  // for shapes
  int epaisseur = 1;              // line and shape border width in pixels
  bool bordure = false;           // single-line border around a label
};

// "np(12)" or "Frame5".
QString nom_controle(const char* nom, int index);

// Creates the controls of the table in order (a container must come before what it holds).
void construire(QWidget* fenetre, std::span<const ControlSpec> table);

// The control named `nom` (with `index` for an array element) below `racine`.
template <typename T = QWidget>
T* controle(const QWidget* racine, const char* nom, int index = -1) {
  return racine->findChild<T*>(nom_controle(nom, index));
}
QLabel* label(const QWidget* racine, const char* nom, int index = -1);

QColor couleur(zelto::Rgb rgb);
// The normal text colour (the system's button-text colour).
QColor couleur_texte_normale();

void fixer_fond(QWidget* w, zelto::Rgb rgb);
void fixer_encre(QWidget* w, const QColor& c);
QColor encre(const QWidget* w);
QColor fond(const QWidget* w);

// Applies what a computation shows: for every written cell, the caption, the text colour
// (the normal one when the cell names none), the background and the width where given.
// Unwritten cells leave their label as it was. A name without a label is skipped.
void appliquer(QWidget* racine, const zelto::Captions& captions);

// A line of the design between two end points given in the container's twips.
class LigneWidget : public QWidget {
  Q_OBJECT
 public:
  LigneWidget(QWidget* parent, int x1, int y1, int x2, int y2, QColor couleur, int epaisseur);
  void fixer_points(int x1, int y1, int x2, int y2);
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int x1_, y1_, x2_, y2_;
  QColor couleur_;
  int epaisseur_;
};

// A shape of the design (rectangle, oval, circle, square, rounded rectangle, triangle), outline only
// unless a background is set.
class FormeWidget : public QWidget {
  Q_OBJECT
 public:
  FormeWidget(QWidget* parent, Dessin dessin, QColor bord, std::optional<QColor> remplissage, int epaisseur);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Dessin dessin_;
  QColor bord_;
  std::optional<QColor> remplissage_;
  int epaisseur_;
};

}  // namespace ui
