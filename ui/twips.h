// The windows are laid out in twips, as designed: 15 twips to a device-independent pixel.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "core/units.h"

namespace ui {

using zelto::kTwipsParCm;
using zelto::kTwipsParPixel;

constexpr int px(int twips) {
  return twips >= 0 ? (twips + kTwipsParPixel / 2) / kTwipsParPixel
                    : -((-twips + kTwipsParPixel / 2) / kTwipsParPixel);
}
constexpr int twips(int pixels) { return pixels * kTwipsParPixel; }

inline QRect px_rect(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}
inline QPoint px_point(int x, int y) { return {px(x), px(y)}; }
inline QSize px_size(int width, int height) { return {px(width), px(height)}; }

}  // namespace ui
