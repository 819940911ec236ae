// What the windowed program needs from the session before Qt starts: a display to open
// its window on, and the private runtime folder Qt keeps its sockets and locks in. Plain
// POSIX, so that `zelto` decides before it hands over to the windowed program.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// Reads an environment variable; std::getenv, or a table in the tests.
using EnvironmentReader = std::function<const char*(const char*)>;

// Whether Qt has somewhere to show the window: an X display, a Wayland one, or a platform
// chosen by QT_QPA_PLATFORM or by Qt's own -platform option (offscreen, vnc ...).
bool display_named(const std::vector<std::string>& args, const EnvironmentReader& env);

// Without a display, says so in French with the commands that need none, and gives the
// status to exit with; with one, nothing.
std::optional<int> refuse_without_display(const std::vector<std::string>& args, const EnvironmentReader& env,
                                          std::ostream& err);

// When XDG_RUNTIME_DIR is not set, the folder Qt would fall back to (runtime-USER in the
// temporary folder), made 0700 if missing and set as XDG_RUNTIME_DIR, so that Qt neither
// complains nor guesses. Returns the folder set, or nothing when the variable was already
// there or the folder is not this user's alone: Qt then says what is wrong with it.
std::optional<std::filesystem::path> provide_runtime_folder();

}  // namespace cli
