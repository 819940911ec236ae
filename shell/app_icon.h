// The program's icon, drawn here as the installed zelto.svg draws it, since Qt reads no
// SVG without an extra module.
#pragma once

#include <QIcon>

namespace shell {

QIcon program_icon();

}  // namespace shell
