#include "core/colors.h"

namespace zelto {

std::string color_text(Rgb color) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string t(7, '#');
  const auto v = static_cast<unsigned>(color & 0xFFFFFF);
  // Fills positions 6 down to 1 from the lowest nibble up: 0xC00000 gives "#C00000"; bits above
  // the lowest 24 are dropped.
  for (int i = 0; i < 6; ++i) t[static_cast<std::size_t>(6 - i)] = kHex[(v >> (4 * i)) & 0xF];
  return t;
}

}  // namespace zelto
