#include "shell/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "ui/messages.h"

namespace shell {

namespace {

QString avec_barre(QString chemin) {
  if (!chemin.endsWith('/')) chemin += '/';
  return chemin;
}

// Creates the folder when missing, each missing level readable by the user alone (it holds
// the clients' names and birth dates); true when it then exists and can take new files.
bool preparer(const QString& chemin) {
  QStringList manquants;
  for (QString n = QDir::cleanPath(QDir().absoluteFilePath(chemin)); !QFileInfo::exists(n) && n != "/";
       n = QFileInfo(n).path())
    manquants.prepend(n);
  for (const QString& n : manquants)
    if (!QDir().mkdir(n, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) && !QFileInfo(n).isDir())
      return false;
  const QFileInfo info(chemin);
  return info.isDir() && info.isWritable();
}

}  // namespace

QString user_data_folder() {
#ifdef Q_OS_WIN
  return QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
}

QString program_folder() {
  // Started through `zelto`, the windowed program lives in a private folder: the folder
  // the user knows is that of `zelto`, which names it here.
  if (const QString lanceur = qEnvironmentVariable("ZELTO_PROGRAM_DIR"); !lanceur.isEmpty()) return lanceur;
  return QCoreApplication::applicationDirPath();
}

DataFolder choose_data_folder(const QString& donnees_utilisateur, const QString& programme) {
  const QString app_path = avec_barre(programme);
  const QString base = donnees_utilisateur.trimmed();
  const QString zelto = base.isEmpty() ? app_path + "Zelto" : avec_barre(base) + "Zelto";
  if (preparer(zelto)) return {avec_barre(zelto), true};

  const QString repli = app_path + "Sirvanel";
  return {avec_barre(repli), preparer(repli)};
}

void announce_data_folder(QWidget* parent, const DataFolder& dossier) {
  if (dossier.usable) return;
  ui::messages().show(parent, "Attention",
                      QString("Le dossier de données %1 n'a pas pu être créé : les personnes ne "
                              "pourront pas être enregistrées.")
                          .arg(QDir::toNativeSeparators(dossier.path)),
                      ui::Icon::Exclamation);
}

}  // namespace shell
