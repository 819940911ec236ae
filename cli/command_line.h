// The program's own command line, apart from its two commands: --help, --version, Qt's own
// options (-platform, -style, ...) that reach the window, and anything else, which is an
// error. It is read whole before Qt starts, so that a wrong command line is refused the same
// way with or without a display.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The version that `zelto --version` prints and the package carries.
const char* program_version();

// `args` are the arguments after the program's name. Returns the exit status when the
// program ends here: 0 after the help or the version, 64 for an unknown command or option
// or a Qt option without its value. Without a value, the window opens.
std::optional<int> read_command_line(const std::vector<std::string>& args, std::ostream& out,
                                     std::ostream& err);

}  // namespace cli
