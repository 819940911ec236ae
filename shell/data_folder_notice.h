// The one notice about the data folder: shown at start when saving will not be possible.
#pragma once

#include "people/data_folder.h"

class QWidget;

namespace shell {

// Tells the user, once, when saving will not be possible.
void announce_data_folder(QWidget* parent, const people::DataFolder& dossier);

}  // namespace shell
