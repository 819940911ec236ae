// `--compare`: two to six people of a saved-people file side by side, as the "Comparaison"
// window shows them. `zelto export --compare` writes the comparison as JSON; `zelto print
// --compare` reads the same people through `read_compared_people`.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/person_options.h"

namespace cli {

// The option itself, taken out of the arguments before the others are read.
bool take_compare_option(std::vector<std::string>& args);

// What `--compare` accepts besides `--people`: `--today` alone. The usage problem, empty
// when there is none.
std::string compare_usage_problem(const PersonOptions& o);

// The people of the file, each after the checks, for the same day. `status` is kExitOk,
// kExitFile (the file cannot be read), kExitCheck (a line is not a person or a person fails
// a check: every such line is reported) or kExitUsage (fewer than two or more than six
// people); each failure has its French message on `err`, prefixed by `command`.
struct ComparedPeople {
  int status = kExitOk;
  std::vector<zelto::ExportContext> people;
};
ComparedPeople read_compared_people(const PeopleOption& people, const PersonOptions& options,
                                    std::istream& in, std::ostream& err, const char* command);

// `zelto export --compare`: the comparison's JSON on `out`, or nothing and the status.
int export_comparison(const PeopleOption& people, const PersonOptions& options, std::istream& in,
                      std::ostream& out, std::ostream& err);

}  // namespace cli
