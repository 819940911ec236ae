// Today's date, behind an interface that tests and the export replace.
#pragma once

#include "core/dates.h"

namespace ui {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual zelto::Date today() const = 0;
};

// The local date of the system clock unless replaced.
zelto::Date today();
// Replaces the clock (nullptr restores the system clock). The caller keeps ownership.
void replace_clock(const Clock* h);

// A clock stopped on one date, installed for its lifetime.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(zelto::Date d) : date_(d) { replace_clock(this); }
  ~FixedClock() override { replace_clock(nullptr); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;
  zelto::Date today() const override { return date_; }

 private:
  zelto::Date date_;
};

}  // namespace ui
