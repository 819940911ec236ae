// The program's own command line, apart from its two commands: --help, --version, and
// anything it does not know. Qt takes its options (-platform, -style, ...) in between, so
// the arguments are read once before the application object exists and once after.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The version that `zelto --version` prints and the package carries.
const char* program_version();

// `args` are the arguments after the program's name, `apres_qt` tells whether Qt has taken
// its options out of them. Returns the exit status when the program ends here: 0 after
// the help or the version, 64 for an unknown command or option. Without a value, the
// window opens.
std::optional<int> read_command_line(const std::vector<std::string>& args, bool apres_qt, std::ostream& out,
                                     std::ostream& err);

}  // namespace cli
