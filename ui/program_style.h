// The program's widget style: the platform's own, except that the arrows of a menu bar or a
// tool bar too narrow for its entries are drawn here. The platform's are image files, and
// reading the first of them when the main window builds its menu bar would load every image
// format plugin (GIF, ICO, JPEG ...) that nothing on the first screen shows.
#pragma once

#include <QProxyStyle>

namespace ui {

class ProgramStyle final : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icone, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace ui
