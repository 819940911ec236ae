#include "views/trace/f_trace.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>

#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/twips.h"
#include "views/trace/life_trace.h"

namespace trace {

namespace {

using ui::ControlSpec;
using ui::Dessin;
using ui::Sorte;

constexpr ui::Police kChiffre{"MS Sans Serif", 13.5, false};
// Small enough for "Après 46 ans :" to fit the period labels.
constexpr ui::Police kPeriode{"MS Sans Serif", 7.5, false};
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kGauche = Qt::AlignLeft | Qt::AlignVCenter;

constexpr ControlSpec grille(int k) {
  return {.nom = "Grille", .index = k, .conteneur = "Frame4", .left = 120 + 600 * ((k - 1) % 3),
          .top = 120 + 600 * ((k - 1) / 3), .width = 375, .height = 375, .police = kChiffre,
          .alignement = kCentre};
}

constexpr ControlSpec borne(int i) {
  return {.nom = "borne", .index = i, .conteneur = "Frame7", .left = 120, .top = 1440 + 360 * i, .width = 975,
          .height = 255, .police = kPeriode, .alignement = kGauche};
}

// vie(3..6) the apogees, vie(7..10) the challenges of the same four periods.
constexpr ControlSpec vie(int index) {
  const int periode = (index - 3) % 4;
  return {.nom = "vie", .index = index, .conteneur = "Frame7", .left = index < 7 ? 1140 : 1680,
          .top = 1440 + 360 * periode, .width = 495, .height = 255, .fond = zelto::kJaunePale,
          .alignement = kCentre};
}

constexpr ControlSpec kControles[] = {
    {.sorte = Sorte::Cadre, .nom = "Frame4", .left = 360, .top = 120, .width = 1815, .height = 1815},
    grille(1), grille(2), grille(3), grille(4), grille(5), grille(6), grille(7), grille(8), grille(9),

    {.sorte = Sorte::Cadre, .nom = "Frame7", .left = 120, .top = 2040, .width = 2295, .height = 2895,
     .caption = "Chemin de vie "},
    {.sorte = Sorte::Ligne, .nom = "Line6", .conteneur = "Frame7", .left = 120, .top = 975, .width = 2175,
     .height = 975},
    {.sorte = Sorte::Ligne, .nom = "Line7", .conteneur = "Frame7", .left = 120, .top = 1365, .width = 2175,
     .height = 1365},
    {.nom = "synth", .index = 3, .conteneur = "Frame7", .left = 1320, .top = 480, .width = 855, .height = 375,
     .police = kChiffre, .encre = zelto::kVertChemin, .alignement = kCentre},
    {.nom = "Label1", .conteneur = "Frame7", .left = 1080, .top = 1080, .width = 615, .height = 255,
     .caption = "Apogée", .alignement = kCentre},
    {.nom = "Label2", .conteneur = "Frame7", .left = 1680, .top = 1080, .width = 465, .height = 255,
     .caption = "Diff.", .alignement = kCentre},
    borne(0), borne(1), borne(2), borne(3),
    vie(3), vie(4), vie(5), vie(6), vie(7), vie(8), vie(9), vie(10),

    // The vowel and consonant numbers add up to the letter number; each is joined to its
    // spread on the right.
    {.sorte = Sorte::Cadre, .nom = "Frame5", .left = 240, .top = 5040, .width = 2055, .height = 3495},
    {.sorte = Sorte::Forme, .nom = "Shape1", .conteneur = "Frame5", .left = 420, .top = 390, .width = 835,
     .height = 615, .dessin = Dessin::Ovale},
    {.sorte = Sorte::Forme, .nom = "Shape2", .conteneur = "Frame5", .left = 420, .top = 1420, .width = 835,
     .height = 615, .dessin = Dessin::Ovale},
    {.sorte = Sorte::Ligne, .nom = "Line1", .conteneur = "Frame5", .left = 1255, .top = 697, .width = 1530,
     .height = 727},
    {.sorte = Sorte::Ligne, .nom = "Line2", .conteneur = "Frame5", .left = 1255, .top = 1727, .width = 1530,
     .height = 1757},
    {.sorte = Sorte::Ligne, .nom = "Line3", .conteneur = "Frame5", .left = 1165, .top = 2987, .width = 1530,
     .height = 2887},
    {.sorte = Sorte::Ligne, .nom = "Line4", .conteneur = "Frame5", .left = 837, .top = 1005, .width = 837,
     .height = 1420},
    {.sorte = Sorte::Ligne, .nom = "Line5", .conteneur = "Frame5", .left = 837, .top = 2035, .width = 837,
     .height = 2770},
    {.nom = "synth", .index = 0, .conteneur = "Frame5", .left = 530, .top = 510, .width = 615, .height = 375,
     .police = kChiffre, .alignement = kCentre},
    {.nom = "synth", .index = 1, .conteneur = "Frame5", .left = 580, .top = 1540, .width = 495, .height = 375,
     .police = kChiffre, .alignement = kCentre},
    {.nom = "synth", .index = 2, .conteneur = "Frame5", .left = 520, .top = 2800, .width = 615, .height = 375,
     .police = kChiffre, .alignement = kCentre},
    {.nom = "dif", .index = 0, .conteneur = "Frame5", .left = 1560, .top = 600, .width = 375, .height = 255,
     .alignement = kCentre},
    {.nom = "dif", .index = 1, .conteneur = "Frame5", .left = 1560, .top = 1630, .width = 375, .height = 255,
     .alignement = kCentre},
    {.nom = "dif", .index = 2, .conteneur = "Frame5", .left = 1560, .top = 2760, .width = 375, .height = 255,
     .alignement = kCentre},

    {.sorte = Sorte::Cadre, .nom = "Frame1", .left = 240, .top = 8640, .width = 2055, .height = 615,
     .caption = "JN"},
    {.nom = "synth", .index = 8, .conteneur = "Frame1", .left = 480, .top = 240, .width = 1335, .height = 255,
     .alignement = kCentre},
};

void vider(const QWidget* racine, const char* nom, int premier, int dernier) {
  for (int i = premier; i <= dernier; ++i)
    if (QLabel* l = ui::label(racine, nom, i)) l->clear();
}

}  // namespace

FTrace::FTrace(const zelto::StoredPerson& personne, QWidget* parent)
    : ui::AnalysisWindow(parent), personne_(personne) {
  setObjectName("f_trace");
  setWindowTitle(QString::fromUtf8("Tracé de vie"));
  ui::fixer_fond(this, zelto::kJaunePale);
  ui::construire(this, kControles);

  for (int k = 1; k <= 9; ++k) ui::label(this, "Grille", k)->setFrameStyle(QFrame::Box | QFrame::Plain);
  for (int i = 3; i <= 10; ++i) ui::label(this, "vie", i)->setFrameStyle(QFrame::Box | QFrame::Plain);

  tra_ = new QPlainTextEdit(this);
  tra_->setObjectName("tra");
  tra_->setGeometry(ui::px_rect(2520, 120, 9495, 9135));
  tra_->setFont(ui::police("Courier New", 9));
  tra_->setReadOnly(true);
  tra_->setLineWrapMode(QPlainTextEdit::NoWrap);
  tra_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Every field is narrower than one tab stop, so each starts on its column's stop.
  tra_->setTabStopDistance(QFontMetricsF(tra_->font()).horizontalAdvance(QLatin1Char('0')) * (kLargeurChamp + 1));
}

void FTrace::calcul() {
  const LifeTrace t = compute(personne_.record, ui::aujourdhui());
  ui::appliquer(this, captions(t));
  remplacer_rapport(QString::fromStdString(rapport(t)));
}

void FTrace::effacer() {
  vider(this, "synth", 0, 3);
  for (int i = 3; i <= 10; ++i) {
    QLabel* l = ui::label(this, "vie", i);
    l->clear();
    ui::fixer_fond(l, zelto::kJaunePale);
  }
  vider(this, "borne", 0, 3);
  vider(this, "Grille", 1, 9);
  vider(this, "vie", 3, 10);
  vider(this, "dif", 0, 2);
  vider(this, "synth", 8, 8);
  tra_->clear();
}

void FTrace::charger() { placer(800, 800, 12240, 9960); }

QString FTrace::texte_rapport() const {
  return tra_->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void FTrace::remplacer_rapport(const QString& texte) { tra_->setPlainText(texte); }

}  // namespace trace
