// "&Enregistrer" and "Enreg.": the five boxes written into the saved-people file, asking
// before a person already saved is replaced. Nothing is checked or computed: the texts are
// stored as typed, trimmed, and the stored PersonRecord stays as it is.
#pragma once

#include <filesystem>

#include "ui/person_boxes.h"

class QWidget;

namespace shell {

enum class IssueEnregistrement {
  Ecrit,      // the file was rewritten (and the backup refreshed)
  Abandonne,  // "No" to the replacement question: no file touched
  Refuse,     // a text the file cannot hold: nothing touched, focus in that box
  Echec,      // the file could not be read or written: message shown, nothing changed
};

IssueEnregistrement enregistrer_personne(ui::PersonBoxes& boites, const std::filesystem::path& dossier,
                                         QWidget* parent);

}  // namespace shell
