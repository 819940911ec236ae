// The design's fonts ("MS Sans Serif", "Arial", "Courier", "Courier New") do not exist on
// Linux; they are mapped once to installed metric-compatible families so that every
// machine draws the windows alike, whatever fontconfig would guess.
#pragma once

#include <QFont>
#include <QString>

namespace ui {

// Call once after the application object exists.
void install_fonts();

// A font of the design: family as the design names it, size in points.
QFont make_font(const QString& family, double points, bool bold = false);

// The fixed-pitch family that stands for "Courier" and "Courier New".
QString fixed_family();

}  // namespace ui
