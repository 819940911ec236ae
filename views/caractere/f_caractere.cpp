#include "views/caractere/f_caractere.h"

#include <QGroupBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>

#include "ui/busy.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "views/caractere/chart_captions.h"
#include "views/caractere/character_chart.h"
#include "views/caractere/f_caractere_controls.h"

namespace caractere {

namespace {

struct Tableau {
  const char* nom;
  int premier;
  int dernier;
};

// What `effacer` empties; the other labels keep their text until `calcul` rewrites them.
constexpr Tableau kEffaces[] = {
    {"Grille", 1, 9}, {"synth", 1, 8}, {"vie", 0, 10}, {"l_prenom", -1, -1}, {"l_nom", -1, -1},
    {"np", 0, 35},    {"inclu", 0, 9}, {"naiss", 0, 13}, {"lettres", 0, 11},
};

// A long name keeps its letters in view: the name and its three digit rows shrink together,
// so that each digit still stands under its letter.
void ajuster_colonne(QWidget* fenetre, const char* nom, std::initializer_list<int> rangees) {
  QLabel* etiquette = ui::label(fenetre, nom);
  QFont f = ui::police(QString::fromUtf8(kPoliceNoms.famille), kPoliceNoms.points);
  const int largeur = etiquette->contentsRect().width();
  while (f.pointSizeF() > kPointsNomsMin && QFontMetrics(f).horizontalAdvance(etiquette->text()) > largeur)
    f.setPointSizeF(f.pointSizeF() - 0.25);
  etiquette->setFont(f);
  for (int k : rangees) ui::label(fenetre, "np", k)->setFont(f);
}

}  // namespace

FCaractere::FCaractere(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent)
    : ui::AnalysisWindow(parent), personne_(personne), boxes_(boxes) {
  setObjectName("f_caractere");
  setWindowTitle(QStringLiteral("Caractère"));
  ui::fixer_fond(this, zelto::kJaunePale);
  ui::construire(this, controles_caractere());
  // Names are shown as typed, never read as markup.
  for (QLabel* l : findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
  // Frames as the design draws them: an etched border, the caption on it, and the frame's
  // own colour inside, without the shading of the application style.
  if (QStyle* cadres = QStyleFactory::create(QStringLiteral("Windows"))) {
    cadres->setParent(this);
    for (QGroupBox* g : findChildren<QGroupBox*>()) g->setStyle(cadres);
  }
}

void FCaractere::calcul() {
  const zelto::CheckOutcome controle = zelto::verifier_caractere(boxes_.saisie(), personne_.record);
  if (!controle.ok()) {
    ui::signaler_echec(this, *controle.echec, boxes_);
    return;
  }
  ui::CurseurOccupe occupe;
  const zelto::PersonRecord& p = personne_.record;
  personne_.totals = zelto::totaux_personne(p, zelto::total_date_retenu(p, controle));
  ui::appliquer(this, captions(compute(p, personne_.totals)));
  ajuster_colonne(this, "l_prenom", {0, 2, 4});
  ajuster_colonne(this, "l_nom", {1, 3, 5});
}

void FCaractere::effacer() {
  for (const Tableau& t : kEffaces) {
    for (int i = t.premier; i <= t.dernier; ++i) {
      QLabel* l = ui::label(this, t.nom, i);
      if (!l) continue;  // inclu(7) has no label
      l->clear();
      if (std::string_view(t.nom) == "np") ui::fixer_encre(l, ui::couleur_texte_normale());
    }
  }
}

void FCaractere::charger() { placer(0, 0, kLargeur, kHauteur); }

}  // namespace caractere
