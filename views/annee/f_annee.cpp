/*
 * Builds the "Année" window from one constant table of controls: the quarter lines, a title used
 * only on paper, the year buttons and captions, the month letters, and a caption with its value
 * cells for each row. The constructor lays the table out, connects "+" and "-" on the buttons and
 * the keyboard, and exposes the grid to accessibility as rows by month columns. Every year change
 * goes through fixer_annee, which rewrites both year captions, then raz and calcul, which refill
 * every value label from the stored birth date and that year.
 */
#include "views/annee/f_annee.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "ui/accessibility.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "views/annee/year_view.h"

namespace annee {

namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kGauche = Qt::AlignLeft | Qt::AlignVCenter;

constexpr ui::Font kPoliceLibelle{"MS Sans Serif", 8.25, false};
constexpr ui::Font kPoliceAnnee{"MS Sans Serif", 9.75, true};
constexpr ui::Font kPoliceLettre{"MS Sans Serif", 8.25, true};
constexpr ui::Font kPoliceLarge{"MS Sans Serif", 8.25, false};
// The monthly cells are 855 twips wide: a sub-cycle change between two master numbers on
// a two-digit birth day ("22/4 (28) 11/2") must still fit.
constexpr ui::Font kPoliceMois{"MS Sans Serif", 7, false};

constexpr int kHauteurValeur = 300;
constexpr int kHauteurLibelle = 330;
// In pixels the window is px(17000) = 1133 wide and px(8130) = 542 high.
constexpr int kLargeurFenetre = 17000;
constexpr int kHauteurFenetre = 8130;

// Letters of the fifteen columns: January to December, then January to March of the next year.
constexpr const char* kLettresMois[kColonnes] = {"J", "F", "M", "A", "M", "J", "J", "A",
                                                 "S", "O", "N", "D", "J", "F", "M"};

// Every row caption sits at left 120 with a non-empty caption; lire_comme_table finds the rows by
// exactly that.
constexpr ControlSpec libelle(const char* nom, int top, const char* caption) {
  return {.name = nom,
          .left = 120,
          .top = top,
          .width = 1815,
          .height = kHauteurLibelle,
          .caption = caption,
          .font = kPoliceLibelle,
          .alignment = kGauche};
}

// A value cell: white on screen, pale on paper.
constexpr ControlSpec valeur(const zelto::LabelGroup& groupe, int index, int left, int top, int width,
                             ui::Font police = kPoliceLarge) {
  return {.name = groupe.name.data(),
          .index = zelto::checked_index(groupe, index),
          .left = left,
          .top = top,
          .width = width,
          .height = kHauteurValeur,
          .font = police,
          .back_color = zelto::kBlanc,
          .alignment = kCentre,
          .paper = ui::Paper::Pale};
}

// For a Line the width and height fields hold the end point (x, y2), so every line here is
// vertical.
constexpr ControlSpec ligne(const char* nom, int x, int y1, int y2, std::optional<zelto::Rgb> couleur) {
  return {
      .kind = Kind::Line, .name = nom, .left = x, .top = y1, .width = x, .height = y2, .fore_color = couleur};
}

constexpr ControlSpec bouton(const char* nom, int left, const char* caption) {
  return {.kind = Kind::Button,
          .name = nom,
          .left = left,
          .top = 120,
          .width = 495,
          .height = 375,
          .caption = caption,
          .paper = ui::Paper::Hidden};
}

// The year shown and the next year: white on screen and on paper.
constexpr ControlSpec annee(const zelto::LabelGroup& groupe, int left) {
  return {.name = groupe.name.data(),
          .index = zelto::checked_index(groupe, -1),
          .left = left,
          .top = 120,
          .width = 855,
          .height = 375,
          .font = kPoliceAnnee,
          .back_color = zelto::kBlanc,
          .alignment = kCentre};
}

// 142 is exactly the number of controls added below: 24 lines, title, buttons, year captions and
// month letters, 12 row captions and 106 value cells.
constexpr auto kControles = [] {
  using namespace labels;
  ui::TableBuilder<142> t;
  const auto ligne_de_mois = [&t](const zelto::LabelGroup& groupe, int top) {
    for (int i = 1; i <= kColonnes; ++i)
      t.add(valeur(groupe, i, left_colonne(i), top, kLargeurColonne, kPoliceMois));
  };
  // The quarter lines go first so that the wide year labels lie over them.
  t.add(ligne("Line1", 4845, 720, 7350, zelto::kGris));
  t.add(ligne("Line2", 7740, 720, 7350, zelto::kGris));
  t.add(ligne("Line3", 10620, 720, 7350, zelto::kGris));
  // Line4 starts at the top row and has no colour, unlike the grey quarter lines that start at the
  // letter row (720).
  t.add(ligne("Line4", 13485, 120, 7350, std::nullopt));

  // The title is shown only on paper.
  t.add({.name = "ltitre",
         .left = 0,
         .top = 0,
         .width = 2055,
         .height = 375,
         .font = {"Arial", 12, true},
         .back_color = zelto::kBlanc,
         .visible = false});
  t.add(bouton("Command2", 6600, "-"));
  t.add(annee(an, 7320));
  t.add(bouton("Command1", 8400, "+"));
  // The next year's caption stands above columns 13 to 15.
  t.add(annee(Label4, 14520));
  for (int i = 1; i <= kColonnes; ++i)
    t.add({.name = "Label3",
           .index = i,
           .left = left_colonne(i),
           .top = 720,
           .width = kLargeurColonne,
           .height = 375,
           .caption = kLettresMois[i - 1],
           .font = kPoliceLettre,
           .alignment = kCentre});

  t.add(libelle("Label2", 1320, "Année universelle"));
  // Index 0 spans the twelve months of the year shown, index 1 the three columns of the next year.
  t.add(valeur(l_au, 0, 2040, 1320, 11415));
  t.add(valeur(l_au, 1, 13560, 1320, 2775));
  t.add(libelle("Label1", 1800, "Mois universel"));
  ligne_de_mois(l_mu, 1800);
  t.add(libelle("Label5", 2400, "Année personnelle"));
  t.add(valeur(l_ap, 0, 2040, 2400, 11415));
  t.add(valeur(l_ap, 1, 13560, 2400, 2775));
  t.add(libelle("Label6", 2880, "Mois personnel"));
  ligne_de_mois(l_mp, 2880);

  t.add(libelle("Label7", 3480, "Apogées"));
  for (int i = 1; i <= 5; ++i)
    t.add(valeur(l_apog, i, left_colonne(3 * i - 2), 3480, largeur_colonnes(1, 3)));
  t.add(libelle("Label8", 3960, "Diff. mineures"));
  t.add(valeur(l_diff, 1, left_colonne(1), 3960, largeur_colonnes(1, 6)));
  t.add(valeur(l_diff, 2, left_colonne(7), 3960, largeur_colonnes(7, 12)));
  t.add(valeur(l_diff, 3, left_colonne(13), 3960, largeur_colonnes(13, 15)));
  t.add(libelle("Label9", 4440, "Diff. majeures"));
  t.add(valeur(l_diff, 4, left_colonne(1), 4440, largeur_colonnes(1, 12)));
  t.add(valeur(l_diff, 5, left_colonne(13), 4440, largeur_colonnes(13, 15)));

  t.add(libelle("Label10", 5040, "Sous-cycles"));
  ligne_de_mois(l_sc, 5040);
  t.add(libelle("Label11", 5520, "Périodicité"));
  ligne_de_mois(l_per, 5520);
  t.add(libelle("Label12", 6000, "Ambiance"));
  ligne_de_mois(l_amb, 6000);

  // The computation sets the widths of the two residual bars.
  t.add(libelle("Label13", 6600, "Résiduel annuel"));
  // Both bars start one column wide; each calcul gives them their computed width.
  t.add(valeur(residuan, -1, left_colonne(1), 6600, kLargeurColonne));
  t.add(valeur(residuan2, -1, left_colonne(13), 6600, kLargeurColonne));
  t.add(libelle("Label14", 7080, "Résiduel mensuel"));
  ligne_de_mois(l_resm, 7080);
  return t.rows();
}();

// The grid read as a table: a row for each caption on the left, a column for each month;
// a value spans the months its cell covers.
void lire_comme_table(FAnnee& fenetre, const ui::ValueLabels& valeurs) {
  // Only the row captions have left 120 and a caption; the month letters and the title have
  // another left.
  std::vector<const ControlSpec*> rangees;
  QStringList noms;
  for (const ControlSpec& s : kControles)
    if (s.kind == Kind::Label && s.left == 120 && *s.caption) {
      rangees.push_back(&s);
      noms << QString::fromUtf8(s.caption);
    }
  // Columns 1 to 12 are the months of the year shown, 13 to 15 those of the next.
  auto nom_colonne = [&fenetre](int colonne, int etendue) {
    const auto mois = [&fenetre](int c) {
      const int annee = fenetre.annee_affichee() + c / 12;
      return QStringLiteral("%1 %2").arg(QLocale(QLocale::French).standaloneMonthName(c % 12 + 1)).arg(annee);
    };
    if (etendue == 1) return mois(colonne);
    if (etendue == 12 && colonne % 12 == 0) return QString::number(fenetre.annee_affichee() + colonne / 12);
    return QStringLiteral("%1 à %2").arg(mois(colonne), mois(colonne + etendue - 1));
  };
  auto* grille = new ui::AccessibleGrid(&fenetre, fenetre.windowTitle(), noms, kColonnes, nom_colonne);
  for (const ControlSpec& s : kControles) {
    // The title and the two year captions have no caption either; no row caption shares their top,
    // so they are dropped at the next check.
    if (s.kind != Kind::Label || *s.caption) continue;
    const auto rangee =
        std::find_if(rangees.begin(), rangees.end(), [&s](const ControlSpec* r) { return r->top == s.top; });
    QLabel* l = ui::label(&fenetre, s.name, s.index);
    if (rangee == rangees.end() || !l) continue;
    bool valeur = false;
    // Only labels that are one of the value label slots become cells of the grid.
    for (int slot = 0; slot < valeurs.list().size(); ++slot) valeur = valeur || valeurs[{slot}] == l;
    if (!valeur) continue;
    int premiere = -1, derniere = -1;
    // A column belongs to the cell when their horizontal spans overlap at all; the first and last
    // such columns give its span.
    for (int i = 1; i <= kColonnes; ++i)
      if (left_colonne(i) + kLargeurColonne > s.left && left_colonne(i) < s.left + s.width) {
        if (premiere < 0) premiere = i;
        derniere = i;
      }
    if (premiere < 0) continue;
    // The row is the caption's position in rangees; the column is made 0-based here.
    grille->add({l, static_cast<int>(rangee - rangees.begin()), premiere - 1, derniere - premiere + 1});
  }
}

}  // namespace

FAnnee::FAnnee(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent)
    : ui::AnalysisWindow(personne, boxes, parent), annee_(ui::today().annee) {
  setObjectName("f_annee");
  setWindowTitle("Année");
  ui::set_back_color(this, zelto::kJaunePale);
  construire(kControles, label_list());
  connect(ui::control<QPushButton>(this, "Command1"), &QPushButton::clicked, this, &FAnnee::annee_suivante);
  connect(ui::control<QPushButton>(this, "Command2"), &QPushButton::clicked, this, &FAnnee::annee_precedente);
  // The filter lets "+" and "-" step the year even while one of the buttons has the focus.
  for (const char* nom : {"Command1", "Command2"}) ui::control(this, nom)->installEventFilter(this);
  // A click in the window gives it the focus, so its keyPressEvent then receives the keys.
  setFocusPolicy(Qt::ClickFocus);
  lire_comme_table(*this, value_labels());
}

bool FAnnee::touche(const QKeyEvent& e) {
  // Only Shift and the keypad may go with the key, so a plus typed with Shift or on the keypad
  // counts; Ctrl or Alt combinations go to the base class.
  if (e.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
  if (e.key() == Qt::Key_Minus) {
    annee_precedente();
    return true;
  }
  if (e.key() == Qt::Key_Plus) {
    annee_suivante();
    return true;
  }
  return false;
}

void FAnnee::keyPressEvent(QKeyEvent* e) {
  if (!touche(*e)) ui::AnalysisWindow::keyPressEvent(e);
}

bool FAnnee::eventFilter(QObject* objet, QEvent* e) {
  // A handled key press on a button is consumed; anything else follows the base class's filtering.
  if (e->type() == QEvent::KeyPress && touche(*static_cast<QKeyEvent*>(e))) return true;
  return ui::AnalysisWindow::eventFilter(objet, e);
}

void FAnnee::fixer_annee(int annee) {
  annee_ = annee;
  // Both year captions change at once; calcul writes them again from the same year.
  value_labels()[labels::an()]->setText(QString::number(annee));
  value_labels()[labels::Label4()]->setText(QString::number(annee + 1));
}

void FAnnee::charger() {
  // Position and size are in twips.
  place(1200, 1200, kLargeurFenetre, kHauteurFenetre);
  // Loading always returns to today's year, whatever year was shown before.
  fixer_annee(ui::today().annee);
  raz();
  calcul();
}

// Every calcul rewrites every value label and nothing stops it halfway, so there is
// nothing to reset.
void FAnnee::raz() {}

std::optional<zelto::CheckFailure> FAnnee::calcul() {
  const DateNaissance naissance = DateNaissance::depuis(personne_);
  // Before the character chart has ever stored a checked date there is nothing to show.
  appliquer(est_calculable(naissance) ? captions(compute(naissance, annee_, ui::today().annee))
                                      : captions_vides(annee_));
  // This view never reports a check failure.
  return std::nullopt;
}

void FAnnee::set_years(const ui::YearChoice& choix) {
  // Without a shown year the window keeps its year and is not recomputed.
  if (!choix.shown_year) return;
  fixer_annee(*choix.shown_year);
  raz();
  calcul();
}

void FAnnee::annee_suivante() {
  // At kAnneeMax the year stays as it is, but the window is still recomputed; kAnneeMin works the
  // same way for "-".
  if (annee_ < kAnneeMax) fixer_annee(annee_ + 1);
  raz();
  calcul();
}

void FAnnee::annee_precedente() {
  if (annee_ > kAnneeMin) fixer_annee(annee_ - 1);
  raz();
  calcul();
}

}  // namespace annee
