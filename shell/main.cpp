#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <iostream>
#include <string>
#include <vector>

#include "shell/export_command.h"
#include "ui/fonts.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "export") {
    const std::vector<std::string> args(argv + 2, argv + argc);
    return shell::executer_export(args, std::cout, std::cerr);
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("Zelto");
  QApplication::setApplicationDisplayName("Zelto Version Pro");
  ui::installer_polices();

  QMainWindow fenetre;
  fenetre.setObjectName("f_mdi");
  fenetre.setWindowTitle("Zelto Version Pro");
  fenetre.setCentralWidget(new QMdiArea);
  fenetre.resize(1240, 760);
  fenetre.show();
  return QApplication::exec();
}
