// The person options that `zelto export` and `zelto print` share: reading them from the
// command line, the checks the windows run on them, and the person's export written out.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/exit_status.h"
#include "core/export_context.h"
#include "core/person.h"

namespace views {
struct ViewRow;
}

namespace cli {

// The person options shared by `zelto export` and `zelto print`.
struct PersonOptions {
  zelto::PersonInput input;
  std::optional<zelto::Date> today;
  std::optional<int> shown_year;
  std::optional<int> first_year;
  std::vector<std::string> views;  // keys of the view table, in its order; empty: all
};

// Parses the arguments after the subcommand. `extra` names options taking a value that the
// caller handles itself (for `zelto print`); they are returned in `extra`.
struct ParsedOptions {
  std::optional<PersonOptions> options;
  std::vector<std::pair<std::string, std::string>> extra;
  std::string error;  // the usage problem when options is empty
  bool help = false;  // --help or -h was asked for: nothing else is read
};
ParsedOptions parse_options(const std::vector<std::string>& args, const std::vector<std::string>& extra = {},
                            bool several_views = false);

// Runs the completeness check and the character chart's field check on the five texts;
// on success fills the context.
std::optional<zelto::CheckFailure> prepare(const PersonOptions& o, zelto::ExportContext& ctx);

// `--people [FILE]` taken out of the arguments: the file is optional, so the option is
// read before the others.
struct PeopleOption {
  bool asked = false;
  std::optional<std::string> file;  // none: the data folder's own file; "-": standard input
};
PeopleOption take_people_option(std::vector<std::string>& args);

// The export of one person after `prepare`: person, today and the chosen views.
nlohmann::ordered_json person_document(const PersonOptions& o, const zelto::ExportContext& ctx);

// The same members written straight out, for the export of many people.
void write_person(const PersonOptions& o, const zelto::ExportContext& ctx, zelto::JsonOut& out);

// Whether `--view` chose the view (all views when it was not given).
bool view_chosen(const PersonOptions& o, const views::ViewRow& v);

// What a command line tool owes its caller: output that could not be written (a full disk,
// a closed standard output) is an error, found at the end, the flush included. kExitOk or
// kExitOutput after its message on `err`.
int output_status(std::ostream& out, std::ostream& err);

}  // namespace cli
