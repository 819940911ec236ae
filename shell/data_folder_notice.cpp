/*
 * Warns the user, only when the data folder cannot be used, with the folder's path in native
 * separators.
 */
#include "shell/data_folder_notice.h"

#include <QDir>
#include <QFile>
#include <QString>

#include "ui/messages.h"

namespace shell {

void announce_data_folder(QWidget* parent, const people::DataFolder& dossier) {
  if (dossier.usable) return;
  // The path's bytes are decoded with Qt's local file-name encoding before display.
  ui::messages().show(parent, "Attention",
                      QString("Le dossier de données %1 n'a pas pu être créé : les personnes ne "
                              "pourront pas être enregistrées.")
                          .arg(QDir::toNativeSeparators(QFile::decodeName(dossier.path.c_str()))),
                      ui::Icon::Exclamation);
}

}  // namespace shell
