// Where the saved-people file lives: the user's data folder followed by "Zelto", or, when
// that folder cannot be made, a "Sirvanel" folder beside the program. Worked out at each
// start; nothing is written anywhere else.
#pragma once

#include <QString>

class QWidget;

namespace shell {

struct DataFolder {
  QString path;         // always ends with "/"
  bool usable = false;  // false: not even the fallback folder could be made
};

// The user's per-user data folder as the platform reports it, without creating it: the
// XDG data home on Linux (~/.local/share by default), the roaming application data folder
// on Windows. Empty when the platform has none.
QString user_data_folder();

// The folder of the running program.
QString program_folder();

// Chooses and creates the data folder from the user's data folder (may be empty) and the
// program's folder.
DataFolder choose_data_folder(const QString& donnees_utilisateur, const QString& programme);

// Tells the user, once, when saving will not be possible.
void announce_data_folder(QWidget* parent, const DataFolder& dossier);

}  // namespace shell
