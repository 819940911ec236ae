#include "ui/drawn_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <map>
#include <memory>

namespace ui {

namespace {

// Drawn at the size asked in device pixels: at a scale factor of 1.5 a 16-pixel icon is
// drawn 24 pixels wide rather than enlarged. Each size is drawn once: the window system
// asks for the same four sizes of the window icon more than once while the first window
// opens.
class VectorIconEngine final : public QIconEngine {
 public:
  explicit VectorIconEngine(QPixmap (*dessin)(int))
      : dessin_(dessin), dessinees_(std::make_shared<std::map<int, QPixmap>>()) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal echelle = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size() * echelle, mode, state, echelle));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }
  // `size` is in device pixels already.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
    const int cote = std::min(size.width(), size.height());
    QPixmap& dessinee = (*dessinees_)[cote];
    if (dessinee.isNull()) dessinee = dessin_(cote);
    QPixmap image = dessinee;
    image.setDevicePixelRatio(scale);
    return image;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int cote = std::min(size.width(), size.height());
    return {cote, cote};
  }
  QIconEngine* clone() const override { return new VectorIconEngine(*this); }
  QString key() const override { return QStringLiteral("zelto"); }

 private:
  QPixmap (*dessin_)(int);
  std::shared_ptr<std::map<int, QPixmap>> dessinees_;  // by side in device pixels, shared by clones
};

}  // namespace

QIcon drawn_icon(QPixmap (*dessin)(int pixels)) { return QIcon(new VectorIconEngine(dessin)); }

}  // namespace ui
