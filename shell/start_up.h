// What the windowed program sets up once its QApplication exists, before the main window:
// its name, icon and style, and the fonts the design names.
#pragma once

class QWidget;

namespace shell {

void prepare_application();

// The session ending (SIGTERM, SIGHUP) or Ctrl+C in a terminal (SIGINT) closes the main
// window as "Quitter" does, so the program ends with status 0 rather than being cut off.
void close_on_termination(QWidget& fenetre);

}  // namespace shell
