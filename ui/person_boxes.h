// The five boxes of the main window as the analysis windows see them: their texts, and
// the keyboard focus that a failed check moves into one of them.
#pragma once

#include "core/person.h"

class QString;
class QWidget;

namespace ui {

class PersonBoxes {
 public:
  virtual ~PersonBoxes() = default;
  virtual zelto::PersonInput input() const = 0;
  virtual void focus_box(zelto::Champ champ) = 0;
};

// A typed text as the core reads it: accents composed with their letter (NFC), since text
// pasted from some systems writes é as e followed by a combining accent.
zelto::Text typed_text(const QString& s);

// The message of a failed field check, then the keyboard focus into the faulty box.
void report_check_failure(QWidget* parent, const zelto::CheckFailure& echec, PersonBoxes& boxes);

// Boxes held in memory, for tests and for the command line.
class MemoryBoxes final : public PersonBoxes {
 public:
  MemoryBoxes() = default;
  explicit MemoryBoxes(zelto::PersonInput s) : texte(std::move(s)) {}
  zelto::PersonInput input() const override { return texte; }
  void focus_box(zelto::Champ champ) override { focus = champ; }

  zelto::PersonInput texte;
  std::optional<zelto::Champ> focus;
};

}  // namespace ui
