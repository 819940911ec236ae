/*
 * Draws a progress line on the error stream during a long run over many people. The constructor
 * fixes when the line may first appear; advance reads the clock only on every 64th person and
 * redraws at most every 200 ms; finish, also run by the destructor, redraws the final count and
 * ends the line. Off a terminal nothing is read or written.
 */
#include "cli/progress_line.h"

#include <unistd.h>

#include <cstdio>
#include <ostream>

namespace cli {

namespace {

using namespace std::chrono_literals;

constexpr auto kAfter = 1s;          // a shorter run shows nothing
constexpr auto kEvery = 200ms;       // the line is rewritten at most this often
constexpr std::size_t kStride = 64;  // the clock is read once per this many people

}  // namespace

ProgressLine::ProgressLine(std::ostream& err, bool terminal, std::size_t total, Clock clock)
    : err_(err), terminal_(terminal), total_(total), clock_(std::move(clock)) {
  if (terminal_) {
    start_ = clock_();
    next_ = start_ + kAfter;
  }
}

ProgressLine::~ProgressLine() { finish(); }

bool ProgressLine::stderr_is_terminal() { return isatty(STDERR_FILENO) == 1; }

void ProgressLine::advance(std::size_t done) {
  if (!terminal_ || done % kStride != 0) return;
  const auto now = clock_();
  if (now < next_) return;
  show(done, now);
  next_ = now + kEvery;
}

void ProgressLine::show(std::size_t done, std::chrono::steady_clock::time_point now) {
  const double secondes = std::chrono::duration<double>(now - start_).count();
  const double rythme = secondes > 0 ? static_cast<double>(done) / secondes : 0;
  // Time left is rounded to the nearest second: 6400 of 10000 done in 2 s gives 3200 per second
  // and 1.125 s left, shown as 0:01.
  const long reste =
      rythme > 0 && total_ > done ? static_cast<long>(static_cast<double>(total_ - done) / rythme + 0.5) : 0;
  char ligne[128];
  std::snprintf(ligne, sizeof ligne, "\r\033[K%zu / %zu personnes, %.0f par seconde, reste %ld:%02ld", done,
                total_, rythme, reste / 60, reste % 60);
  err_ << ligne << std::flush;
  shown_ = true;
}

void ProgressLine::finish() {
  if (!shown_) return;
  show(total_, clock_());
  err_ << "\n" << std::flush;
  // Clearing terminal_ stops any later advance, and shown_ keeps a second finish from writing
  // again.
  shown_ = false;
  terminal_ = false;
}

}  // namespace cli
