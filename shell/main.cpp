#include <QApplication>
#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/session.h"
#include "people/data_folder.h"
#include "shell/data_folder_notice.h"
#include "shell/f_mdi.h"
#include "shell/print_command.h"
#include "shell/start_up.h"
#include "shell/view_windows.h"
#include "ui/fonts.h"
#include "ui/french.h"

namespace {

// While QApplication starts: Qt ends on a fatal error when no platform plugin can start (a
// DISPLAY naming a display that is gone, say). The program says so in its own words and
// exits with the no-display status rather than aborting; Qt's own lines about the platform
// are held meanwhile, and given back unchanged when the start goes well.
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
QtMessageHandler previous_handler = nullptr;
std::vector<HeldMessage> held_messages;

void platform_start_handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const bool platform = context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa");
  if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
    const QByteArray ecran = qgetenv("DISPLAY");
    std::cerr << "zelto : la fenêtre de Zelto Version Pro a besoin d'une session graphique, et l'écran "
              << (ecran.isEmpty() ? std::string("demandé") : "« " + ecran.toStdString() + " »")
              << " ne peut pas être ouvert.\n"
                 "Sans écran, « zelto export » (le JSON des fenêtres) et « zelto print » (l'impression ou "
                 "le PDF) fonctionnent : voyez « zelto --help ».\n";
    std::cerr.flush();
    std::_Exit(cli::kExitNoDisplay);
  }
  if (platform && type != QtFatalMsg) {
    held_messages.push_back({type, context.category, text});
    return;
  }
  previous_handler(type, context, text);
}

void platform_started() {
  qInstallMessageHandler(previous_handler);
  for (const HeldMessage& m : held_messages) {
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.constData());
    previous_handler(m.type, context, m.text);
  }
  held_messages.clear();
}

}  // namespace

int main(int argc, char** argv) {
  // Qt keeps its sockets there; set before Qt looks for it, Qt has nothing to warn about.
  cli::provide_runtime_folder();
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
  // The whole command line is read before Qt looks for a display: --help and --version need
  // none, and a wrong command line is refused the same way with or without one.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto statut = cli::read_command_line(args, std::cout, std::cerr)) return *statut;
  if (const auto statut = cli::refuse_without_display(args, std::getenv, std::cerr)) return *statut;

  previous_handler = qInstallMessageHandler(platform_start_handler);
  QApplication app(argc, argv);
  platform_started();
  ui::install_french();
  shell::prepare_application();

  const people::DataFolder dossier = people::data_folder();
  shell::FMdi f_mdi(shell::program_windows(), dossier);
  f_mdi.show();
  shell::close_on_termination(f_mdi);
  shell::announce_data_folder(&f_mdi, dossier);
  return QApplication::exec();
}
