// `zelto print`: the analysis windows of one person printed in one job, on an installed
// printer or into a PDF file, as the print dialog prints them, without showing anything.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace shell {

// Needs the application object. Exit status: 0, kExitCheck (2) for a failed check,
// kExitPrint (1) for a printing failure, kExitUsage (64) for a wrong command line.
int run_print(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace shell
