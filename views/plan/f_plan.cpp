#include "views/plan/f_plan.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "views/plan/life_plan.h"

namespace plan {

namespace {

struct Ligne {
  const char* valeurs;
  const char* libelle;
  const char* caption;
  int top;
};

constexpr std::array<Ligne, 22> kLignesFenetre = {{
    {"l_au", "Label3", "Année universelle", 600},
    {"l_ap", "Label20", "Année personnelle", 1080},
    {"l_age", "Label21", "Age", 1440},
    {"l_cage", "Label22", "Chiffre de l'age", 1800},
    {"l_lpas", "Label23", "Lettre de passage", 2280},
    {"l_vibration", "Label24", "Aura de la lettre", 2640},
    {"l_cn", "Label4", "Cycle du nom", 3120},
    {"l_majn", "Label5", "Cycle majeur du nom", 3480},
    {"l_minn", "Label6", "Cycle mineur du nom", 3840},
    {"l_actif", "Label7", "Actif", 4320},
    {"l_passif", "Label8", "+ Passif", 4680},
    {"l_mixte", "Label9", "= Essence", 5040},
    {"l_voyelles", "Label10", "Voyelles", 5520},
    {"l_consonnes", "Label11", "+ Consonnes", 5880},
    {"l_amb", "Label12", "= Ambiance", 6240},
    {"l_aspi", "Label13", "Aspects spirituels", 6720},
    {"l_aphy", "Label14", "Aspects physiques", 7080},
    {"l_courant", "Label16", "Courant majeur", 7440},
    {"l_preoc", "Label15", "Préocupation majeure", 7800},
    {"l_profec", "Label17", "Profection", 8280},
    {"l_anc", "Label18", "Cycle des anciens", 8640},
    {"l_arcane", "Label19", "Arcane de l'âge", 9000},
}};

// The window's rows are the rows of the computed captions, in the same order.
constexpr bool memes_lignes() {
  for (std::size_t i = 0; i < kLignes.size(); ++i)
    if (std::string_view(kLignesFenetre[i].valeurs) != kLignes[i]) return false;
  return true;
}
static_assert(kLignesFenetre.size() == kLignes.size() && memes_lignes());

constexpr std::array<int, kColonnes> kLeft = {2280, 3360, 4440, 5520, 6600, 7680, 8760, 9840, 10920};
constexpr int kLargeurValeur = 855;
constexpr int kHauteurValeur = 255;
constexpr ui::Police kPoliceValeur{"MS Sans Serif", 12};
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

std::vector<ui::ControlSpec> table() {
  using ui::Sorte;
  std::vector<ui::ControlSpec> t;
  // The title line of the printed page; hidden on screen.
  t.push_back({.sorte = Sorte::Label,
               .nom = "ltitre",
               .left = 0,
               .top = 0,
               .width = 375,
               .height = 375,
               .police = {"Arial", 12, true},
               .visible = false});
  t.push_back({.sorte = Sorte::Bouton,
               .nom = "Command1",
               .left = 840,
               .top = 120,
               .width = 615,
               .height = 375,
               .caption = "-"});
  t.push_back({.sorte = Sorte::Bouton,
               .nom = "Command2",
               .left = 1560,
               .top = 120,
               .width = 615,
               .height = 375,
               .caption = "+"});
  for (int k = 1; k <= kColonnes; ++k)
    t.push_back({.sorte = Sorte::Label,
                 .nom = "l_an",
                 .index = k,
                 .left = kLeft[k - 1],
                 .top = 120,
                 .width = kLargeurValeur,
                 .height = 375,
                 .police = kPoliceValeur,
                 .fond = zelto::kBlanc,
                 .alignement = kCentre});
  for (const Ligne& l : kLignesFenetre) {
    t.push_back({.sorte = Sorte::Label,
                 .nom = l.libelle,
                 .left = 120,
                 .top = l.top,
                 .width = 2055,
                 .height = kHauteurValeur,
                 .caption = l.caption,
                 .police = {"MS Sans Serif", 9.75},
                 .alignement = Qt::AlignLeft | Qt::AlignVCenter});
    for (int k = 1; k <= kColonnes; ++k)
      t.push_back({.sorte = Sorte::Label,
                   .nom = l.valeurs,
                   .index = k,
                   .left = kLeft[k - 1],
                   .top = l.top,
                   .width = kLargeurValeur,
                   .height = kHauteurValeur,
                   .police = kPoliceValeur,
                   .fond = zelto::kBlanc,
                   .alignement = kCentre});
  }
  return t;
}

// A value wider than its cell (a great age, a far year) is drawn smaller rather than cut.
void ajuster_police(QLabel* l) {
  QFont f = ui::police(kPoliceValeur.famille, kPoliceValeur.points);
  const int place = l->width() - 2;
  while (f.pointSizeF() > 6 && QFontMetrics(f).horizontalAdvance(l->text()) > place)
    f.setPointSizeF(f.pointSizeF() - 0.5);
  l->setFont(f);
}

}  // namespace

FPlan::FPlan(zelto::StoredPerson& personne, ui::PersonBoxes& boxes, QWidget* parent)
    : ui::AnalysisWindow(parent), personne_(personne), boxes_(boxes) {
  setObjectName("f_plan");
  setWindowTitle("Plan de vie");
  ui::fixer_fond(this, zelto::kJaunePale);
  const auto t = table();
  ui::construire(this, t);
  resize(ui::px_size(12600, 9900));
  connect(ui::controle<QPushButton>(this, "Command1"), &QPushButton::clicked, this, &FPlan::reculer);
  connect(ui::controle<QPushButton>(this, "Command2"), &QPushButton::clicked, this, &FPlan::avancer);
}

void FPlan::charger() { placer(400, 400, 12600, 9900); }

void FPlan::calcul() {
  const zelto::CheckOutcome r = zelto::verifier_plan(boxes_.saisie(), personne_.record);
  if (!r.ok()) {
    ui::signaler_echec(this, *r.echec, boxes_);
    return;
  }
  ecrire_annees(premiere_annee(personne_.record, ui::aujourdhui()));
  calcul_annee();
}

void FPlan::calcul_annee() {
  std::array<int, kColonnes> annees{};
  for (int k = 1; k <= kColonnes; ++k) {
    const auto a = annee_colonne(k);
    if (!a) return;  // never computed: nothing to show yet
    annees[k - 1] = *a;
  }
  const LifePlan p = compute_years(personne_.record, annees);
  const zelto::Captions c = captions(p);
  ui::appliquer(this, c);
  decaler_lignes(p.label_shift_twips());
  for (const auto& [nom, cell] : c.entries())
    if (QLabel* l = findChild<QLabel*>(QString::fromStdString(nom))) ajuster_police(l);
}

void FPlan::reculer() {
  const auto premiere = annee_colonne(1);
  if (!premiere) return;
  // The grid goes back no further than the birth year, but is recomputed all the same.
  if (*premiere > personne_.record.annee) ecrire_annees(*premiere - 1);
  calcul_annee();
}

void FPlan::avancer() {
  const auto premiere = annee_colonne(1);
  if (!premiere) return;
  // The last column must still hold a 16-bit year.
  if (*premiere + kColonnes <= kAnneeMax) ecrire_annees(*premiere + 1);
  calcul_annee();
}

std::optional<int> FPlan::annee_colonne(int colonne) const {
  bool ok = false;
  const int a = ui::label(this, "l_an", colonne)->text().toInt(&ok);
  if (!ok) return std::nullopt;
  return a;
}

void FPlan::ecrire_annees(int premiere) {
  for (int k = 1; k <= kColonnes; ++k) ui::label(this, "l_an", k)->setText(QString::number(premiere + k - 1));
}

void FPlan::decaler_lignes(int decalage_twips) {
  for (const Ligne& l : kLignesFenetre) {
    const int decalage = ligne_decalee(l.valeurs) ? decalage_twips : 0;
    for (int k = 1; k <= kColonnes; ++k) {
      QLabel* v = ui::label(this, l.valeurs, k);
      v->move(ui::px(kLeft[k - 1] + decalage), v->y());
    }
  }
}

}  // namespace plan
