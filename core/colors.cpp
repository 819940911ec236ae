#include "core/colors.h"

#include <cstdio>

namespace zelto {

std::string color_text(Rgb color) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(color & 0xFFFFFF));
  return buf;
}

}  // namespace zelto
