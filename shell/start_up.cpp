#include "shell/start_up.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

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

namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end.
int signal_fd[2] = {-1, -1};

void on_signal(int) {
  const char octet = 1;
  [[maybe_unused]] const ssize_t n = ::write(signal_fd[0], &octet, 1);
}

}  // namespace

void close_on_termination(QWidget& fenetre) {
  if (signal_fd[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_fd) != 0) return;
  auto* avis = new QSocketNotifier(signal_fd[1], QSocketNotifier::Read, &fenetre);
  QObject::connect(avis, &QSocketNotifier::activated, &fenetre, [&fenetre] {
    char octet = 0;
    [[maybe_unused]] const ssize_t n = ::read(signal_fd[1], &octet, 1);
    fenetre.close();
  });
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(s, &action, nullptr);
}

}  // namespace shell
