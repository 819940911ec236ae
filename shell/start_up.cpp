#include "shell/start_up.h"

#include <QApplication>

#include "shell/app_icon.h"
#include "ui/fonts.h"
#include "ui/program_style.h"

namespace shell {

void prepare_application() {
  QApplication::setApplicationName("Zelto");
  // No display name: Qt would append it to every window title, and the titles are the
  // program's own ("Erreur", "Attention", "Définitions", "Imprimer").
  QApplication::setDesktopFileName("zelto");
  QApplication::setWindowIcon(program_icon());
  QApplication::setStyle(new ui::ProgramStyle);
  ui::install_fonts();
}

}  // namespace shell
