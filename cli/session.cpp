#include "cli/session.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "cli/exit_status.h"

namespace cli {

namespace {

bool defined(const EnvironmentReader& env, const char* name) {
  const char* v = env(name);
  return v != nullptr && *v != '\0';
}

}  // namespace

bool display_named(const std::vector<std::string>& args, const EnvironmentReader& env) {
  if (defined(env, "DISPLAY") || defined(env, "WAYLAND_DISPLAY") || defined(env, "QT_QPA_PLATFORM"))
    return true;
  // Qt reads "--platform" as "-platform"; a -platform without its value names nothing.
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if ((args[i] == "-platform" || args[i] == "--platform") && !args[i + 1].empty()) return true;
  return false;
}

std::optional<int> refuse_without_display(const std::vector<std::string>& args, const EnvironmentReader& env,
                                          std::ostream& err) {
  if (display_named(args, env)) return std::nullopt;
  err << "zelto : la fenêtre de Zelto Version Pro a besoin d'une session graphique, et aucun écran "
         "n'est défini (ni DISPLAY ni WAYLAND_DISPLAY).\n"
         "Sans écran, « zelto export » (le JSON des fenêtres) et « zelto print » (l'impression ou le "
         "PDF) fonctionnent : voyez « zelto --help ».\n";
  return kExitNoDisplay;
}

std::optional<std::filesystem::path> provide_runtime_folder() {
  const char* existant = std::getenv("XDG_RUNTIME_DIR");
  if (existant != nullptr && *existant != '\0') return std::nullopt;
  // The folder and the checks are Qt's own, so that Qt accepts it without a word.
  const char* tmp = std::getenv("TMPDIR");
  std::filesystem::path dossier = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
  const uid_t moi = geteuid();
  const passwd* compte = getpwuid(moi);
  dossier /= "runtime-" + (compte != nullptr ? std::string(compte->pw_name) : std::to_string(moi));
  mkdir(dossier.c_str(), 0700);  // an existing folder is checked below like a new one
  struct stat s {};
  // Another user's folder, a link or a folder others can enter would be a place where
  // someone else could put Qt's sockets: Qt is left to warn about it.
  if (lstat(dossier.c_str(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != moi ||
      (s.st_mode & 07777) != 0700)
    return std::nullopt;
  setenv("XDG_RUNTIME_DIR", dossier.c_str(), 1);
  return dossier;
}

}  // namespace cli
