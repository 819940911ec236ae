#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "people/data_folder.h"
#include "shell/data_folder_notice.h"
#include "shell/f_mdi.h"
#include "shell/print_command.h"
#include "shell/start_up.h"
#include "shell/view_windows.h"
#include "ui/fonts.h"
#include "ui/french.h"

int main(int argc, char** argv) {
  // `zelto export` never comes here: the launcher answers it without Qt.
  if (argc >= 2 && std::string(argv[1]) == "print") {
    // Nothing is shown: without a platform chosen, none is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zelto");
    ui::install_fonts();
    ui::install_french();
    const std::vector<std::string> args(argv + 2, argv + argc);
    return shell::run_print(args, std::cout, std::cerr);
  }
  // --help and --version need no display: they are answered before Qt looks for one.
  if (const auto statut = cli::read_command_line({argv + 1, argv + argc}, false, std::cout, std::cerr))
    return *statut;

  QApplication app(argc, argv);
  ui::install_french();
  if (const auto statut = cli::read_command_line({argv + 1, argv + argc}, true, std::cout, std::cerr))
    return *statut;
  shell::prepare_application();

  const people::DataFolder dossier = people::data_folder();
  shell::FMdi f_mdi(shell::program_windows(), dossier);
  f_mdi.show();
  shell::close_on_termination(f_mdi);
  shell::announce_data_folder(&f_mdi, dossier);
  return QApplication::exec();
}
