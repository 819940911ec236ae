// The program's icon: one drawing, described once as a list of shapes on a 64 x 64 grid,
// that the window icon paints at any size and the package writes as zelto.svg and PNG
// files, so every place shows the same picture.
#pragma once

#include <QIcon>
#include <string>

namespace shell {

// Drawn at whatever size and scale factor it is shown.
QIcon program_icon();
// The drawing alone, `pixels` wide.
QPixmap icone_dessinee(int pixels);
// The same drawing as an SVG document.
std::string icone_svg();

}  // namespace shell
