// The open dialog `Ouvrir`: a child of the main window's workspace listing the saved
// people, sorted by surname ("surname;first name;day;month;year"), that puts the chosen
// one back into the five boxes. It reads the file each time it is loaded and is unloaded
// by each of its actions, so the next showing reads the file again.
#pragma once

#include <QWidget>
#include <cstddef>
#include <filesystem>
#include <vector>

#include "shell/people_file.h"
#include "shell/people_host.h"

class QListView;
class QMdiArea;
class QPushButton;
class QStringListModel;

namespace shell {

class Ouvrir : public QWidget {
  Q_OBJECT

 public:
  Ouvrir(PeopleHost& hote, std::filesystem::path dossier, QWidget* parent = nullptr);

  // The dialog of the workspace: the one already shown, brought to the front, or a new
  // one, loaded and shown.
  static Ouvrir* montrer(QMdiArea& espace, PeopleHost& hote, const std::filesystem::path& dossier);

  // The load handler: the list filled from the file, or the missing-file message with
  // "-> Ouvrir" disabled.
  void charger();

  // "-> Ouvrir" (`double_clic` false) and a double-click on an item (true).
  void choisir(bool double_clic);
  // "Abandonner": closes without changing anything.
  void abandonner();

 private:
  void fermer();

  PeopleHost& hote_;
  std::filesystem::path dossier_;
  QListView* liste_;
  QStringListModel* elements_;
  QPushButton* ouvrir_;
  PeopleFile fichier_;
  std::vector<std::size_t> ordre_;  // row of the list -> record of fichier_
};

// The list's alphabetical order: letters compared without case or accents (œ as "oe", ß as
// "ss"), blanks and punctuation before digits and digits before letters; between texts
// alike on that, the unaccented letter first. Negative, zero or positive as strcmp; zero
// for texts that differ in case only.
int comparer_alphabetique(zelto::TexteVue a, zelto::TexteVue b);

// The list's items, "surname;first name;day;month;year", in the list's alphabetical order,
// which puts the people in the order of their surnames, with the record of each item.
struct ElementsListe {
  QStringList textes;
  std::vector<std::size_t> ordre;
};
ElementsListe elements_liste(const PeopleFile& fichier);

}  // namespace shell
