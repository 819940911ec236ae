/*
 * Handles `--compare`: it takes the flag out, allows only --people and --today alongside it, and
 * turns each non-blank line of the people file into a checked ExportContext, all for one shared
 * day. read_compared_people counts the non-blank lines before checking anyone, so a count out of
 * range is reported alone as a usage error. Otherwise every damaged or refused line is reported,
 * and the list is emptied when any line fails. export_comparison builds comparaison::Comparison
 * from the moved contexts and re-indents the writer's JSON through nlohmann.
 */
#include "cli/compare_command.h"

#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/batch_export.h"
#include "cli/export_input.h"
#include "people/people_file.h"
#include "views/comparaison/comparaison.h"

namespace cli {

bool take_compare_option(std::vector<std::string>& args) {
  // Removes every "--compare", so giving it twice is accepted rather than left for the option
  // parser to reject.
  const auto fin = std::remove(args.begin(), args.end(), std::string("--compare"));
  const bool vu = fin != args.end();
  args.erase(fin, args.end());
  return vu;
}

std::string compare_usage_problem(const PersonOptions& o) {
  const zelto::PersonInput& s = o.input;
  const bool personne =
      !s.prenom.empty() || !s.nom.empty() || !s.jour.empty() || !s.mois.empty() || !s.annee.empty();
  // --today is not tested here, so it is the only accepted option besides --people, which was
  // taken out earlier.
  if (personne || o.shown_year || o.first_year || !o.views.empty())
    return "--compare ne prend que --people FICHIER et --today : les personnes viennent du fichier";
  return {};
}

ComparedPeople read_compared_people(const PeopleOption& people, const PersonOptions& options,
                                    std::istream& in, std::ostream& err, const char* command) {
  ComparedPeople r;
  if (!people.asked) {
    err << command << " : --compare demande --people FICHIER (deux à six personnes)\n";
    r.status = kExitUsage;
    return r;
  }
  std::optional<std::string> octets = read_people_bytes(people, in, err, command);
  if (!octets) {
    r.status = kExitFile;
    return r;
  }
  const people::PeopleFile fichier = people::parse_people(std::move(*octets));

  // Every person compared for the same day, as in the window.
  PersonOptions o = options;
  // Fixed once for the whole file. Otherwise prepare would call local_today for each person, and a
  // run crossing midnight could compare people on different days.
  if (!o.today) o.today = local_today();
  // read_line is called only to classify the line; the texts it fills go into a throwaway input.
  const auto non_vide = [&](const people::PeopleFile::Ligne& l) {
    zelto::PersonInput ignore;
    return read_line(fichier, l, ignore) != FileLine::Blank;
  };
  const auto nombre = std::count_if(fichier.lignes.begin(), fichier.lignes.end(), non_vide);
  // Damaged lines count as people here. A file of seven lines, some damaged, gets the count error
  // alone, without per-line reports.
  if (nombre < comparaison::kPersonnesMin || nombre > comparaison::kPersonnesMax) {
    err << command << " : --compare compare de " << comparaison::kPersonnesMin << " à "
        << comparaison::kPersonnesMax << " personnes ; le fichier en a " << nombre << "\n";
    r.status = kExitUsage;
    return r;
  }
  for (std::size_t i = 0; i < fichier.lignes.size(); ++i) {
    // o.input is reused for every line; read_line overwrites the five texts before prepare reads
    // them.
    const FileLine sorte = read_line(fichier, fichier.lignes[i], o.input);
    if (sorte == FileLine::Blank) continue;
    // The loop continues so that every bad line is reported, numbered from 1.
    if (sorte == FileLine::Damaged) {
      err << command << " : ligne " << i + 1 << " : " << kDamagedLine << "\n";
      r.status = kExitCheck;
      continue;
    }
    zelto::ExportContext ctx;
    if (const auto refus = prepare(o, ctx)) {
      err << command << " : ligne " << i + 1 << " : " << refus->message << "\n";
      r.status = kExitCheck;
      continue;
    }
    r.people.push_back(std::move(ctx));
  }
  // All or nothing: callers never receive a subset of the file to compare.
  if (r.status != kExitOk) r.people.clear();
  return r;
}

int export_comparison(const PeopleOption& people, const PersonOptions& options, std::istream& in,
                      std::ostream& out, std::ostream& err) {
  if (const std::string probleme = compare_usage_problem(options); !probleme.empty()) {
    err << "zelto export : " << probleme << "\nEssayez « zelto export --help ».\n";
    return kExitUsage;
  }
  ComparedPeople lus = read_compared_people(people, options, in, err, "zelto export");
  if (lus.status != kExitOk) return lus.status;
  const comparaison::Comparison c(std::move(lus.people));
  std::string texte;
  zelto::JsonOut json(texte);
  comparaison::write(c, json);
  // Cleared so that output_status reports the cause of this write's failure, not an older errno.
  errno = 0;
  // The replace handler substitutes U+FFFD for invalid UTF-8 instead of throwing; ensure_ascii is
  // false, so non-ASCII text stays as UTF-8.
  out << nlohmann::ordered_json::parse(texte).dump(2, ' ', false,
                                                   nlohmann::ordered_json::error_handler_t::replace)
      << "\n";
  return output_status(out, err);
}

}  // namespace cli
