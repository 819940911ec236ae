// Modal message boxes, behind an interface that tests replace so that nothing ever waits
// for a click under test.
#pragma once

#include <QString>

class QWidget;

namespace zelto {
struct CheckFailure;
}

namespace ui {

enum class Icon { Exclamation, Information, Question, Critique };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // One OK button.
  virtual void show(QWidget* parent, const QString& titre, const QString& texte, Icon icone) = 0;
  // Yes/No with the question icon; true for Yes.
  virtual bool ask_yes_no(QWidget* parent, const QString& titre, const QString& texte) = 0;
};

// The message boxes in use: Qt's own unless replaced.
MessageBoxes& messages();
// Replaces them (nullptr restores Qt's). The caller keeps ownership.
void replace_messages(MessageBoxes* m);

// The exclamation-icon message of a failed check.
void show_check_failure(QWidget* parent, const zelto::CheckFailure& echec);

}  // namespace ui
