/*
 * Chooses and creates the folder that holds the saved-people file: the user's data folder (the
 * program's folder when that text is blank) plus "Zelto", else "Sirvanel" beside the program.
 * preparer creates each missing level top-down with mode 0700 and checks that files can be added;
 * choose_data_folder tries both choices in turn, and data_folder feeds it from the environment.
 */
#include "people/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace people {

namespace fs = std::filesystem;

namespace {

// Appending an empty name adds a trailing separator: "/a/Zelto" becomes "/a/Zelto/".
fs::path avec_barre(const fs::path& chemin) { return chemin / ""; }

// Creates the folder when missing, each missing level readable by the user alone (it holds
// the clients' names and birth dates); true when it then exists and can take new files.
bool preparer(const fs::path& chemin) {
  std::error_code ec;
  std::vector<fs::path> manquants;
  // Walks up until an existing ancestor, collecting missing levels deepest first; the root check
  // stops it, since the root is its own parent.
  for (fs::path n = fs::absolute(chemin, ec).lexically_normal(); !n.empty() && !fs::exists(n, ec);
       n = n.parent_path()) {
    if (n.has_filename()) manquants.push_back(n);
    if (n == n.root_path()) break;
  }
  for (auto n = manquants.rbegin(); n != manquants.rend(); ++n)
    if (::mkdir(n->c_str(), 0700) != 0 && !fs::is_directory(*n, ec)) return false;
  return fs::is_directory(chemin, ec) && ::access(chemin.c_str(), W_OK | X_OK) == 0;
}

std::string sans_blancs(const std::string& texte) {
  const auto debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  // "  /x \n" gives debut 2, last 3, so "/x".
  return texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1);
}

}  // namespace

fs::path user_data_folder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share";
  return {};
}

fs::path program_folder() {
  if (const char* lanceur = std::getenv("ZELTO_PROGRAM_DIR"); lanceur && *lanceur) return lanceur;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

DataFolder choose_data_folder(const std::string& donnees_utilisateur, const fs::path& programme) {
  const std::string base = sans_blancs(donnees_utilisateur);
  const fs::path zelto = base.empty() ? programme / "Zelto" : fs::path(base) / "Zelto";
  if (preparer(zelto)) return {avec_barre(zelto), true};

  const fs::path repli = programme / "Sirvanel";
  // The fallback path is returned even when unusable.
  return {avec_barre(repli), preparer(repli)};
}

DataFolder data_folder() { return choose_data_folder(user_data_folder().string(), program_folder()); }

}  // namespace people
