// Writes the program's icon as scalable/apps/zelto.svg and as PNG files,
// SIZExSIZE/apps/zelto.png, under the folder given, from the drawing the window icon
// paints: desktops and software centres show the same picture wherever they take it from.
//
//   zelto_render_icons FOLDER SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <fstream>
#include <iostream>

#include "shell/app_icon.h"

int main(int argc, char** argv) {
  // Drawing needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = QGuiApplication::arguments();
  if (args.size() < 3) {
    std::cerr << "usage: zelto_render_icons FOLDER SIZE...\n";
    return 64;
  }
  const QIcon icone = shell::program_icon();
  for (const QString& texte : args.mid(2)) {
    bool nombre = false;
    const int taille = texte.toInt(&nombre);
    if (!nombre || taille <= 0) {
      std::cerr << "zelto_render_icons: not a size in pixels: " << texte.toStdString() << "\n";
      return 64;
    }
    // The icon is drawn at the size asked, never scaled.
    const QPixmap image = icone.pixmap(QSize(taille, taille));
    const QString dossier = QStringLiteral("%1/%2x%2/apps").arg(args[1], texte);
    if (!QDir().mkpath(dossier) || !image.save(dossier + "/zelto.png")) {
      std::cerr << "zelto_render_icons: cannot write " << dossier.toStdString() << "/zelto.png\n";
      return 1;
    }
  }
  const QString scalable = args[1] + QStringLiteral("/scalable/apps");
  if (!QDir().mkpath(scalable)) {
    std::cerr << "zelto_render_icons: cannot make " << scalable.toStdString() << "\n";
    return 1;
  }
  std::ofstream svg((scalable + "/zelto.svg").toStdString(), std::ios::binary | std::ios::trunc);
  if (!(svg << shell::icone_svg()) || !svg.flush()) {
    std::cerr << "zelto_render_icons: cannot write " << scalable.toStdString() << "/zelto.svg\n";
    return 1;
  }
  return 0;
}
