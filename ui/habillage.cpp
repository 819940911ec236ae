/*
 * Dresses an analysis window for paper and then undoes it. The constructor saves what it changes
 * into Etat: the frame and window sizes, each direct child's position, the title, backgrounds and
 * visibility. It then enlarges the frame, moves every child down, sets the paper title, colours
 * the listed controls and hides the listed ones. The destructor puts all of it back.
 * imprimer_habillee prints while a Habillage is alive, so the window returns to its screen look
 * when it returns.
 */
#include "ui/habillage.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPalette>
#include <QRect>

#include "ui/analysis_window.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace ui {

namespace {

// For a line, `geometrie` is saved too, but only the end points are used to restore it.
struct Position {
  QWidget* controle;
  QRect geometrie;
  LigneWidget* ligne;  // a line moves by its end points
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

struct Habillage::Etat {
  AnalysisWindow* fenetre = nullptr;
  QWidget* cadre = nullptr;  // what the window's outer size belongs to
  QRect geometrie_cadre;
  QSize taille_fenetre;
  std::vector<Position> positions;
  std::vector<Fond> fonds;
  std::vector<Visibilite> visibilites;
  QLabel* titre = nullptr;
  QString texte_titre;
  QRect geometrie_titre;

  // Only the first palette saved for a widget is kept. A control listed both white and pale
  // therefore gets back its screen palette, not the white one.
  void garder_fond(QWidget* w) {
    for (const Fond& f : fonds)
      if (f.controle == w) return;
    fonds.push_back({w, w->palette(), w->autoFillBackground()});
  }
  // As with backgrounds, the first saved state wins, so a title that is also listed as hidden is
  // restored to its state before dressing.
  void garder_visibilite(QWidget* w) {
    for (const Visibilite& v : visibilites)
      if (v.controle == w) return;
    visibilites.push_back({w, w->isHidden()});
  }
};

Habillage::Habillage(AnalysisWindow& fenetre, const TenuePapier& tenue) : e_(std::make_unique<Etat>()) {
  Etat& e = *e_;
  e.fenetre = &fenetre;

  // The window's height is its outer height: the workspace frame's when it has one.
  e.cadre = fenetre.sous_fenetre() ? static_cast<QWidget*>(fenetre.sous_fenetre()) : &fenetre;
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
  // Only direct children are moved. Controls inside a frame move with the frame.
  for (QWidget* w : fenetre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isWindow()) continue;
    if (auto* ligne = qobject_cast<LigneWidget*>(w)) {
      e.positions.push_back({w, w->geometry(), ligne, ligne->x1(), ligne->y1(), ligne->x2(), ligne->y2()});
      // End points are shifted by the twips value itself, whereas widgets move by px() of it.
      ligne->fixer_points(ligne->x1(), ligne->y1() + kDescenteTwips, ligne->x2(), ligne->y2() + kDescenteTwips);
    } else {
      e.positions.push_back({w, w->geometry(), nullptr, 0, 0, 0, 0});
      w->move(w->x(), w->y() + descente);
    }
  }

  if (tenue.titre) {
    e.titre = tenue.titre;
    e.texte_titre = tenue.titre->text();
    e.geometrie_titre = tenue.titre->geometry();
    e.garder_visibilite(tenue.titre);
    tenue.titre->setText(tenue.texte_titre);
    // The title is placed at the top edge, inside the area opened by moving every control down. It
    // keeps its own height.
    tenue.titre->setGeometry(px(kTitreGaucheTwips), 0, px(kTitreLargeurTwips), tenue.titre->height());
    tenue.titre->show();
  }

  for (QWidget* w : tenue.en_blanc) {
    if (!w) continue;
    e.garder_fond(w);
    fixer_fond(w, tenue.fond_blanc);
  }
  for (QWidget* w : tenue.en_pale) {
    if (!w) continue;
    e.garder_fond(w);
    fixer_fond(w, tenue.fond_pale);
  }
  for (QWidget* w : tenue.caches) {
    if (!w) continue;
    e.garder_visibilite(w);
    w->hide();
  }
}

Habillage::~Habillage() {
  Etat& e = *e_;
  // Each widget appears once in each list, so every saved state is applied exactly once.
  for (auto it = e.visibilites.rbegin(); it != e.visibilites.rend(); ++it) it->controle->setHidden(it->cachee);
  for (auto it = e.fonds.rbegin(); it != e.fonds.rend(); ++it) {
    it->controle->setPalette(it->palette);
    it->controle->setAutoFillBackground(it->rempli);
  }
  if (e.titre) {
    e.titre->setText(e.texte_titre);
    e.titre->setGeometry(e.geometrie_titre);
  }
  for (const Position& p : e.positions) {
    if (p.ligne)
      p.ligne->fixer_points(p.x1, p.y1, p.x2, p.y2);
    else
      p.controle->setGeometry(p.geometrie);
  }
  // The frame is restored after its contents. A window that was resized directly in the
  // constructor is resized back here as well.
  e.cadre->setGeometry(e.geometrie_cadre);
  if (e.cadre != e.fenetre && e.fenetre->size() != e.taille_fenetre) e.fenetre->resize(e.taille_fenetre);
}

// The first and last names are converted from UTF-32 strings.
QString titre_papier(const QString& fenetre, const zelto::PersonRecord& personne) {
  return QStringLiteral("Zelto Pro - %1 - %2 %3")
      .arg(fenetre, QString::fromStdU32String(personne.prenom), QString::fromStdU32String(personne.nom));
}

// A negative `premier` means a single control, so the loop runs once with that index. For example,
// ("np", 3, 5) adds np(3), np(4) and np(5), skipping any that are not found.
void ajouter_controles(std::vector<QWidget*>& liste, const QWidget* racine, const char* nom, int premier,
                       int dernier) {
  if (premier < 0) dernier = premier;
  for (int i = premier; i <= dernier; ++i)
    if (QWidget* w = controle(racine, nom, i)) liste.push_back(w);
}

Echec imprimer_habillee(AnalysisWindow& fenetre, const TenuePapier& tenue) {
  // It stays alive until after printing, so the document sees the dressed window and the screen
  // look is restored before the result is returned.
  Habillage habillee(fenetre, tenue);
  return document().imprimer_fenetre(fenetre);
}

}  // namespace ui
