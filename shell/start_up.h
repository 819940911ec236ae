// What the windowed program sets up once its QApplication exists, before the main window:
// its name, icon and style, and the fonts the design names.
#pragma once

namespace shell {

void prepare_application();

}  // namespace shell
