// The program's icon, drawn here as the installed zelto.svg draws it, since Qt reads no
// SVG without an extra module.
#pragma once

#include <QIcon>

namespace shell {

// Drawn at whatever size and scale factor it is shown.
QIcon program_icon();
// The drawing alone, `pixels` wide.
QPixmap icone_dessinee(int pixels);

}  // namespace shell
