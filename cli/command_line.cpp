/*
 * Reads the arguments after the program name once, left to right, before Qt starts. The first
 * --help/-h or --version ends the scan with its text on `out` and kExitOk. A Qt option is stepped
 * over, together with the next argument when it takes a value. Anything else ends the scan with a
 * message and kExitUsage. Qt options are matched against a fixed table that accepts one or two
 * leading dashes, plus a few prefixes for the one-piece "-opt=value" form. Returning nullopt tells
 * the caller to go on and open the window.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string_view>

#include "cli/exit_status.h"

namespace cli {

namespace {

// Written to `out` for --help or -h; the statuses it lists are kExitOk, kExitUsage and
// kExitNoDisplay.
constexpr const char* kAide =
    "Usage : zelto [OPTION_DE_QT...]\n"
    "        zelto export --first-name TEXTE --surname TEXTE --day TEXTE --month TEXTE --year TEXTE\n"
    "                     [OPTION...]\n"
    "        zelto export --people [FICHIER|-] [OPTION...]\n"
    "        zelto print (--pdf FICHIER | --printer NOM) --first-name TEXTE ... [OPTION...]\n"
    "        zelto --help | --version\n"
    "\n"
    "Sans commande, ouvre la fenêtre principale de Zelto Version Pro, atelier de numérologie :\n"
    "caractère, plan de vie, tracé de vie et année d'une personne. La fenêtre a besoin d'une\n"
    "session graphique ; sans écran, le programme s'arrête avec le statut 69.\n"
    "\n"
    "Commandes (sans écran) :\n"
    "  export   écrit en JSON sur la sortie standard ce que montrent les fenêtres d'analyse\n"
    "           d'une personne ou de toutes celles d'un fichier (zelto export --help)\n"
    "  print    imprime les fenêtres d'analyse d'une personne sur une imprimante ou dans un\n"
    "           fichier PDF, sans rien afficher (zelto print --help)\n"
    "\n"
    "Options :\n"
    "  -h, --help   affiche cette aide\n"
    "  --version    affiche la version\n"
    "  Les options de Qt (-platform NOM, -style NOM, -reverse...) valent pour la fenêtre.\n"
    "\n"
    "Statuts : 0 fin normale ; 64 ligne de commande fausse ; 69 pas d'écran.\n"
    "Voir aussi : man zelto\n";

// Appended after every usage error, on the line after the message.
constexpr const char* kIndice = "Essayez « zelto --help ».\n";

// The options QApplication takes out of the command line before the program sees it, with
// whether the next argument is their value. Qt reads "--style" as "-style".
struct QtOption {
  // Compared with the argument once one dash of a leading "--" is dropped, so it keeps a single
  // dash.
  std::string_view nom;
  // True when the argument after this option is its value and is skipped along with it.
  bool valeur;
};
constexpr std::array kOptionsQt{
    QtOption{"-platform", true},
    QtOption{"-platformpluginpath", true},
    QtOption{"-platformtheme", true},
    QtOption{"-plugin", true},
    QtOption{"-qwindowgeometry", true},
    QtOption{"-qwindowicon", true},
    QtOption{"-qwindowtitle", true},
    QtOption{"-session", true},
    QtOption{"-display", true},
    QtOption{"-geometry", true},
    QtOption{"-title", true},
    QtOption{"-icon", true},
    QtOption{"-name", true},
    QtOption{"-style", true},
    QtOption{"-stylesheet", true},
    QtOption{"-reverse", false},
    QtOption{"-widgetcount", false},
    QtOption{"-sync", false},
    QtOption{"-nograb", false},
    QtOption{"-dograb", false},
    QtOption{"-testability", false},
};
// Options Qt also takes in one piece, "-style=fusion".
constexpr std::array<std::string_view, 3> kPrefixesQt{"-style=", "-stylesheet=", "-qmljsdebugger="};

// Drops one dash of a leading "--", so "--platform" and "-platform" both find the "-platform"
// entry. The pointer refers to the static table, or is nullptr when no entry matches.
const QtOption* option_qt(std::string_view arg) {
  if (arg.starts_with("--")) arg.remove_prefix(1);
  const auto o =
      std::find_if(kOptionsQt.begin(), kOptionsQt.end(), [&](const QtOption& q) { return q.nom == arg; });
  return o == kOptionsQt.end() ? nullptr : &*o;
}

// "--style=fusion" becomes "-style=fusion", which starts with "-style=" and is accepted.
// "-stylesheet=x" is matched by its own prefix, because "-style=" is not a prefix of it.
bool option_qt_en_un_mot(std::string_view arg) {
  if (arg.starts_with("--")) arg.remove_prefix(1);
  return std::any_of(kPrefixesQt.begin(), kPrefixesQt.end(),
                     [&](std::string_view p) { return arg.starts_with(p); });
}

}  // namespace

const char* program_version() { return ZELTO_VERSION; }

std::optional<int> read_command_line(const std::vector<std::string>& args, std::ostream& out,
                                     std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Checked per argument, after any value skipping: with ["-platform", "--help"], "--help" is
    // consumed as the platform name and the scan returns nullopt.
    if (arg == "--help" || arg == "-h") {
      out << kAide;
      return kExitOk;
    }
    if (arg == "--version") {
      out << "zelto " << program_version() << "\n";
      return kExitOk;
    }
    if (const QtOption* q = option_qt(arg)) {
      // An option without a value, such as "-reverse", consumes nothing more.
      if (!q->valeur) continue;
      // A value-taking option given as the last argument has nothing to consume, so it is refused
      // instead of reaching Qt incomplete.
      if (i + 1 < args.size()) {
        ++i;
        continue;
      }
      err << "zelto : l'option " << arg << " attend une valeur\n" << kIndice;
      return kExitUsage;
    }
    // The one-piece form carries its own value, so nothing after it is skipped.
    if (option_qt_en_un_mot(arg)) continue;
    // The first argument that is not recognised stops the scan, so later arguments are never
    // checked. A leading '-' decides whether it is reported as an option or as a command.
    err << "zelto : " << (arg.starts_with('-') ? "option inconnue : " : "commande inconnue : ") << arg << "\n"
        << kIndice;
    return kExitUsage;
  }
  // Reached for an empty list or one made only of Qt options and their values.
  return std::nullopt;
}

}  // namespace cli
