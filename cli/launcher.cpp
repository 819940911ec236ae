// `zelto`: answers `zelto export`, --help and --version itself, without Qt, so that an
// export starts in a few milliseconds, and refuses a wrong command line or a window without
// a display before Qt is loaded; anything else (the window, `zelto print`, Qt's options) is
// handed to the windowed program, `zelto-window`, which replaces this process.
// That program is looked for beside this one (the build tree), then in the private folder
// lib/zelto of the installation, never through PATH.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/export_command.h"
#include "cli/session.h"
#include "people/data_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kWindowProgram = "zelto-window";
constexpr int kExitCannotRun = 127;

int run_window(char** argv) {
  const fs::path dossier = people::program_folder();
  // The windowed program's fallback data folder lies beside `zelto`, not beside itself.
  setenv("ZELTO_PROGRAM_DIR", dossier.c_str(), 1);
  fs::path programme;
  for (const fs::path& p : {dossier / kWindowProgram, dossier / ".." / "lib" / "zelto" / kWindowProgram}) {
    if (access(p.c_str(), X_OK) == 0) {
      programme = p;
      break;
    }
  }
  if (programme.empty()) {
    std::cerr << "zelto : le programme « " << kWindowProgram << " » est introuvable à côté de "
              << dossier.string() << "\n";
    return kExitCannotRun;
  }
  execv(programme.c_str(), argv);
  std::cerr << "zelto : « " << programme.string() << " » ne peut pas être lancé : " << std::strerror(errno)
            << "\n";
  return kExitCannotRun;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "export") == 0) {
    std::ios::sync_with_stdio(false);
    return cli::run_export(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
  }
  if (argc < 2 || std::strcmp(argv[1], "print") != 0) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto statut = cli::read_command_line(args, std::cout, std::cerr)) return *statut;
    if (const auto statut = cli::refuse_without_display(args, std::getenv, std::cerr)) return *statut;
  }
  // Made here, it is inherited: the windowed program finds it set.
  cli::provide_runtime_folder();
  return run_window(argv);
}
