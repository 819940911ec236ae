// The main window: the five boxes of the person, the buttons and menus that open, hide,
// recompute and close the four analysis windows inside its workspace, and the definitions
// windows.
//
// Flow: the boxes → the character chart's `calcul` checks them and stores the person →
// the other windows compute from that stored person. Every window exists at most once; an
// open flag per analysis window says whether the main window considers it shown, and the
// tick of its "Affichage" entry mirrors that flag.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QSize>
#include <QString>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/person.h"
#include "people/data_folder.h"
#include "shell/people_host.h"
#include "shell/view_windows.h"
#include "ui/analysis_window.h"
#include "ui/person_boxes.h"

class QAction;
class QKeyEvent;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;

namespace shell {

class FAide;
class FComparaison;
class FImprimer;
class PrintHost;

// The main window's size, menu bar included, on a screen whose available area (panels
// left out) is `available` and for a window frame of `frame`: the designed size, made
// taller or wider where an analysis window at its designed place would not show whole;
// never larger than the available area, where the workspace scrolls instead.
// `workspace_frame` is the width of the workspace's own border.
QSize main_window_size(QSize available, QMargins frame, int menu_height, int workspace_frame);

class FMdi : public QMainWindow, public ui::PersonBoxes, public PeopleHost {
  Q_OBJECT

 public:
  FMdi(WindowMakers fenetres, people::DataFolder dossier, QWidget* parent = nullptr);
  ~FMdi() override;

  // The five boxes, as the analysis windows see them.
  zelto::PersonInput input() const override;
  void focus_box(zelto::Champ champ) override;

  // Empties Text1 to Text5, in that order.
  void effacer() override;
  void fixer_texte(zelto::Champ champ, const QString& texte);
  // Text1 to Text5 set to a saved person's texts.
  void fill_boxes(const zelto::PersonInput& saisie) override;
  QLineEdit* boite(zelto::Champ champ) const;

  // The commands of the buttons and menus.
  void ouvrir();
  void enregistrer();
  void imprimer();
  void fermer();
  void quitter();
  void calculer();
  void basculer(views::Vue vue);
  // "Comparaison" in "Affichage": shown with its first column made from the boxes, or
  // hidden.
  void basculer_comparaison();
  void montrer_definitions(views::Vue vue);
  void a_propos();

  // The main window's completeness check: shows its message and returns false when a box
  // is blank.
  bool verifier_complet();

  // What the open dialog and the print dialog work with. Each is one step: no check, no
  // computation, and the flag and the tick are moved separately.
  bool is_open(views::Vue vue) const override;
  void set_open(views::Vue vue, bool ouvert);
  bool coche(views::Vue vue) const;
  void cocher(views::Vue vue, bool coche);
  // The window, loaded (created, added hidden to the workspace, sized and placed) when it
  // is not.
  ui::AnalysisWindow* fenetre(views::Vue vue);
  // The window when it is loaded, nullptr otherwise.
  ui::AnalysisWindow* loaded_window(views::Vue vue) const;
  void montrer(views::Vue vue);
  void hide_view(views::Vue vue);
  // The one way a window is shown computed, for the toggles, "Calculer", the print dialog
  // and `zelto print`: cleared, computed (with the years chosen by `set_years`), shown, its
  // open flag set and, with `cocher`, its "Affichage" entry ticked. A failed check has shown
  // its message; the window is shown all the same, with what its labels then hold.
  std::optional<zelto::CheckFailure> montrer_calculee(views::Vue vue, bool cocher);
  // Clears and computes a window without showing it.
  std::optional<zelto::CheckFailure> recalculer(views::Vue vue);
  // The stored person, checked and stored again by the window that stores it, kept hidden.
  std::optional<zelto::CheckFailure> calculer_personne();
  // Years every window computed from now on shows instead of today's (`zelto print`).
  void set_years(const ui::YearChoice& annees) { annees_ = annees; }
  // Destroys the window now; its unload clears its open flag and its tick.
  void unload(views::Vue vue) override;

  // The comparison window while it exists, and whether it is shown (its tick).
  FComparaison* comparaison() const;
  bool comparaison_ouverte() const { return comparaison_ouverte_; }

  QMdiArea* espace() const { return espace_; }
  const people::DataFolder& dossier_donnees() const { return dossier_; }
  zelto::StoredPerson& personne() { return personne_; }
  // The definitions window of a view while it exists.
  FAide* definitions(views::Vue vue) const;
  // The print dialog while it is open.
  FImprimer* dialogue_impression() const;
  // What the print dialog (and `zelto print`) ask of this window.
  PrintHost& hote_impression() { return *hote_impression_; }

  // The keyboard's way through the main window: the strip from left to right, then the
  // controls of the active window that take the Tab key.
  std::vector<QWidget*> ordre_clavier() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  struct EtatVue {
    QPointer<ui::AnalysisWindow> fenetre;
    bool ouvert = false;
    QAction* coche = nullptr;
  };

  void creer_bandeau();
  void creer_menus();
  EtatVue& etat(views::Vue vue) { return vues_[static_cast<std::size_t>(vue)]; }
  const EtatVue& etat(views::Vue vue) const { return vues_[static_cast<std::size_t>(vue)]; }
  void dechargement(views::Vue vue);
  // A failed check moves the focus into its box; showing a window afterwards must not
  // take it away again.
  void debut_commande();
  void fin_commande();
  std::filesystem::path chemin_donnees() const;
  // What the main window does with a key wherever the focus is in it: true when used.
  bool touche(const QKeyEvent& touche);
  void tabulation(bool suivant);
  // F6: from the strip into the active window and back.
  void changer_de_zone();
  void fenetre_suivante(bool suivante);
  // The focus on the window's first control that takes Tab, or on its frame.
  void entrer(QMdiSubWindow* fenetre);
  QWidget* bandeau() const;
  // The focus back on the strip, on the box or button last used there.
  void rendre_focus();
  void suivre_fenetre_active();

  WindowMakers fabrique_;
  people::DataFolder dossier_;
  zelto::StoredPerson personne_;
  ui::YearChoice annees_;
  QMdiArea* espace_ = nullptr;
  std::array<EtatVue, views::kViewCount> vues_;
  std::array<QPointer<FAide>, views::kViewCount> aides_;
  std::unique_ptr<PrintHost> hote_impression_;
  QPointer<FImprimer> dialogue_impression_;
  std::optional<zelto::Champ> focus_demande_;
  QPointer<QWidget> dernier_du_bandeau_;
  QPointer<FComparaison> comparaison_;
  bool comparaison_ouverte_ = false;
  QAction* coche_comparaison_ = nullptr;
};

}  // namespace shell
