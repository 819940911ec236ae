/*
 * Builds the "Plan de vie" window from one constant table of controls and fills its grid from
 * plan::compute_years and plan::captions, both keyed by the same label slots. The one piece of
 * state is premiere_, the first year shown. The buttons, keys, wheel and set_years all change it
 * through fixer_premiere_annee, which only rewrites the year headers, and then call calcul_annee,
 * which recomputes every column. Until calcul or set_years has given a first year, moving the
 * years does nothing. After each fill, rows flagged decalee slide right by the plan's birthday
 * shift, and each value is shrunk to fit its cell.
 */
#include "views/plan/f_plan.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/accessibility.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "views/plan/life_plan.h"
#include "views/plan/plan_legendes.h"

namespace plan {

namespace {

// A row of the grid; its caption, left of the values, is the row's legend (plan_legendes.h).
struct Ligne {
  zelto::LabelGroup valeurs;
  const char* libelle;
  // Top edge in twips, shared by the row's caption and all of its values.
  int top;
  bool decalee;  // the values change at the birthday inside the calendar year
};

constexpr std::array<Ligne, kRangees> kLignes = {{
    {labels::l_au, "Label3", 600, false},        {labels::l_ap, "Label20", 1080, false},
    {labels::l_age, "Label21", 1440, true},      {labels::l_cage, "Label22", 1800, true},
    {labels::l_lpas, "Label23", 2280, true},     {labels::l_vibration, "Label24", 2640, true},
    {labels::l_cn, "Label4", 3120, false},       {labels::l_majn, "Label5", 3480, false},
    {labels::l_minn, "Label6", 3840, false},     {labels::l_actif, "Label7", 4320, true},
    {labels::l_passif, "Label8", 4680, true},    {labels::l_mixte, "Label9", 5040, true},
    {labels::l_voyelles, "Label10", 5520, true}, {labels::l_consonnes, "Label11", 5880, true},
    {labels::l_amb, "Label12", 6240, true},      {labels::l_aspi, "Label13", 6720, false},
    {labels::l_aphy, "Label14", 7080, false},    {labels::l_courant, "Label16", 7440, false},
    {labels::l_preoc, "Label15", 7800, false},   {labels::l_profec, "Label17", 8280, true},
    {labels::l_anc, "Label18", 8640, false},     {labels::l_arcane, "Label19", 9000, false},
}};

// The window's rows are the rows of the computed captions, in the same order.
constexpr bool memes_lignes() {
  for (std::size_t i = 0; i < kLignes.size(); ++i)
    if (kLignes[i].valeurs.slot != labels::kRangeesValeurs[i].slot) return false;
  return true;
}
// The build fails if kLignes leaves the order of kRangeesValeurs, which kLegendes and the computed
// captions follow, so a caption always sits beside its own row's values.
static_assert(memes_lignes());

// Left edges in twips of the value columns, 1080 apart; rows that are not shifted return to these.
constexpr std::array<int, kColonnes> kLeft = {2280, 3360, 4440, 5520, 6600, 7680, 8760, 9840, 10920};
constexpr int kHauteurValeur = 255;
constexpr int kLargeurFenetre = 12600;
constexpr int kHauteurFenetre = 9900;
constexpr ui::Font kPoliceValeur{"MS Sans Serif", 12};
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// A value cell: white on screen, pale on paper.
constexpr ui::ControlSpec valeur(const zelto::LabelGroup& groupe, int k, int top, int hauteur) {
  // k is 1-based, like the label arrays, so column k sits at kLeft[k - 1].
  return {.name = groupe.name.data(),
          .index = zelto::checked_index(groupe, k),
          .left = kLeft[k - 1],
          .top = top,
          .width = kLargeurValeur,
          .height = hauteur,
          .font = kPoliceValeur,
          .back_color = zelto::kBlanc,
          .alignment = kCentre,
          .paper = ui::Paper::Pale};
}

constexpr ui::ControlSpec bouton(const char* nom, int left, const char* caption) {
  return {.kind = ui::Kind::Button,
          .name = nom,
          .left = left,
          .top = 120,
          .width = 615,
          .height = 375,
          .caption = caption,
          .paper = ui::Paper::Hidden};
}

constexpr auto kControles = [] {
  // The capacity counts exactly what is added below: the title, two buttons, the year headers, and
  // then for each row one caption plus one value per column.
  ui::TableBuilder<3 + kColonnes + kRangees*(1 + kColonnes)> t;
  // The title line of the printed page; hidden on screen.
  t.add({.name = "ltitre", .width = 375, .height = 375, .font = {"Arial", 12, true}, .visible = false});
  t.add(bouton("Command1", 840, "-"));
  t.add(bouton("Command2", 1560, "+"));
  // The year headers sit on the buttons' line, with the same top of 120 and height of 375.
  for (int k = 1; k <= kColonnes; ++k) t.add(valeur(labels::l_an, k, 120, 375));
  for (std::size_t i = 0; i < kLignes.size(); ++i) {
    const Ligne& l = kLignes[i];
    t.add({.name = l.libelle,
           .left = 120,
           .top = l.top,
           .width = 2055,
           .height = kHauteurValeur,
           .caption = kLegendes[i].data(),
           .font = {"MS Sans Serif", 9.75},
           .alignment = Qt::AlignLeft | Qt::AlignVCenter});
    for (int k = 1; k <= kColonnes; ++k) t.add(valeur(l.valeurs, k, l.top, kHauteurValeur));
  }
  return t.rows();
}();

// A value wider than its cell (a great age, a far year) is drawn smaller rather than cut.
void ajuster_police(QLabel* l) {
  // Each call starts again from the full size, so a shorter text after a move of the years gets
  // its size back.
  QFont f = ui::make_font(kPoliceValeur.family, kPoliceValeur.points);
  const int place = l->width() - 2;
  // The size drops half a point while the text overflows, stopping at 6 points, where a text that
  // is still too wide stays.
  while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(l->text()) > place)
    f.setPointSizeF(f.pointSizeF() - 0.5);
  l->setFont(f);
}

}  // namespace

FPlan::FPlan(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent)
    : ui::AnalysisWindow(personne, boxes, parent) {
  setObjectName("f_plan");
  setWindowTitle("Plan de vie");
  ui::set_back_color(this, zelto::kJaunePale);
  construire(kControles, label_list());
  resize(ui::px_size(kLargeurFenetre, kHauteurFenetre));
  connect(ui::control<QPushButton>(this, "Command1"), &QPushButton::clicked, this, &FPlan::reculer);
  connect(ui::control<QPushButton>(this, "Command2"), &QPushButton::clicked, this, &FPlan::avancer);
  // The buttons take the focus when clicked, so their key presses pass through eventFilter and
  // still move the years.
  for (const char* nom : {"Command1", "Command2"}) ui::control(this, nom)->installEventFilter(this);
  // A click on the grid gives the window the keys that move the years.
  setFocusPolicy(Qt::ClickFocus);

  // The grid read as a table: its rows are those of the window, its columns the years shown.
  QStringList rangees;
  for (const std::string_view legende : kLegendes)
    rangees << QString::fromUtf8(legende.data(), static_cast<qsizetype>(legende.size()));
  // Grid columns are 0-based and the header labels are 1-based, hence colonne + 1.
  auto* grille = new ui::AccessibleGrid(this, windowTitle(), rangees, kColonnes, [this](int colonne, int) {
    return value_labels()[labels::l_an[colonne + 1]]->text();
  });
  for (std::size_t r = 0; r < kLignes.size(); ++r)
    for (int k = 1; k <= kColonnes; ++k)
      grille->add({value_labels()[kLignes[r].valeurs[k]], static_cast<int>(r), k - 1});
}

void FPlan::charger() { place(400, 400, kLargeurFenetre, kHauteurFenetre); }

std::optional<zelto::CheckFailure> FPlan::calcul() {
  const zelto::CheckOutcome r = zelto::verifier_plan(boxes_.input(), personne_.record);
  // On failure, the grid keeps its earlier values and first year.
  if (!r.ok()) {
    ui::report_check_failure(this, *r.failure, boxes_);
    return r.failure;
  }
  fixer_premiere_annee(plan::premiere_annee(personne_.record, ui::today()));
  calcul_annee();
  return std::nullopt;
}

void FPlan::set_years(const ui::YearChoice& choix) {
  if (!choix.first_year) return;
  fixer_premiere_annee(*choix.first_year);
  calcul_annee();
}

void FPlan::calcul_annee() {
  if (!premiere_) return;  // never computed: nothing to show yet
  std::array<int, kColonnes> annees{};
  for (int k = 0; k < kColonnes; ++k) annees[k] = *premiere_ + k;
  const LifePlan p = compute_years(personne_.record, annees);
  const zelto::Captions c = captions(p);
  appliquer(c);
  decaler_lignes(p.label_shift_twips());
  // Every slot is refitted, the headers included, because any text may have changed.
  for (int slot = 0; slot < c.size(); ++slot) ajuster_police(value_labels()[{slot}]);
}

void FPlan::reculer() {
  if (!premiere_) return;
  // The grid goes back no further than the birth year, but is recomputed all the same.
  if (*premiere_ > personne_.record.annee) fixer_premiere_annee(*premiere_ - 1);
  calcul_annee();
}

void FPlan::avancer() {
  if (!premiere_) return;
  // The last column must still hold a 16-bit year.
  if (*premiere_ + kColonnes <= kAnneeMax) fixer_premiere_annee(*premiere_ + 1);
  calcul_annee();
}

void FPlan::decaler(int annees) {
  if (!premiere_) return;
  const int premiere = *premiere_;
  // A first year already beyond a bound becomes the bound, so it is not pulled back in. Within the
  // bounds the move is clamped: born in 1975 with a first year of 1980, Page Up (-9) lands on
  // 1975, not 1971.
  const int plus_tot = std::min(premiere, static_cast<int>(personne_.record.annee));
  const int plus_tard = std::max(premiere, kAnneeMax - kColonnes + 1);
  fixer_premiere_annee(std::clamp(premiere + annees, plus_tot, plus_tard));
  calcul_annee();
}

bool FPlan::touche(int t) {
  switch (t) {
    case Qt::Key_Left:
    case Qt::Key_Up: reculer(); return true;
    case Qt::Key_Right:
    case Qt::Key_Down: avancer(); return true;
    case Qt::Key_PageUp: decaler(-kColonnes); return true;
    case Qt::Key_PageDown: decaler(kColonnes); return true;
    case Qt::Key_Home:
      // Home before any computation is still consumed, so it does nothing.
      if (!premiere_) return true;
      fixer_premiere_annee(plan::premiere_annee(personne_.record, ui::today()));
      calcul_annee();
      return true;
    default: return false;
  }
}

void FPlan::keyPressEvent(QKeyEvent* e) {
  // Only bare keys, keypad allowed, move the years; keys with other modifiers, or keys touche does
  // not handle, go to the base class.
  if (!(e->modifiers() & ~Qt::KeypadModifier) && touche(e->key())) return;
  ui::AnalysisWindow::keyPressEvent(e);
}

bool FPlan::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Handled keys are consumed here so the button does not receive them too; other events pass
    // on.
    if (!(k->modifiers() & ~Qt::KeypadModifier) && touche(k->key())) return true;
  }
  return ui::AnalysisWindow::eventFilter(objet, e);
}

void FPlan::wheelEvent(QWheelEvent* e) {
  // Turned away from the user the wheel goes back in time, as a list scrolls up.
  molette_ += e->angleDelta().y();
  // Integer division truncates toward zero, and the remainder stays in molette_. Two events of 60
  // give nothing and then one notch, which is one year back; -150 gives one year forward and keeps
  // -30.
  const int crans = molette_ / QWheelEvent::DefaultDeltasPerStep;
  molette_ -= crans * QWheelEvent::DefaultDeltasPerStep;
  if (crans != 0) decaler(-crans);
  e->accept();
}

void FPlan::fixer_premiere_annee(int annee) {
  // The headers change at once; the values change only with the next calcul_annee.
  premiere_ = annee;
  for (int k = 1; k <= kColonnes; ++k)
    value_labels()[labels::l_an[k]]->setText(QString::number(annee + k - 1));
}

void FPlan::decaler_lignes(int decalage_twips) {
  for (const Ligne& l : kLignes) {
    // Rows that are not flagged are put back at kLeft, so shifts never accumulate from one fill to
    // the next.
    const int decalage = l.decalee ? decalage_twips : 0;
    for (int k = 1; k <= kColonnes; ++k) {
      QLabel* v = value_labels()[l.valeurs[k]];
      v->move(ui::px(kLeft[k - 1] + decalage), v->y());
    }
  }
}

}  // namespace plan
