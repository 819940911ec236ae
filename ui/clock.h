// Today's date, behind an interface that tests and the export replace.
#pragma once

#include "core/dates.h"

namespace ui {

class Horloge {
 public:
  virtual ~Horloge() = default;
  virtual zelto::Date aujourdhui() const = 0;
};

// The local date of the system clock unless replaced.
zelto::Date aujourdhui();
// Replaces the clock (nullptr restores the system clock). The caller keeps ownership.
void remplacer_horloge(const Horloge* h);

// A clock stopped on one date, installed for its lifetime.
class HorlogeFixe final : public Horloge {
 public:
  explicit HorlogeFixe(zelto::Date d) : date_(d) { remplacer_horloge(this); }
  ~HorlogeFixe() override { remplacer_horloge(nullptr); }
  HorlogeFixe(const HorlogeFixe&) = delete;
  HorlogeFixe& operator=(const HorlogeFixe&) = delete;
  zelto::Date aujourdhui() const override { return date_; }

 private:
  zelto::Date date_;
};

}  // namespace ui
