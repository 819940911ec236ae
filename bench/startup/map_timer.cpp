// Starts a program on the X display and waits for its first top-level window to be mapped.
// Then it prints, on standard error, the time since the start in milliseconds, the
// program's resident memory in KiB and the number of shared libraries it has mapped
// (MAP_TIMER_LIBS=1 lists them), and ends the program. Used to compare the start of the
// windowed program with a bare window's (run.sh).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

namespace {

long resident_kib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string ligne; std::getline(status, ligne);)
    if (ligne.rfind("VmRSS:", 0) == 0) return std::strtol(ligne.c_str() + 6, nullptr, 10);
  return -1;
}

std::set<std::string> libraries(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> libs;
  for (std::string ligne; std::getline(maps, ligne);) {
    const auto slash = ligne.find('/');
    if (slash == std::string::npos) continue;
    const std::string chemin = ligne.substr(slash);
    if (chemin.find(".so") != std::string::npos) libs.insert(chemin);
  }
  return libs;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: map_timer PROGRAM [ARGS...]\n";
    return 64;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::cerr << "map_timer: no X display\n";
    return 69;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_void_cookie_t ok = xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &masque);
  if (xcb_generic_error_t* e = xcb_request_check(x, ok)) {
    std::cerr << "map_timer: cannot watch the root window (" << int(e->error_code) << ")\n";
    return 69;
  }

  const auto debut = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[1], argv + 1);
    std::perror("map_timer: exec");
    _exit(127);
  }
  bool vue = false;
  while (xcb_generic_event_t* ev = xcb_wait_for_event(x)) {
    const bool carte = (ev->response_type & ~0x80) == XCB_MAP_NOTIFY;
    std::free(ev);
    if (carte) {
      vue = true;
      break;
    }
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
  const long kib = resident_kib(pid);
  const auto libs = libraries(pid);
  kill(pid, SIGTERM);
  int statut = 0;
  waitpid(pid, &statut, 0);
  if (!vue) {
    std::cerr << "map_timer: no window was mapped\n";
    return 1;
  }
  std::cerr << "mapped_ms " << ms << " rss_kib " << kib << " libraries " << libs.size() << "\n";
  if (std::getenv("MAP_TIMER_LIBS"))
    for (const auto& l : libs) std::cerr << "  " << l << "\n";
  xcb_disconnect(x);
  return 0;
}
