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

class QListWidget;
class QMdiArea;
class QPushButton;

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
  QListWidget* liste_;
  QPushButton* ouvrir_;
  std::vector<SavedPerson> personnes_;
  std::vector<std::size_t> ordre_;  // row of the list -> index in personnes_
};

// The list's items, "surname;first name;day;month;year", in the list's alphabetical order
// (case-insensitive), with the index of each person in `personnes`.
struct ElementsListe {
  QStringList textes;
  std::vector<std::size_t> ordre;
};
ElementsListe elements_liste(const std::vector<SavedPerson>& personnes);

}  // namespace shell
