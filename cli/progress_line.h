// The progress of a long run over many people on standard error: people done, total, rate
// and time left, rewritten in place. It shows only on a terminal, and only once the run
// has lasted a second, so a short run and a redirected one print nothing of it.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <iosfwd>

namespace cli {

class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  ProgressLine(std::ostream& err, bool terminal, std::size_t total,
               Clock clock = &std::chrono::steady_clock::now);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // `done` people are done; cheap enough to call for each one.
  void advance(std::size_t done);
  // Ends the line, when one was shown, so that what follows starts on a line of its own.
  void finish();

  // Whether standard error is a terminal.
  static bool stderr_is_terminal();

 private:
  void show(std::size_t done, std::chrono::steady_clock::time_point now);

  std::ostream& err_;
  bool terminal_;
  std::size_t total_;
  Clock clock_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point next_;
  bool shown_ = false;
};

}  // namespace cli
