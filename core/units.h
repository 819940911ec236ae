// Units of the windows' design: positions and sizes in twips, 1/1440 inch.
#pragma once

namespace zelto {

// A device-independent pixel.
inline constexpr int kTwipsParPixel = 15;
// The character chart, life plan and year view move and measure their controls in
// centimetres.
inline constexpr int kTwipsParCm = 567;

}  // namespace zelto
