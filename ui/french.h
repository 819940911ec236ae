// Qt's own texts and formats in French: the file dialog, the confirmations it asks, the
// right-click menus of the text boxes and the window menu of the workspace's windows.
#pragma once

#include <QString>

class QFileDialog;

namespace ui {

// Loads Qt's French translations from Qt's translations folder, whatever the machine's
// language, and makes French the locale Qt formats dates and sizes with. Returns false
// when the translations are not installed (the texts then stay Qt's English ones).
bool install_french();

// Where Qt's translations are read from (qtbase_fr.qm).
QString qt_translations_folder();

// Qt's file list writes sizes and dates with the machine's locale, whatever the one set
// here: this dialog's list writes them in French.
void use_french_formats(QFileDialog& dialog);

}  // namespace ui
