// The open dialog `Ouvrir`: a child of the main window's workspace listing the saved
// people, sorted by surname ("surname;first name;day;month;year"), that puts the chosen
// one back into the five boxes. It reads the file each time it is loaded and is unloaded
// by "-> Ouvrir", a double-click and "Abandonner", so the next showing reads the file again.
//
// Above the list, "Rechercher :" narrows it as the user types (it has the focus when the
// dialog opens; Enter opens the selected or the only person, Escape clears it, the arrow
// keys move in the list). Escape with the search empty, or away from it, closes the dialog. "Supprimer" (or
// the Delete key on the list) removes the selected person from the file after a question; the list loses that
// row and keeps its search. The dialog opens at its designed size plus the search row and can be made larger:
// the list grows with it, the buttons keep to its right-hand side.
#pragma once

#include <QWidget>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "people/people_file.h"
#include "shell/people_host.h"

#include "people/people_search.h"

class QLineEdit;
class QListView;
class QMdiArea;
class QPushButton;

namespace shell {

class Ouvrir : public QWidget {
  Q_OBJECT

 public:
  Ouvrir(PeopleHost& hote, std::filesystem::path dossier, QWidget* parent = nullptr);

  // The dialog of the workspace for that host: the one already shown, brought to the
  // front, or a new one, loaded and shown.
  static Ouvrir* montrer(QMdiArea& espace, PeopleHost& hote, const std::filesystem::path& dossier);

  // The load handler: the list filled from the file, or the missing-file message with
  // "-> Ouvrir" disabled.
  void charger();

  // "-> Ouvrir" (`double_clic` false) and a double-click on an item (true).
  void choisir(bool double_clic);
  // "Abandonner": closes without changing anything.
  void abandonner();
  // "Supprimer": the selected person removed from the file after "Oui" to the question.
  void supprimer();

  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;

 private:
  void fermer();
  void filtrer();
  void ouvrir_avec_entree();
  void ajuster_largeur(const QStringList& textes);

  PeopleHost& hote_;
  std::filesystem::path dossier_;
  QLineEdit* recherche_;
  QListView* liste_;
  class PeopleListModel* elements_;
  QPushButton* ouvrir_;
  QPushButton* supprimer_;
  QPushButton* abandon_;
  people::PeopleFile fichier_;
  std::optional<people::PeopleSearch> search_;
};

// The list's alphabetical order: letters compared without case or accents (œ as "oe", ß as
// "ss"), blanks and punctuation before digits and digits before letters; between texts
// alike on that, the unaccented letter first. Negative, zero or positive as strcmp; zero
// for texts that differ in case only.
int compare_alphabetically(zelto::TextView a, zelto::TextView b);

// The list's items, "surname;first name;day;month;year", in the list's alphabetical order,
// which puts the people in the order of their surnames, with the record of each item.
struct ListItems {
  QStringList textes;
  std::vector<std::size_t> ordre;
};
ListItems list_items(const people::PeopleFile& fichier);

}  // namespace shell
