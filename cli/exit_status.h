// The exit statuses of the program's commands, as the manual lists them (sysexits.h where
// one fits).
#pragma once

namespace cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutput = 1;      // the output could not be written
inline constexpr int kExitPrint = 1;       // the printing failed
inline constexpr int kExitCheck = 2;       // a check failed
inline constexpr int kExitUsage = 64;      // a wrong command line
inline constexpr int kExitFile = 66;       // the people file cannot be read (EX_NOINPUT)
inline constexpr int kExitNoDisplay = 69;  // the window has no display to open on (EX_UNAVAILABLE)

}  // namespace cli
