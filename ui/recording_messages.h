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
    QString titre;
    QString texte;
    Icone icone;
  };

  RecordingMessages() { remplacer_messages(this); }
  ~RecordingMessages() override { remplacer_messages(nullptr); }
  RecordingMessages(const RecordingMessages&) = delete;
  RecordingMessages& operator=(const RecordingMessages&) = delete;

  void afficher(QWidget*, const QString& titre, const QString& texte, Icone icone) override {
    vus.push_back({titre, texte, icone});
  }
  bool demander_oui_non(QWidget*, const QString& titre, const QString& texte) override {
    vus.push_back({titre, texte, Icone::Question});
    if (reponses.empty()) return false;
    const bool r = reponses.front();
    reponses.pop_front();
    return r;
  }

  std::vector<Message> vus;
  std::deque<bool> reponses;  // answers to the next Yes/No questions; No when empty
};

}  // namespace ui
