// Runs a program to its end and keeps what it printed, for tests of whole programs. Plain
// POSIX, so that the tests of the command line and of the saved-people store link no Qt.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace test_support {

struct ProcessRun {
  int status = -1;  // -1: did not start, -2: did not finish in time, -3: crashed
  std::string out, err;
};

// The environment a program is started with: this process's own, changed or emptied.
class Environment {
 public:
  static Environment current();
  static Environment empty() { return {}; }

  Environment& set(const std::string& name, const std::string& value);
  Environment& unset(const std::string& name);
  bool contains(const std::string& name) const { return vars_.contains(name); }
  std::vector<std::string> entries() const;  // "NAME=value"

 private:
  std::map<std::string, std::string> vars_;
};

// Where the program's standard output goes: read back, or a device that fails every
// write, or nowhere (closed), for the tests of output that cannot be written.
enum class Stdout { Pipe, DevFull, Closed };

// Starts `program` (looked up in PATH when it holds no slash) with `args`, writes `input` to
// its standard input and closes it, and waits at most `timeout_ms` for it to end.
ProcessRun run_process(const std::string& program, const std::vector<std::string>& args,
                       const Environment& env = Environment::current(), int timeout_ms = 60000,
                       const std::string& input = {}, Stdout stdout_to = Stdout::Pipe);

// What `ldd` says of a program or module: the shared libraries it loads as it starts,
// asked for by name or brought by another.
inline ProcessRun linked_libraries(const std::string& file) { return run_process("ldd", {file}); }

}  // namespace test_support
