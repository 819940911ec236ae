#include "ui/paper_dressing.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPalette>
#include <QRect>

#include "ui/controls.h"
#include "ui/twips.h"

namespace ui {

namespace {

struct Position {
  QWidget* controle;
  QRect geometrie;
  LineWidget* ligne;  // a line moves by its end points
  int x1, y1, x2, y2;
};

struct Fond {
  QWidget* controle;
  QPalette palette;
  bool rempli;
};

struct Visibilite {
  QWidget* controle;
  bool cachee;  // hidden explicitly, whatever its parent does
};

}  // namespace

struct PaperDressing::State {
  QWidget* fenetre = nullptr;
  QWidget* cadre = nullptr;  // what the window's outer size belongs to
  QRect geometrie_cadre;
  QSize taille_fenetre;
  std::vector<Position> positions;
  std::vector<Fond> fonds;
  std::vector<Visibilite> visibilites;
  QLabel* title = nullptr;
  QString texte_titre;
  QRect geometrie_titre;

  void garder_fond(QWidget* w) {
    for (const Fond& f : fonds)
      if (f.controle == w) return;
    fonds.push_back({w, w->palette(), w->autoFillBackground()});
  }
  void garder_visibilite(QWidget* w) {
    for (const Visibilite& v : visibilites)
      if (v.controle == w) return;
    visibilites.push_back({w, w->isHidden()});
  }
};

PaperDressing::PaperDressing(QWidget& fenetre, const PaperLook& tenue) : e_(std::make_unique<State>()) {
  State& e = *e_;
  e.fenetre = &fenetre;

  // The window's height is its outer height: the workspace frame's when it has one.
  QMdiSubWindow* const sous_fenetre = qobject_cast<QMdiSubWindow*>(fenetre.parentWidget());
  e.cadre = sous_fenetre ? static_cast<QWidget*>(sous_fenetre) : &fenetre;
  e.geometrie_cadre = e.cadre->geometry();
  e.taille_fenetre = fenetre.size();
  const int hausse = px(kHausseFenetreTwips);
  e.cadre->resize(e.cadre->width(), e.cadre->height() + hausse);
  // A frame that is not shown lays its window out only later: size the window itself.
  if (e.cadre != &fenetre && fenetre.height() != e.taille_fenetre.height() + hausse)
    fenetre.resize(fenetre.width(), e.taille_fenetre.height() + hausse);

  // Each control moves 0.6 units of its container. Only the window counts in centimetres;
  // the frames count in twips, so what lies inside a frame moves with the frame and no
  // further.
  const int descente = px(kDescenteTwips);
  for (QWidget* w : fenetre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isWindow()) continue;
    if (auto* ligne = qobject_cast<LineWidget*>(w)) {
      e.positions.push_back({w, w->geometry(), ligne, ligne->x1(), ligne->y1(), ligne->x2(), ligne->y2()});
      ligne->set_points(ligne->x1(), ligne->y1() + kDescenteTwips, ligne->x2(), ligne->y2() + kDescenteTwips);
    } else {
      e.positions.push_back({w, w->geometry(), nullptr, 0, 0, 0, 0});
      w->move(w->x(), w->y() + descente);
    }
  }

  if (tenue.title) {
    e.title = tenue.title;
    e.texte_titre = tenue.title->text();
    e.geometrie_titre = tenue.title->geometry();
    e.garder_visibilite(tenue.title);
    tenue.title->setText(tenue.title_text);
    tenue.title->setGeometry(px(kTitreGaucheTwips), 0, px(kTitreLargeurTwips), tenue.title->height());
    tenue.title->show();
  }

  for (QWidget* w : tenue.white) {
    if (!w) continue;
    e.garder_fond(w);
    set_back_color(w, tenue.white_back);
  }
  for (QWidget* w : tenue.pale) {
    if (!w) continue;
    e.garder_fond(w);
    set_back_color(w, tenue.pale_back);
  }
  for (QWidget* w : tenue.hidden) {
    if (!w) continue;
    e.garder_visibilite(w);
    w->hide();
  }
}

PaperDressing::~PaperDressing() {
  State& e = *e_;
  for (auto it = e.visibilites.rbegin(); it != e.visibilites.rend(); ++it)
    it->controle->setHidden(it->cachee);
  for (auto it = e.fonds.rbegin(); it != e.fonds.rend(); ++it) {
    it->controle->setPalette(it->palette);
    it->controle->setAutoFillBackground(it->rempli);
  }
  if (e.title) {
    e.title->setText(e.texte_titre);
    e.title->setGeometry(e.geometrie_titre);
  }
  for (const Position& p : e.positions) {
    if (p.ligne)
      p.ligne->set_points(p.x1, p.y1, p.x2, p.y2);
    else
      p.controle->setGeometry(p.geometrie);
  }
  e.cadre->setGeometry(e.geometrie_cadre);
  if (e.cadre != e.fenetre && e.fenetre->size() != e.taille_fenetre) e.fenetre->resize(e.taille_fenetre);
}

QString paper_title(const QString& window, const zelto::PersonRecord& personne) {
  return QStringLiteral("Zelto Pro - %1 - %2 %3")
      .arg(window, QString::fromStdU32String(personne.prenom), QString::fromStdU32String(personne.nom));
}

PrintFailure print_dressed(QWidget& window, const PaperLook& look) {
  PaperDressing dressed(window, look);
  return document().print_window(window);
}

}  // namespace ui
