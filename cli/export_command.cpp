#include "cli/export_command.h"

#include <cerrno>
#include <iostream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/batch_export.h"
#include "cli/compare_command.h"

namespace cli {

namespace {

constexpr const char* kUsage =
    "usage: zelto export --first-name TEXT --surname TEXT --day TEXT --month TEXT --year TEXT\n"
    "                    [--today YYYY-MM-DD] [--shown-year N] [--first-year N]\n"
    "                    [--view caractere|plan|trace|annee|all]\n"
    "       zelto export --people [FICHIER|-] [--today YYYY-MM-DD] [--shown-year N] [--first-year N]\n"
    "                    [--view caractere|plan|trace|annee|all]\n"
    "       zelto export --compare --people [FICHIER|-] [--today YYYY-MM-DD]\n"
    "Avec --people, chaque personne du fichier (sans FICHIER : celui du dossier de données ;\n"
    "avec - : l'entrée standard) donne une ligne JSON.\n"
    "Avec --compare, les deux à six personnes du fichier sont comparées côte à côte, comme dans\n"
    "la fenêtre « Comparaison » : un seul document JSON, une ligne par valeur.\n";

}  // namespace

int run_export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return run_export(args, std::cin, out, err);
}

int run_export(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
  const bool comparer = take_compare_option(args);
  const PeopleOption people = take_people_option(args);
  const ParsedOptions a = parse_options(args);
  if (a.help) {
    errno = 0;
    out << kUsage;
    return output_status(out, err);
  }
  if (!a.options) {
    err << "zelto export : " << a.error << "\nEssayez « zelto export --help ».\n";
    return kExitUsage;
  }
  if (comparer) return export_comparison(people, *a.options, in, out, err);
  if (people.asked) return export_people(people, *a.options, in, out, err);
  zelto::ExportContext ctx;
  if (auto echec = prepare(*a.options, ctx)) {
    err << echec->message << "\n";
    return kExitCheck;
  }
  errno = 0;
  out << person_document(*a.options, ctx)
             .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
      << "\n";
  return output_status(out, err);
}

}  // namespace cli
