// "&Enregistrer" and "Enreg.": the five boxes written into the saved-people file, asking
// before a person already saved is replaced. Nothing is checked or computed: the texts are
// stored as typed, trimmed, and the stored PersonRecord stays as it is. The file is read
// and written under the DataFolder's lock, so another copy of the program saving at the
// same moment keeps its change; while that copy holds the lock, a notice says so.
#pragma once

#include <filesystem>

#include "ui/person_boxes.h"

class QWidget;

namespace shell {

enum class SaveOutcome {
  Ecrit,      // the file was rewritten (and the backup refreshed)
  Abandonne,  // "No" to the replacement question: no file touched
  Refuse,     // a text the file cannot hold: nothing touched, focus in that box
  Echec,      // the file could not be read or written, or another copy kept the lock too
              // long: message shown, nothing changed
};

SaveOutcome enregistrer_personne(ui::PersonBoxes& boites, const std::filesystem::path& dossier,
                                 QWidget* parent);

}  // namespace shell
