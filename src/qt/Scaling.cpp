#include "qt/Scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace zorvik {

void UseGameScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

int32_t ScreenRatio() {
  return std::max(1, qRound(QGuiApplication::primaryScreen()->devicePixelRatio()));
}

int32_t RatioToFit(QSize drawn, QSize fixed) {
  const int32_t screen = ScreenRatio();
  const QSize available = QGuiApplication::primaryScreen()->availableSize() * screen;
  return FittingRatio({available.width(), available.height()}, screen,
                      {drawn.width(), drawn.height()},
                      {fixed.width() * screen, fixed.height() * screen});
}

int32_t FormsDpi() {
  static const int32_t dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
  return dpi;
}

int32_t WindowRatio(const Bounds& designed, QSize frame) {
  return RatioToFit(ScaledPlace(designed).size(), frame);
}

int32_t DpiAt(int32_t ratio) { return PixelsAt(FormsDpi(), ratio); }

int32_t PixelsAt(int32_t pixels, int32_t ratio) {
  return qRound(double(pixels) * ratio / ScreenRatio());
}

QRect ScaledPlace(const Bounds& designed, int32_t ratio) {
  const Bounds b = ScaleToDpi(designed, DpiAt(ratio));
  return {b.Left, b.Top, b.Width, b.Height};
}

}  // namespace zorvik
