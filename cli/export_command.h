// `zelto export`: the analysis windows of one person as JSON on standard output, computed
// through the same checks and the same caption mapping as the windows; with `--people`,
// every person of a saved-people file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/person_options.h"

namespace cli {

// Reads the people from standard input for `--people -`.
int run_export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int run_export(std::vector<std::string> args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace cli
