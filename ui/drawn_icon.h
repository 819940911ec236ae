// Icons drawn by code at the size and scale they are shown, never read from an image file:
// reading one makes Qt load every image format plugin it has.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ui {

// `dessin` draws the picture `pixels` wide and high.
QIcon drawn_icon(QPixmap (*dessin)(int pixels));

}  // namespace ui
