// Message boxes that record what they were asked to show and answer Yes/No from a script;
// installed for the lifetime of the object. For tests and for scripted runs.
#pragma once

#include <QString>
#include <deque>
#include <vector>

#include "ui/messages.h"

namespace ui {

class RecordingMessages final : public MessageBoxes {
 public:
  struct Message {
    QString title;
    QString text;
    Icon icon;
  };

  RecordingMessages() { replace_messages(this); }
  ~RecordingMessages() override { replace_messages(nullptr); }
  RecordingMessages(const RecordingMessages&) = delete;
  RecordingMessages& operator=(const RecordingMessages&) = delete;

  void show(QWidget*, const QString& titre, const QString& texte, Icon icone) override {
    shown.push_back({titre, texte, icone});
  }
  bool ask_yes_no(QWidget*, const QString& titre, const QString& texte) override {
    shown.push_back({titre, texte, Icon::Question});
    if (answers.empty()) return false;
    const bool r = answers.front();
    answers.pop_front();
    return r;
  }

  std::vector<Message> shown;
  std::deque<bool> answers;  // answers to the next Yes/No questions; No when empty
};

}  // namespace ui
