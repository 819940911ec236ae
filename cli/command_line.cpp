#include "cli/command_line.h"

#include <ostream>

#include "cli/exit_status.h"

namespace cli {

namespace {

constexpr const char* kAide =
    "usage: zelto [OPTION DE QT...]\n"
    "       zelto export --first-name TEXT --surname TEXT --day TEXT --month TEXT --year TEXT [OPTION...]\n"
    "       zelto print (--pdf FICHIER | --printer NOM) --first-name TEXT ... [OPTION...]\n"
    "       zelto --help | --version\n"
    "\n"
    "Sans commande, ouvre la fenêtre principale de Zelto Version Pro, atelier de numérologie :\n"
    "caractère, plan de vie, tracé de vie et année d'une personne.\n"
    "\n"
    "Commandes :\n"
    "  export   écrit en JSON sur la sortie standard ce que montrent les fenêtres d'analyse\n"
    "           d'une personne, sans ouvrir de fenêtre (zelto export --help)\n"
    "  print    imprime les fenêtres d'analyse d'une personne sur une imprimante ou dans un\n"
    "           fichier PDF, sans rien afficher (zelto print --help)\n"
    "\n"
    "Options :\n"
    "  -h, --help   affiche cette aide\n"
    "  --version    affiche la version\n"
    "  Les options de Qt (-platform NOM, -style NOM, -reverse...) valent pour la fenêtre.\n"
    "\n"
    "Voir aussi : man zelto\n";

constexpr const char* kIndice = "Essayez « zelto --help ».\n";

}  // namespace

const char* program_version() { return ZELTO_VERSION; }

std::optional<int> read_command_line(const std::vector<std::string>& args, bool apres_qt, std::ostream& out,
                                     std::ostream& err) {
  if (args.empty()) return std::nullopt;
  const std::string& premier = args[0];
  if (premier == "--help" || premier == "-h") {
    out << kAide;
    return kExitOk;
  }
  if (premier == "--version") {
    out << "zelto " << program_version() << "\n";
    return kExitOk;
  }
  // Every option of Qt starts with a dash; before Qt has read them, such an argument may be one.
  if (premier.starts_with('-') && !apres_qt) return std::nullopt;
  err << "zelto : " << (premier.starts_with('-') ? "option inconnue : " : "commande inconnue : ") << premier
      << "\n"
      << kIndice;
  return kExitUsage;
}

}  // namespace cli
