#include "shell/f_mdi.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/captions.h"
#include "shell/enregistrer.h"
#include "shell/f_aide.h"
#include "shell/f_imprimer.h"
#include "shell/ouvrir.h"
#include "shell/print_host.h"
#include "ui/controls.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "views/view_table.h"

namespace shell {

namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr zelto::Rgb kFondEspace = zelto::kJauneTresPale;
constexpr int kLargeurClient = 18570;
constexpr int kHauteurClient = 10515;
constexpr int kHauteurBandeau = 375;

constexpr ui::Font kPoliceBoites{"MS Sans Serif", 9.75, false};

// The top strip; positions relative to it.
constexpr ControlSpec kBandeau[] = {
    {.kind = Kind::Button,
     .name = "Command1",
     .left = 0,
     .top = 0,
     .width = 615,
     .height = 335,
     .caption = "Ouvrir"},
    {.kind = Kind::Button,
     .name = "Command4",
     .left = 600,
     .top = 0,
     .width = 615,
     .height = 335,
     .caption = "Enreg."},
    {.kind = Kind::Label,
     .name = "Label1",
     .left = 1425,
     .top = 60,
     .width = 615,
     .height = 255,
     .caption = "Prénom"},
    {.kind = Kind::TextBox,
     .name = "Text1",
     .left = 2040,
     .top = 0,
     .width = 2055,
     .height = 335,
     .font = kPoliceBoites},
    {.kind = Kind::Label,
     .name = "Label2",
     .left = 4260,
     .top = 60,
     .width = 375,
     .height = 255,
     .caption = "Nom"},
    {.kind = Kind::TextBox,
     .name = "Text2",
     .left = 4680,
     .top = 0,
     .width = 2295,
     .height = 335,
     .font = kPoliceBoites},
    {.kind = Kind::Label,
     .name = "Label3",
     .left = 7200,
     .top = 60,
     .width = 135,
     .height = 255,
     .caption = "jj"},
    {.kind = Kind::TextBox,
     .name = "Text3",
     .left = 7320,
     .top = 0,
     .width = 350,
     .height = 360,
     .font = kPoliceBoites},
    {.kind = Kind::Label,
     .name = "Label4",
     .left = 7725,
     .top = 60,
     .width = 255,
     .height = 255,
     .caption = "mm"},
    {.kind = Kind::TextBox,
     .name = "Text4",
     .left = 8040,
     .top = 0,
     .width = 350,
     .height = 360,
     .font = kPoliceBoites},
    {.kind = Kind::Label,
     .name = "Label5",
     .left = 8500,
     .top = 60,
     .width = 375,
     .height = 255,
     .caption = "aaaa"},
    {.kind = Kind::TextBox,
     .name = "Text5",
     .left = 8950,
     .top = 0,
     .width = 615,
     .height = 360,
     .font = kPoliceBoites},
    {.kind = Kind::Button,
     .name = "Command5",
     .left = 9840,
     .top = 0,
     .width = 855,
     .height = 335,
     .caption = "Calculer"},
    {.kind = Kind::Button,
     .name = "Command6",
     .left = 10680,
     .top = 0,
     .width = 735,
     .height = 335,
     .caption = "Fermer"},
    {.kind = Kind::Button,
     .name = "Command2",
     .left = 11640,
     .top = 0,
     .width = 1095,
     .height = 335,
     .caption = "Caractère"},
    {.kind = Kind::Button,
     .name = "Command3",
     .left = 12720,
     .top = 0,
     .width = 1095,
     .height = 335,
     .caption = "Plan de vie"},
    {.kind = Kind::Button,
     .name = "Command8",
     .left = 13800,
     .top = 0,
     .width = 1095,
     .height = 335,
     .caption = "Tracé de vie"},
    {.kind = Kind::Button,
     .name = "Command7",
     .left = 14900,
     .top = 0,
     .width = 1095,
     .height = 335,
     .caption = "Année"},
};

// Keyboard order through the strip.
constexpr const char* kOrdreTab[] = {"Command1", "Command4", "Text1",    "Text2",    "Text3",
                                     "Text4",    "Text5",    "Command2", "Command3", "Command5",
                                     "Command6", "Command7", "Command8"};

constexpr const char* kNomsBoites[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};

zelto::Text texte(const QString& s) { return ui::typed_text(s); }

// The main window as printing sees it: the dialog computes and shows a window the way the
// toggles do, but a window shown only for printing is hidden again without its tick.
class HoteMdi final : public PrintHost {
 public:
  explicit HoteMdi(FMdi& mdi) : mdi_(mdi) {}

  bool is_open(views::Vue v) const override { return mdi_.is_open(v); }
  void compute_and_show(views::Vue v, bool cocher) override { mdi_.montrer_calculee(v, cocher); }
  void hide_view(views::Vue v) override {
    mdi_.hide_view(v);
    mdi_.set_open(v, false);
  }
  ui::PrintFailure imprimer(views::Vue v) override { return mdi_.fenetre(v)->imprimer(); }
  // The person the windows were computed for; before any computation, the one typed.
  std::pair<QString, QString> names() const override {
    const zelto::PersonRecord& p = mdi_.personne().record;
    if (!p.prenom.empty() || !p.nom.empty())
      return {QString::fromStdU32String(p.prenom), QString::fromStdU32String(p.nom)};
    return {mdi_.boite(zelto::Champ::Text1)->text().trimmed(),
            mdi_.boite(zelto::Champ::Text2)->text().trimmed()};
  }

 private:
  FMdi& mdi_;
};

}  // namespace

FMdi::FMdi(WindowMakers fenetres, people::DataFolder dossier, QWidget* parent)
    : QMainWindow(parent),
      fabrique_(std::move(fenetres)),
      dossier_(std::move(dossier)),
      hote_impression_(std::make_unique<HoteMdi>(*this)) {
  setObjectName("f_mdi");
  setWindowTitle("Zelto Version Pro");

  auto* centre = new QWidget(this);
  auto* colonne = new QVBoxLayout(centre);
  colonne->setContentsMargins(0, 0, 0, 0);
  colonne->setSpacing(0);
  creer_bandeau();
  colonne->addWidget(findChild<QWidget*>("bandeau"));
  espace_ = new QMdiArea(centre);
  espace_->setObjectName("espace");
  espace_->setBackground(ui::color(kFondEspace));
  // Windows taller than the workspace (the life plan) stay reachable.
  espace_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  espace_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  colonne->addWidget(espace_, 1);
  setCentralWidget(centre);
  creer_menus();

  // The window manager's frame is not known before the window is shown: a usual title bar
  // and border.
  constexpr QMargins kCadreFenetre{4, 30, 4, 4};
  const QScreen* ecran = screen();
  const QSize disponible = ecran ? ecran->availableGeometry().size() : QSize(1 << 14, 1 << 14);
  resize(main_window_size(disponible, kCadreFenetre, menuBar()->sizeHint().height(), espace_->frameWidth()));
}

QSize main_window_size(QSize available, QMargins frame, int menu_height, int workspace_frame) {
  int largeur = ui::px(kLargeurClient);
  int hauteur = ui::px(kHauteurClient);
  for (const views::ViewRow& v : views::kViews) {
    const QRect place = ui::px_rect(v.place.left, v.place.top, v.place.width, v.place.height);
    largeur = std::max(largeur, place.left() + place.width() + 2 * workspace_frame);
    hauteur = std::max(hauteur, ui::px(kHauteurBandeau) + place.top() + place.height() + 2 * workspace_frame);
  }
  const QSize plus_grand = available.shrunkBy(frame);
  return {std::min(largeur, plus_grand.width()), std::min(hauteur + menu_height, plus_grand.height())};
}

FMdi::~FMdi() {
  // The analysis windows go with the workspace after this object is gone: their unload
  // must not reach it any more.
  for (const EtatVue& e : vues_)
    if (e.fenetre) disconnect(e.fenetre, nullptr, this, nullptr);
}

void FMdi::creer_bandeau() {
  auto* bandeau = new QWidget(this);
  bandeau->setObjectName("bandeau");
  bandeau->setFixedHeight(ui::px(kHauteurBandeau));
  ui::set_back_color(bandeau, zelto::kJaunePale);
  ui::build_controls(bandeau, kBandeau);

  for (const char* nom : kNomsBoites) ui::control<QLineEdit>(bandeau, nom)->setMaxLength(32767);
  for (std::size_t i = 1; i < std::size(kOrdreTab); ++i)
    setTabOrder(ui::control(bandeau, kOrdreTab[i - 1]), ui::control(bandeau, kOrdreTab[i]));

  auto bouton = [bandeau](const char* nom) { return ui::control<QPushButton>(bandeau, nom); };
  connect(bouton("Command1"), &QPushButton::clicked, this, &FMdi::ouvrir);
  connect(bouton("Command4"), &QPushButton::clicked, this, &FMdi::enregistrer);
  connect(bouton("Command5"), &QPushButton::clicked, this, &FMdi::calculer);
  connect(bouton("Command6"), &QPushButton::clicked, this, &FMdi::fermer);
  for (const views::ViewRow& v : views::kViews)
    connect(bouton(v.strip_button), &QPushButton::clicked, this, [this, vue = v.vue] { basculer(vue); });
}

void FMdi::creer_menus() {
  auto menu = [this](const char* nom, const QString& titre) {
    QMenu* m = menuBar()->addMenu(titre);
    m->setObjectName(nom);
    return m;
  };
  auto entree = [](QMenu* m, const char* nom, const QString& texte) {
    QAction* a = m->addAction(texte);
    a->setObjectName(nom);
    return a;
  };

  QMenu* fichier = menu("m_fichier", "&Fichier");
  connect(entree(fichier, "m_ouvrir", "&Ouvrir"), &QAction::triggered, this, &FMdi::ouvrir);
  connect(entree(fichier, "m_enregistrer", "&Enregistrer"), &QAction::triggered, this, &FMdi::enregistrer);
  connect(entree(fichier, "m_imprimer", "&Imprimer"), &QAction::triggered, this, &FMdi::imprimer);
  connect(entree(fichier, "m_femer", "&Fermer"), &QAction::triggered, this, &FMdi::fermer);
  connect(entree(fichier, "m_quitter", "&Quitter"), &QAction::triggered, this, &FMdi::quitter);

  QMenu* affichage = menu("m_affichage", "&Affichage");
  for (const views::ViewRow& v : views::kViews) {
    QAction* a = entree(affichage, v.menu.name, QString::fromUtf8(v.menu.text));
    a->setCheckable(true);
    etat(v.vue).coche = a;
    // Qt flips the tick before it reports the choice; the tick follows the open flag
    // instead, which the toggle then moves.
    connect(a, &QAction::triggered, this, [this, a, vue = v.vue](bool coche_par_qt) {
      a->setChecked(!coche_par_qt);
      basculer(vue);
    });
  }

  QMenu* definitions = menu("m_definitions", "&Définitions");
  for (const views::ViewRow& v : views::kViews)
    connect(entree(definitions, v.definitions.name, QString::fromUtf8(v.definitions.text)),
            &QAction::triggered, this, [this, vue = v.vue] { montrer_definitions(vue); });

  QMenu* aide = menu("m_aide", "&?");
  connect(entree(aide, "m_apropos", "&A propos..."), &QAction::triggered, this, &FMdi::a_propos);
}

// ---- The five boxes ----

QLineEdit* FMdi::boite(zelto::Champ champ) const {
  return ui::control<QLineEdit>(this, kNomsBoites[static_cast<int>(champ)]);
}

zelto::PersonInput FMdi::input() const {
  using zelto::Champ;
  return {texte(boite(Champ::Text1)->text()), texte(boite(Champ::Text2)->text()),
          texte(boite(Champ::Text3)->text()), texte(boite(Champ::Text4)->text()),
          texte(boite(Champ::Text5)->text())};
}

void FMdi::focus_box(zelto::Champ champ) {
  focus_demande_ = champ;
  boite(champ)->setFocus(Qt::OtherFocusReason);
}

void FMdi::effacer() {
  for (const char* nom : kNomsBoites) ui::control<QLineEdit>(this, nom)->clear();
}

void FMdi::fixer_texte(zelto::Champ champ, const QString& t) { boite(champ)->setText(t); }

void FMdi::fill_boxes(const zelto::PersonInput& s) {
  fixer_texte(zelto::Champ::Text1, QString::fromStdU32String(s.prenom));
  fixer_texte(zelto::Champ::Text2, QString::fromStdU32String(s.nom));
  fixer_texte(zelto::Champ::Text3, QString::fromStdU32String(s.jour));
  fixer_texte(zelto::Champ::Text4, QString::fromStdU32String(s.mois));
  fixer_texte(zelto::Champ::Text5, QString::fromStdU32String(s.annee));
}

// ---- The analysis windows ----

bool FMdi::is_open(views::Vue vue) const { return etat(vue).ouvert; }
void FMdi::set_open(views::Vue vue, bool o) { etat(vue).ouvert = o; }
bool FMdi::coche(views::Vue vue) const { return etat(vue).coche->isChecked(); }
void FMdi::cocher(views::Vue vue, bool c) { etat(vue).coche->setChecked(c); }

ui::AnalysisWindow* FMdi::loaded_window(views::Vue vue) const { return etat(vue).fenetre; }

ui::AnalysisWindow* FMdi::fenetre(views::Vue vue) {
  EtatVue& e = etat(vue);
  if (e.fenetre) return e.fenetre;
  ui::AnalysisWindow* w = fabrique_[static_cast<std::size_t>(vue)](personne_, *this);
  QMdiSubWindow* cadre = espace_->addSubWindow(w);
  cadre->setAttribute(Qt::WA_DeleteOnClose);
  cadre->hide();
  connect(w, &ui::AnalysisWindow::unloaded, this, [this, vue] { dechargement(vue); });
  e.fenetre = w;
  w->charger();
  return w;
}

void FMdi::montrer(views::Vue vue) {
  ui::AnalysisWindow* w = fenetre(vue);
  QMdiSubWindow* cadre = w->subwindow();
  cadre->show();
  cadre->raise();
  espace_->setActiveSubWindow(cadre);
}

void FMdi::hide_view(views::Vue vue) {
  if (ui::AnalysisWindow* w = etat(vue).fenetre) w->subwindow()->hide();
}

void FMdi::unload(views::Vue vue) {
  ui::AnalysisWindow* w = etat(vue).fenetre;
  if (!w) return;
  QWidget* cadre = w->subwindow();
  delete (cadre ? cadre : static_cast<QWidget*>(w));
}

void FMdi::dechargement(views::Vue vue) {
  EtatVue& e = etat(vue);
  e.fenetre = nullptr;
  e.ouvert = false;
  e.coche->setChecked(false);
}

// ---- Commands ----

void FMdi::debut_commande() { focus_demande_.reset(); }

void FMdi::fin_commande() {
  if (focus_demande_) boite(*focus_demande_)->setFocus(Qt::OtherFocusReason);
}

bool FMdi::verifier_complet() {
  if (const auto echec = zelto::verifier_complet(input())) {
    ui::show_check_failure(this, *echec);
    return false;
  }
  return true;
}

std::optional<zelto::CheckFailure> FMdi::recalculer(views::Vue vue) {
  ui::AnalysisWindow* w = fenetre(vue);
  w->effacer();
  auto echec = w->calcul();
  if (!echec) w->set_years(annees_);
  return echec;
}

std::optional<zelto::CheckFailure> FMdi::montrer_calculee(views::Vue vue, bool coche) {
  auto echec = recalculer(vue);
  montrer(vue);
  if (coche) cocher(vue, true);
  set_open(vue, true);
  return echec;
}

std::optional<zelto::CheckFailure> FMdi::calculer_personne() {
  return fenetre(views::person_view())->calcul();
}

void FMdi::basculer(views::Vue vue) {
  if (!verifier_complet()) return;
  if (is_open(vue)) {
    hide_view(vue);
    cocher(vue, false);
    set_open(vue, false);
    return;
  }
  debut_commande();
  // The chart's `calcul` checks the boxes and stores the person the other windows read;
  // it runs on the chart even when the chart itself stays hidden.
  if (!view(vue).stores_person) calculer_personne();
  montrer_calculee(vue, true);
  fin_commande();
}

void FMdi::calculer() {
  if (!verifier_complet()) return;
  debut_commande();
  montrer_calculee(views::person_view(), true);
  for (const views::ViewRow& v : views::kViews)
    if (v.recomputed_by_calculer && is_open(v.vue)) recalculer(v.vue);
  fin_commande();
}

void FMdi::fermer() {
  effacer();
  for (views::Vue v : views::by_rank(&views::ViewRow::close_rank)) {
    if (!is_open(v)) continue;
    unload(v);
    cocher(v, false);
    set_open(v, false);
  }
}

void FMdi::quitter() { close(); }

void FMdi::closeEvent(QCloseEvent* event) {
  // The definitions windows and dialogs are separate windows: they end with the program.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isWindow()) w->close();
  event->accept();
}

void FMdi::ouvrir() { Ouvrir::montrer(*espace_, *this, chemin_donnees()); }

void FMdi::enregistrer() { enregistrer_personne(*this, chemin_donnees(), this); }

std::filesystem::path FMdi::chemin_donnees() const { return dossier_.path; }

void FMdi::imprimer() {
  if (!verifier_complet()) return;
  if (!dialogue_impression_) dialogue_impression_ = new FImprimer(*hote_impression_, this);
  dialogue_impression_->show();
  dialogue_impression_->raise();
  dialogue_impression_->activateWindow();
}

FImprimer* FMdi::dialogue_impression() const { return dialogue_impression_; }

// ---- Definitions and About ----

FAide* FMdi::definitions(views::Vue vue) const { return aides_[static_cast<std::size_t>(vue)]; }

void FMdi::montrer_definitions(views::Vue vue) {
  QPointer<FAide>& aide = aides_[static_cast<std::size_t>(vue)];
  if (!aide) aide = new FAide(vue, this);
  aide->show();
  aide->raise();
  aide->activateWindow();
}

// The program's name and version, then where its users write to.
void FMdi::a_propos() {
  ui::messages().show(this, "Zelto Version Pro", QStringLiteral("Zelto Version Pro 2.0\n" ZELTO_CONTACT),
                      ui::Icon::Information);
}

}  // namespace shell
