// Modal message boxes, behind an interface that tests replace so that nothing ever waits
// for a click under test.
#pragma once

#include <QString>

class QWidget;

namespace zelto {
struct CheckFailure;
}

namespace ui {

enum class Icone { Exclamation, Information, Question, Critique };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // One OK button.
  virtual void afficher(QWidget* parent, const QString& titre, const QString& texte, Icone icone) = 0;
  // Yes/No with the question icon; true for Yes.
  virtual bool demander_oui_non(QWidget* parent, const QString& titre, const QString& texte) = 0;
};

// The message boxes in use: Qt's own unless replaced.
MessageBoxes& messages();
// Replaces them (nullptr restores Qt's). The caller keeps ownership.
void remplacer_messages(MessageBoxes* m);

// The exclamation-icon message of a failed check.
void afficher_echec(QWidget* parent, const zelto::CheckFailure& echec);

}  // namespace ui
