#include "shell/f_mdi.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "cli/command_line.h"
#include "core/captions.h"
#include "shell/enregistrer.h"
#include "shell/f_aide.h"
#include "shell/f_comparaison.h"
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

// Keyboard order through the strip: left to right, as it reads on screen.
constexpr const char* kOrdreTab[] = {"Command1", "Command4", "Text1",    "Text2",    "Text3",
                                     "Text4",    "Text5",    "Command5", "Command6", "Command2",
                                     "Command3", "Command8", "Command7"};

constexpr const char* kNomsBoites[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};
// What a screen reader says for each box: the captions "jj", "mm" and "aaaa" are read
// letter by letter.
constexpr const char* kNomsAccessibles[] = {"Prénom", "Nom", "Jour", "Mois", "Année"};

zelto::Text texte(const QString& s) { return ui::typed_text(s); }

// The desktop's key for a command, or the usual one where the desktop's keyboard scheme
// has none (Windows's knows no key to quit).
QKeySequence touche_standard(QKeySequence::StandardKey cle, QKeySequence usuelle) {
  const QList<QKeySequence> touches = QKeySequence::keyBindings(cle);
  return touches.isEmpty() ? usuelle : touches.front();
}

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

  // Tab, F6, Ctrl+Tab and the rest reach the main window before any control: a window of
  // the workspace would otherwise keep Tab to itself.
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nouveau) {
    if (nouveau && bandeau()->isAncestorOf(nouveau)) dernier_du_bandeau_ = nouveau;
  });
  connect(espace_, &QMdiArea::subWindowActivated, this, &FMdi::suivre_fenetre_active);
  suivre_fenetre_active();
  boite(zelto::Champ::Text1)->setFocus(Qt::OtherFocusReason);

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
  qApp->removeEventFilter(this);
  // The strip goes before this object does; the focus moving meanwhile must not reach it.
  disconnect(qApp, nullptr, this, nullptr);
  disconnect(espace_, nullptr, this, nullptr);
  // The analysis windows go with the workspace after this object is gone: their unload
  // must not reach it any more.
  for (const EtatVue& e : vues_)
    if (e.fenetre) disconnect(e.fenetre, nullptr, this, nullptr);
  if (comparaison_) disconnect(comparaison_, nullptr, this, nullptr);
}

void FMdi::creer_bandeau() {
  auto* bandeau = new QWidget(this);
  bandeau->setObjectName("bandeau");
  bandeau->setFixedHeight(ui::px(kHauteurBandeau));
  ui::set_back_color(bandeau, zelto::kJaunePale);
  ui::build_controls(bandeau, kBandeau);

  for (std::size_t i = 0; i < std::size(kNomsBoites); ++i) {
    auto* boite = ui::control<QLineEdit>(bandeau, kNomsBoites[i]);
    boite->setMaxLength(32767);
    boite->setAccessibleName(QString::fromUtf8(kNomsAccessibles[i]));
    connect(boite, &QLineEdit::returnPressed, this, &FMdi::calculer);
  }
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
  auto entree = [](QMenu* m, const char* nom, const QString& texte, QKeySequence touches = {}) {
    QAction* a = m->addAction(texte);
    a->setObjectName(nom);
    a->setShortcut(touches);
    return a;
  };

  QMenu* fichier = menu("m_fichier", "&Fichier");
  connect(entree(fichier, "m_ouvrir", "&Ouvrir", touche_standard(QKeySequence::Open, Qt::CTRL | Qt::Key_O)),
          &QAction::triggered, this, &FMdi::ouvrir);
  connect(entree(fichier, "m_enregistrer", "&Enregistrer",
                 touche_standard(QKeySequence::Save, Qt::CTRL | Qt::Key_S)),
          &QAction::triggered, this, &FMdi::enregistrer);
  connect(
      entree(fichier, "m_imprimer", "&Imprimer", touche_standard(QKeySequence::Print, Qt::CTRL | Qt::Key_P)),
      &QAction::triggered, this, &FMdi::imprimer);
  connect(entree(fichier, "m_femer", "&Fermer"), &QAction::triggered, this, &FMdi::fermer);
  connect(entree(fichier, "m_quitter", "&Quitter", touche_standard(QKeySequence::Quit, Qt::CTRL | Qt::Key_Q)),
          &QAction::triggered, this, &FMdi::quitter);
  // "Calculer" has no menu entry of its own: its key is the window's, shown on the strip
  // button's tooltip.
  auto* calcul = new QAction(this);
  calcul->setObjectName("k_calculer");
  calcul->setShortcut(Qt::Key_F5);
  addAction(calcul);
  connect(calcul, &QAction::triggered, this, &FMdi::calculer);
  ui::control(this, "Command5")
      ->setToolTip(
          QStringLiteral("Calculer (%1)").arg(calcul->shortcut().toString(QKeySequence::NativeText)));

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
  const views::WorkspaceRow& c = views::workspace_row(views::Autre::Comparaison);
  coche_comparaison_ = entree(affichage, c.menu.name, QString::fromUtf8(c.menu.text));
  coche_comparaison_->setCheckable(true);
  connect(coche_comparaison_, &QAction::triggered, this, [this](bool coche_par_qt) {
    coche_comparaison_->setChecked(!coche_par_qt);
    basculer_comparaison();
  });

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
  // The open dialog closes next, which hands the focus back to the strip; it lands on the
  // first box, ready for the next change.
  dernier_du_bandeau_ = boite(zelto::Champ::Text1);
  boite(zelto::Champ::Text1)->setFocus(Qt::OtherFocusReason);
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
  // The window comes to the front, but the keys stay on the strip where they were typed:
  // the next button is one Tab away, the window one F6.
  QWidget* focus = focusWidget();
  cadre->show();
  cadre->raise();
  espace_->setActiveSubWindow(cadre);
  if (focus && bandeau()->isAncestorOf(focus) && focus->isVisible()) focus->setFocus(Qt::OtherFocusReason);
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
  const auto echec = montrer_calculee(views::person_view(), true);
  for (const views::ViewRow& v : views::kViews)
    if (v.recomputed_by_calculer && is_open(v.vue)) recalculer(v.vue);
  // The chart has shown a refusal already; the comparison keeps its column as it was.
  if (!echec && comparaison_ouverte_ && comparaison_) comparaison_->rafraichir_premiere();
  fin_commande();
}

FComparaison* FMdi::comparaison() const { return comparaison_; }

void FMdi::basculer_comparaison() {
  if (!verifier_complet()) return;
  if (comparaison_ouverte_ && comparaison_) {
    comparaison_->parentWidget()->hide();
    comparaison_ouverte_ = false;
    coche_comparaison_->setChecked(false);
    return;
  }
  if (!comparaison_) {
    auto* f = new FComparaison(*this, espace_, dossier_.path);
    QMdiSubWindow* cadre = espace_->addSubWindow(f);
    cadre->setAttribute(Qt::WA_DeleteOnClose);
    cadre->hide();
    f->charger();
    connect(f, &FComparaison::unloaded, this, [this] {
      comparaison_ouverte_ = false;
      coche_comparaison_->setChecked(false);
    });
    comparaison_ = f;
  }
  if (!comparaison_->rafraichir_premiere()) return;
  QWidget* cadre = comparaison_->parentWidget();
  cadre->show();
  cadre->raise();
  espace_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cadre));
  comparaison_ouverte_ = true;
  coche_comparaison_->setChecked(true);
}

void FMdi::fermer() {
  effacer();
  for (views::Vue v : views::by_rank(&views::ViewRow::close_rank)) {
    if (!is_open(v)) continue;
    unload(v);
    cocher(v, false);
    set_open(v, false);
  }
  // The comparison's first column is the person of the boxes just emptied.
  if (comparaison_) delete comparaison_->parentWidget();
  dernier_du_bandeau_ = boite(zelto::Champ::Text1);
  rendre_focus();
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

// ---- The keyboard ----

QWidget* FMdi::bandeau() const { return findChild<QWidget*>("bandeau"); }

namespace {

bool prend_tab(const QWidget* w) {
  return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
}

bool sans_modificateur(const QKeyEvent& e) {
  return !(e.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
}

}  // namespace

std::vector<QWidget*> FMdi::ordre_clavier() const {
  std::vector<QWidget*> ordre;
  for (const char* nom : kOrdreTab)
    if (QWidget* w = ui::control(bandeau(), nom); prend_tab(w)) ordre.push_back(w);
  QMdiSubWindow* active = espace_->activeSubWindow();
  if (!active || !active->isVisible() || !active->widget()) return ordre;
  QWidget* contenu = active->widget();
  for (QWidget* w = contenu->nextInFocusChain(); w != contenu && contenu->isAncestorOf(w);
       w = w->nextInFocusChain())
    if (prend_tab(w)) ordre.push_back(w);
  return ordre;
}

void FMdi::tabulation(bool suivant) {
  const std::vector<QWidget*> ordre = ordre_clavier();
  if (ordre.empty()) return;
  const auto ici = std::find(ordre.begin(), ordre.end(), focusWidget());
  const auto n = static_cast<std::ptrdiff_t>(ordre.size());
  // From a control outside the order (a window's frame), Tab starts the strip again.
  std::ptrdiff_t i = ici == ordre.end() ? (suivant ? -1 : 0) : ici - ordre.begin();
  i = ((i + (suivant ? 1 : -1)) % n + n) % n;
  ordre[static_cast<std::size_t>(i)]->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void FMdi::changer_de_zone() {
  QMdiSubWindow* active = espace_->activeSubWindow();
  const bool dans_bandeau = focusWidget() && bandeau()->isAncestorOf(focusWidget());
  // Once the window in front has been hidden, none is active: the next one shown is.
  if (dans_bandeau && (!active || !active->isVisible())) {
    espace_->activateNextSubWindow();
    active = espace_->activeSubWindow();
  }
  if (dans_bandeau && active && active->isVisible())
    entrer(active);
  else
    rendre_focus();
}

void FMdi::entrer(QMdiSubWindow* fenetre) {
  for (QWidget* w : ordre_clavier())
    if (fenetre->isAncestorOf(w)) {
      w->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  // A window without a control that takes Tab (the chart) is reached on its frame.
  fenetre->setFocus(Qt::ActiveWindowFocusReason);
}

void FMdi::fenetre_suivante(bool suivante) {
  if (suivante)
    espace_->activateNextSubWindow();
  else
    espace_->activatePreviousSubWindow();
  // The focus follows the window brought to the front.
  QMdiSubWindow* active = espace_->activeSubWindow();
  if (active && active->isVisible() && !active->isAncestorOf(focusWidget()) && active != focusWidget())
    entrer(active);
}

void FMdi::rendre_focus() {
  QWidget* cible = dernier_du_bandeau_;
  if (!cible || !prend_tab(cible)) cible = boite(zelto::Champ::Text1);
  cible->setFocus(Qt::OtherFocusReason);
}

void FMdi::suivre_fenetre_active() {
  // F1 opens the definitions of the window in front; the menu shows it on that entry.
  views::Vue devant = views::person_view();
  if (QMdiSubWindow* active = espace_->activeSubWindow())
    for (const views::ViewRow& v : views::kViews)
      if (loaded_window(v.vue) && loaded_window(v.vue)->subwindow() == active) devant = v.vue;
  for (const views::ViewRow& v : views::kViews)
    if (auto* a = findChild<QAction*>(v.definitions.name))
      a->setShortcut(v.vue == devant ? touche_standard(QKeySequence::HelpContents, Qt::Key_F1)
                                     : QKeySequence());
}

bool FMdi::touche(const QKeyEvent& e) {
  const int k = e.key();
  const bool ctrl = e.modifiers() & Qt::ControlModifier;
  if (e.matches(QKeySequence::Close)) {
    if (QMdiSubWindow* active = espace_->activeSubWindow(); active && active->isVisible()) active->close();
    return true;
  }
  if (ctrl && (k == Qt::Key_Tab || k == Qt::Key_Backtab)) {
    fenetre_suivante(k == Qt::Key_Tab && !(e.modifiers() & Qt::ShiftModifier));
    return true;
  }
  if (!sans_modificateur(e)) return false;
  if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
    tabulation(k == Qt::Key_Tab && !(e.modifiers() & Qt::ShiftModifier));
    return true;
  }
  if (k == Qt::Key_F6) {
    changer_de_zone();
    return true;
  }
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !(e.modifiers() & Qt::ShiftModifier))
    if (auto* bouton = qobject_cast<QPushButton*>(focusWidget())) {
      bouton->click();
      return true;
    }
  return false;
}

bool FMdi::eventFilter(QObject* objet, QEvent* evenement) {
  const QEvent::Type type = evenement->type();
  if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
    auto* w = qobject_cast<QWidget*>(objet);
    if (!w || w != QApplication::focusWidget() || w->window() != this) return false;
    auto* e = static_cast<QKeyEvent*>(evenement);
    if (type == QEvent::ShortcutOverride) {
      // Keys the main window uses are kept from the workspace's own shortcuts (its windows
      // close on Ctrl+F4 by themselves, without giving the focus back).
      const int k = e->key();
      if (e->matches(QKeySequence::Close) || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_F6) {
        e->accept();
        return true;
      }
      return false;
    }
    return touche(*e);
  }
  // A window of the workspace that is hidden or closed takes the focus with it: it comes
  // back to the strip, also after the workspace has brought another window forward.
  if (type == QEvent::Hide && objet->parent() && qobject_cast<QMdiSubWindow*>(objet) &&
      espace_->isAncestorOf(static_cast<QWidget*>(objet)) && isVisible()) {
    rendre_focus();
    QTimer::singleShot(0, this, [this] {
      if (!focusWidget() || !focusWidget()->isVisible() || !bandeau()->isAncestorOf(focusWidget()))
        rendre_focus();
    });
  }
  return false;
}

void FMdi::a_propos() {
  // The release's own number, so that the box and `zelto --version` never disagree, then
  // where its users write to.
  ui::messages().show(
      this, "Zelto Version Pro",
      QStringLiteral("Zelto Version Pro ") + cli::program_version() + QStringLiteral("\n" ZELTO_CONTACT),
      ui::Icon::Information);
}

}  // namespace shell
