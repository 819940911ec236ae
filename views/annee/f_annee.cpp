#include "views/annee/f_annee.h"

#include <QPushButton>
#include <vector>

#include "ui/clock.h"
#include "ui/controls.h"
#include "views/annee/year_view.h"

namespace annee {

namespace {

using ui::ControlSpec;
using ui::Sorte;

constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kGauche = Qt::AlignLeft | Qt::AlignVCenter;

constexpr ui::Police kPoliceLibelle{"MS Sans Serif", 8.25, false};
constexpr ui::Police kPoliceAnnee{"MS Sans Serif", 9.75, true};
constexpr ui::Police kPoliceLettre{"MS Sans Serif", 8.25, true};
constexpr ui::Police kPoliceLarge{"MS Sans Serif", 8.25, false};
// The monthly cells are 855 twips wide: a sub-cycle change between two master numbers on
// a two-digit birth day ("22/4 (28) 11/2") must still fit.
constexpr ui::Police kPoliceMois{"MS Sans Serif", 7, false};

constexpr int kHauteurValeur = 300;
constexpr int kHauteurLibelle = 330;

constexpr const char* kLettresMois[kColonnes] = {"J", "F", "M", "A", "M", "J", "J", "A",
                                                 "S", "O", "N", "D", "J", "F", "M"};

ControlSpec libelle(const char* nom, int top, const char* caption) {
  return {.nom = nom, .left = 120, .top = top, .width = 1815, .height = kHauteurLibelle, .caption = caption,
          .police = kPoliceLibelle, .alignement = kGauche};
}

ControlSpec valeur(const char* nom, int index, int left, int top, int width, ui::Police police = kPoliceLarge) {
  return {.nom = nom, .index = index, .left = left, .top = top, .width = width, .height = kHauteurValeur,
          .police = police, .fond = zelto::kBlanc, .alignement = kCentre};
}

void ligne_de_mois(std::vector<ControlSpec>& t, const char* nom, int top) {
  for (int i = 1; i <= kColonnes; ++i)
    t.push_back(valeur(nom, i, left_colonne(i), top, kLargeurColonne, kPoliceMois));
}

ControlSpec ligne(const char* nom, int x, int y1, int y2, std::optional<zelto::Rgb> couleur) {
  return {.sorte = Sorte::Ligne, .nom = nom, .left = x, .top = y1, .width = x, .height = y2, .encre = couleur};
}

std::vector<ControlSpec> table_controles() {
  std::vector<ControlSpec> t;
  // The quarter lines go first so that the wide year labels lie over them.
  constexpr zelto::Rgb kGris = 0x808080;
  t.push_back(ligne("Line1", 4845, 720, 7350, kGris));
  t.push_back(ligne("Line2", 7740, 720, 7350, kGris));
  t.push_back(ligne("Line3", 10620, 720, 7350, kGris));
  t.push_back(ligne("Line4", 13485, 120, 7350, std::nullopt));

  // The title is shown only on paper.
  t.push_back({.nom = "ltitre", .left = 0, .top = 0, .width = 2055, .height = 375,
               .police = {"Arial", 12, true}, .fond = zelto::kBlanc, .visible = false});
  t.push_back({.sorte = Sorte::Bouton, .nom = "Command2", .left = 6600, .top = 120, .width = 495, .height = 375,
               .caption = "-"});
  t.push_back({.nom = "an", .left = 7320, .top = 120, .width = 855, .height = 375, .police = kPoliceAnnee,
               .fond = zelto::kBlanc, .alignement = kCentre});
  t.push_back({.sorte = Sorte::Bouton, .nom = "Command1", .left = 8400, .top = 120, .width = 495, .height = 375,
               .caption = "+"});
  t.push_back({.nom = "Label4", .left = 14520, .top = 120, .width = 855, .height = 375, .police = kPoliceAnnee,
               .fond = zelto::kBlanc, .alignement = kCentre});
  for (int i = 1; i <= kColonnes; ++i)
    t.push_back({.nom = "Label3", .index = i, .left = left_colonne(i), .top = 720, .width = kLargeurColonne,
                 .height = 375, .caption = kLettresMois[i - 1], .police = kPoliceLettre, .alignement = kCentre});

  t.push_back(libelle("Label2", 1320, "Année universelle"));
  t.push_back(valeur("l_au", 0, 2040, 1320, 11415));
  t.push_back(valeur("l_au", 1, 13560, 1320, 2775));
  t.push_back(libelle("Label1", 1800, "Mois universel"));
  ligne_de_mois(t, "l_mu", 1800);
  t.push_back(libelle("Label5", 2400, "Année personnelle"));
  t.push_back(valeur("l_ap", 0, 2040, 2400, 11415));
  t.push_back(valeur("l_ap", 1, 13560, 2400, 2775));
  t.push_back(libelle("Label6", 2880, "Mois personnel"));
  ligne_de_mois(t, "l_mp", 2880);

  t.push_back(libelle("Label7", 3480, "Apogées"));
  for (int i = 1; i <= 5; ++i) t.push_back(valeur("l_apog", i, left_colonne(3 * i - 2), 3480, largeur_colonnes(1, 3)));
  t.push_back(libelle("Label8", 3960, "Diff. mineures"));
  t.push_back(valeur("l_diff", 1, left_colonne(1), 3960, largeur_colonnes(1, 6)));
  t.push_back(valeur("l_diff", 2, left_colonne(7), 3960, largeur_colonnes(7, 12)));
  t.push_back(valeur("l_diff", 3, left_colonne(13), 3960, largeur_colonnes(13, 15)));
  t.push_back(libelle("Label9", 4440, "Diff. majeures"));
  t.push_back(valeur("l_diff", 4, left_colonne(1), 4440, largeur_colonnes(1, 12)));
  t.push_back(valeur("l_diff", 5, left_colonne(13), 4440, largeur_colonnes(13, 15)));

  t.push_back(libelle("Label10", 5040, "Sous-cycles"));
  ligne_de_mois(t, "l_sc", 5040);
  t.push_back(libelle("Label11", 5520, "Périodicité"));
  ligne_de_mois(t, "l_per", 5520);
  t.push_back(libelle("Label12", 6000, "Ambiance"));
  ligne_de_mois(t, "l_amb", 6000);

  // The computation sets the widths of the two residual bars.
  t.push_back(libelle("Label13", 6600, "Résiduel annuel"));
  t.push_back(valeur("residuan", -1, left_colonne(1), 6600, kLargeurColonne));
  t.push_back(valeur("residuan2", -1, left_colonne(13), 6600, kLargeurColonne));
  t.push_back(libelle("Label14", 7080, "Résiduel mensuel"));
  ligne_de_mois(t, "l_resm", 7080);
  return t;
}

}  // namespace

FAnnee::FAnnee(const zelto::StoredPerson& personne, QWidget* parent)
    : ui::AnalysisWindow(parent), personne_(personne) {
  setObjectName("f_annee");
  setWindowTitle("Année");
  ui::fixer_fond(this, zelto::kJaunePale);
  const std::vector<ControlSpec> table = table_controles();
  ui::construire(this, table);
  connect(ui::controle<QPushButton>(this, "Command1"), &QPushButton::clicked, this, &FAnnee::annee_suivante);
  connect(ui::controle<QPushButton>(this, "Command2"), &QPushButton::clicked, this, &FAnnee::annee_precedente);
}

int FAnnee::annee_affichee() const {
  bool ok = false;
  const int y = ui::label(this, "an")->text().toInt(&ok);
  return ok ? y : ui::aujourdhui().annee;
}

void FAnnee::montrer_annee(int annee) {
  ui::label(this, "an")->setText(QString::number(annee));
  ui::label(this, "Label4")->setText(QString::number(annee + 1));
}

void FAnnee::charger() {
  placer(1200, 1200, 17000, 8130);
  montrer_annee(ui::aujourdhui().annee);
  raz();
  calcul();
}

// Every calcul rewrites every value label and nothing stops it halfway, so there is
// nothing to reset.
void FAnnee::raz() {}

void FAnnee::effacer() { raz(); }

void FAnnee::calcul() {
  const int y = annee_affichee();
  const Naissance naissance = Naissance::depuis(personne_);
  // Before the character chart has ever stored a checked date there is nothing to show.
  ui::appliquer(this, est_calculable(naissance) ? captions(compute(naissance, y, ui::aujourdhui().annee))
                                                : captions_vides(y));
}

void FAnnee::annee_suivante() {
  const int y = annee_affichee();
  if (y < kAnneeMax) montrer_annee(y + 1);
  raz();
  calcul();
}

void FAnnee::annee_precedente() {
  const int y = annee_affichee();
  if (y > kAnneeMin) montrer_annee(y - 1);
  raz();
  calcul();
}

}  // namespace annee
