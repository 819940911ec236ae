// The colours of the windows, as 24-bit RGB values.
#pragma once

#include <cstdint>
#include <string>

namespace zelto {

using Rgb = std::uint32_t;  // 0xRRGGBB

inline constexpr Rgb kJaunePale = 0xFFFF80;      // the windows' background
inline constexpr Rgb kJauneTresPale = 0xFFFFC0;  // value cells on paper, the workspace
inline constexpr Rgb kBlanc = 0xFFFFFF;
inline constexpr Rgb kNoir = 0x000000;
inline constexpr Rgb kGris = 0x808080;
inline constexpr Rgb kRougeKarma = 0xC00000;    // a value that reduces to a karma
inline constexpr Rgb kVertChemin = 0x008000;    // the life path when it is not a karma
inline constexpr Rgb kGrisChiffres = 0xE0E0E0;  // digit rows
inline constexpr Rgb kGrisNoms = 0xC0C0C0;      // name rows

// "#C00000"
std::string color_text(Rgb color);

}  // namespace zelto
