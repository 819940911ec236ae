// The "Comparaison" window: two to six people side by side in the main window's workspace,
// one row per value of the character chart and of the life plan for the year, each cell
// as those windows show it, the rows that differ marked "≠" and in bold.
//
// The first column is always the person of the five boxes: the main window refreshes it
// on opening, on "Calculer" and on Enter in a box. "Ajouter…" opens a small form holding
// the five fields, filled in from the boxes, so that a name variant is one field changed;
// "Depuis les enregistrés…" adds a saved person through the open dialog's list and search.
// A person the checks refuse is not added: the check's own message, and the form stays.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/person.h"
#include "ui/person_boxes.h"
#include "ui/printing.h"
#include "views/comparaison/comparaison.h"

class QCheckBox;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QTableView;

namespace shell {

class Ouvrir;
class ModeleComparaison;

// The person a comparison column is made from: the checks the chart runs, then the
// context its single export would give it for today. The failed check, if any.
std::optional<zelto::CheckFailure> preparer_personne(const zelto::PersonInput& saisie,
                                                     zelto::ExportContext& ctx);

// The comparison on paper as the window shows it: the "≠" column, the rows' names, one
// column per person headed by its name; only the rows that differ with
// `differences_seulement`. The title line is "Zelto Pro - Comparaison".
ui::PrintedTable table_comparaison(const comparaison::Comparison& c, bool differences_seulement);
// Adds that table to the running document (ui::document()).
ui::PrintFailure imprimer_comparaison(const comparaison::Comparison& c, bool differences_seulement);

// "Ajouter…": the five fields of a person to compare. Closed once its person is added.
class FAjout : public QDialog, public ui::PersonBoxes {
  Q_OBJECT

 public:
  FAjout(const zelto::PersonInput& depart, QWidget* parent = nullptr);

  zelto::PersonInput input() const override;
  void focus_box(zelto::Champ champ) override;
  QLineEdit* boite(zelto::Champ champ) const;

 signals:
  // "Ajouter": the window answers with `accept()` once it took the person.
  void personne_choisie(const zelto::PersonInput& saisie);
};

class FComparaison : public QWidget {
  Q_OBJECT

 public:
  // `espace` and `dossier`: where "Depuis les enregistrés…" shows the saved people.
  FComparaison(ui::PersonBoxes& boites, QMdiArea* espace, std::filesystem::path dossier,
               QWidget* parent = nullptr);
  ~FComparaison() override;

  // The first column made again from the boxes; false after the check's message.
  bool rafraichir_premiere();
  // A column more; false, with the check's message over `parent`, when the person is
  // refused (or six are already compared).
  bool ajouter(const zelto::PersonInput& saisie, QWidget* parent);
  // Removes a column (not the first, which is the boxes' person).
  void retirer(int colonne);
  // The column of the current cell, when it is a person other than the first.
  std::optional<int> colonne_choisie() const;

  // "Ajouter…", "Depuis les enregistrés…", "Retirer", "Imprimer…".
  FAjout* ouvrir_ajout();
  Ouvrir* ouvrir_enregistres();
  void imprimer();
  // "Différences seulement".
  void montrer_differences(bool seulement);

  bool differences_seulement() const { return differences_seulement_; }

  const comparaison::Comparison& comparaison() const { return comparaison_; }
  QTableView* tableau() const { return tableau_; }

  // Size and place in the workspace, as the analysis windows' load handlers do.
  void charger();

 signals:
  void unloaded();

 private:
  void actualiser();

  ui::PersonBoxes& boites_;
  QMdiArea* espace_;
  std::filesystem::path dossier_;
  comparaison::Comparison comparaison_;
  bool differences_seulement_ = false;
  ModeleComparaison* modele_;
  QTableView* tableau_;
  QPushButton* ajouter_;
  QPushButton* enregistres_;
  QPushButton* retirer_;
  QPushButton* imprimer_;
  QCheckBox* differences_;
  QPointer<FAjout> ajout_;
  QPointer<Ouvrir> liste_enregistres_;
  class HoteEnregistres;
  std::unique_ptr<HoteEnregistres> hote_enregistres_;
};

}  // namespace shell
