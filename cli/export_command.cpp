/*
 * Dispatches `zelto export`. It takes out --compare and --people (with its optional file) before
 * parse_options sees the arguments, because neither fits the option-value pairs that parser
 * expects. The run then goes to the comparison, the batch export or the single-person document, in
 * that order of precedence. A parse error gives kExitUsage, and a failed check gives the check's
 * message and kExitCheck. Written JSON ends with output_status, which flushes and turns a failed
 * write into kExitOutput.
 */
#include "cli/export_command.h"

#include <cerrno>
#include <iostream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/batch_export.h"
#include "cli/compare_command.h"

namespace cli {

namespace {

// Written to `out` for --help or -h; the statuses it lists match the constants the export returns.
constexpr const char* kUsage =
    "Usage : zelto export --first-name TEXTE --surname TEXTE --day TEXTE --month TEXTE --year TEXTE\n"
    "                     [OPTION...]\n"
    "        zelto export --people [FICHIER|-] [OPTION...]\n"
    "        zelto export --compare --people [FICHIER|-] [--today AAAA-MM-JJ]\n"
    "\n"
    "Écrit sur la sortie standard, en JSON UTF-8, ce que montrent les fenêtres d'analyse,\n"
    "sans ouvrir de fenêtre ni avoir besoin d'un écran.\n"
    "\n"
    "La personne (les cinq cases de la fenêtre principale, telles qu'on les taperait) :\n"
    "  --first-name TEXTE    le prénom\n"
    "  --surname TEXTE       le nom\n"
    "  --day TEXTE           le jour de naissance, de 1 à 31\n"
    "  --month TEXTE         le mois de naissance, de 1 à 12\n"
    "  --year TEXTE          l'année de naissance, de 1 à 32767\n"
    "  Une case non donnée est une case vide. Seules les plages sont contrôlées, comme dans\n"
    "  la fenêtre : le 31/02 est accepté ; une valeur décimale est arrondie.\n"
    "Ou bien :\n"
    "  --people [FICHIER|-]  chaque personne d'un fichier de personnes enregistrées (format de\n"
    "                        Rovazaru.txt), de l'entrée standard avec -, ou sans FICHIER du\n"
    "                        dossier de données : une ligne JSON par personne, avec \"line\",\n"
    "                        le numéro de sa ligne ; une ligne illisible ou refusée donne\n"
    "                        \"line\" et \"error\", et l'export continue.\n"
    "  --compare             avec --people : les deux à six personnes du fichier comparées côte\n"
    "                        à côte, comme dans la fenêtre « Comparaison » : un seul document\n"
    "                        JSON, une ligne (\"rows\") par valeur, \"differ\" là où elles diffèrent.\n"
    "\n"
    "Options :\n"
    "  --view VUE            caractere, plan, trace, annee ou all (par défaut : all)\n"
    "  --today AAAA-MM-JJ    tient lieu de la date du jour (par défaut : celle du système)\n"
    "  --shown-year N        l'année de la fenêtre Année, de 1 à 32767 (par défaut : l'année\n"
    "                        de la date du jour)\n"
    "  --first-year N        la première des neuf colonnes du plan de vie, de 1 à 32759\n"
    "                        (par défaut : calculée depuis la date du jour)\n"
    "  -h, --help            affiche cette aide\n"
    "\n"
    "Le JSON : {\"person\": {...}, \"today\": \"AAAA-MM-JJ\", \"caractere\": {\"labels\": {\"np(0)\":\n"
    "{\"text\": \"...\"}, ...}}, \"plan\": {...}, \"trace\": {...}, \"annee\": {...}}, les vues demandées\n"
    "seulement ; une étiquette porte aussi \"color\", \"back\" ou \"width\" là où ils s'appliquent.\n"
    "\n"
    "Statuts : 0 le JSON est écrit ; 1 la sortie n'a pas pu être écrite ; 2 un contrôle a\n"
    "échoué (le message sur la sortie d'erreur ; avec --people, au moins une ligne en erreur) ;\n"
    "64 ligne de commande fausse ; 66 fichier de --people illisible.\n"
    "Voir aussi : man zelto\n";

}  // namespace

// Binds standard input so that `--people -` can read from it.
int run_export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return run_export(args, std::cin, out, err);
}

// Takes `args` by value because take_compare_option and take_people_option erase from it.
int run_export(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
  // Must run before parse_options: the value-less "--compare" would otherwise be read as an option
  // paired with the next argument.
  const bool comparer = take_compare_option(args);
  const PeopleOption people = take_people_option(args);
  const ParsedOptions a = parse_options(args);
  // parse_options stops at the first problem, so --help is honoured only when no error came before
  // it: "--bogus x --help" is a usage error.
  if (a.help) {
    // Reset so that output_status reports the cause of a failure writing the help, not an older
    // errno.
    errno = 0;
    out << kUsage;
    return output_status(out, err);
  }
  if (!a.options) {
    err << "zelto export : " << a.error << "\nEssayez « zelto export --help ».\n";
    return kExitUsage;
  }
  // --compare wins over a plain --people. Given alone, it is refused inside read_compared_people
  // for lacking --people.
  if (comparer) return export_comparison(people, *a.options, in, out, err);
  if (people.asked) return export_people(people, *a.options, in, out, err);
  zelto::ExportContext ctx;
  // The check's message is written without the "zelto export" prefix that usage errors carry.
  if (auto echec = prepare(*a.options, ctx)) {
    err << echec->message << "\n";
    return kExitCheck;
  }
  errno = 0;
  // person_document builds the text with JsonOut and parses it back. Dumping it indents by two
  // spaces and replaces invalid UTF-8 instead of throwing.
  out << person_document(*a.options, ctx)
             .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
      << "\n";
  return output_status(out, err);
}

}  // namespace cli
