// Writes the program's icon as PNG files, SIZExSIZE/apps/zelto.png under the folder given,
// drawn by the code that draws the window icon: desktops and software centres that want a
// picture rather than the SVG show the same one.
//
//   zelto_render_icons FOLDER SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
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
    const int taille = texte.toInt();
    const QPixmap image = icone.pixmap(QSize(taille, taille));
    // Only the sizes the icon is drawn at: a scaled picture would be blurred.
    if (image.size() != QSize(taille, taille)) {
      std::cerr << "zelto_render_icons: the icon is not drawn at " << texte.toStdString() << " pixels\n";
      return 1;
    }
    const QString dossier = QStringLiteral("%1/%2x%2/apps").arg(args[1], texte);
    if (!QDir().mkpath(dossier) || !image.save(dossier + "/zelto.png")) {
      std::cerr << "zelto_render_icons: cannot write " << dossier.toStdString() << "/zelto.png\n";
      return 1;
    }
  }
  return 0;
}
