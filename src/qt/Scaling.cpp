#include "qt/Scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace zorvik {
namespace {

// The densities that a screen may have: Qt would take any its variables give, and at a factor of
// 0, NaN, 10⁹ or 10⁻³⁰⁰ lays the windows out where none can show.
constexpr double LeastFactor = 0.5;
constexpr double MostFactor = 8;
constexpr int LeastDpi = 48;
constexpr int MostDpi = 768;

// A factor as Qt reads it, held to the densities a screen may have, as it is given where it is
// one of them; none where it is no number above 0.
QString HeldFactor(const QString& given) {
  bool number = false;
  const double factor = given.toDouble(&number);
  if (!number || !(factor > 0)) return {};
  const double held = std::clamp(factor, LeastFactor, MostFactor);
  return held == factor ? given : QString::number(held, 'g', 15);
}

// QT_SCREEN_SCALE_FACTORS: a factor for each screen, in turn or by the screen's name; one that
// is no number above 0 is 1 where screens are counted, and left out where it is named.
QString HeldScreenFactors(const QString& given) {
  QStringList held;
  for (const QString& entry : given.split(u';', Qt::SkipEmptyParts)) {
    const qsizetype equals = entry.lastIndexOf(u'=');
    const QString factor = HeldFactor(entry.sliced(equals + 1));
    if (!factor.isEmpty())
      held.push_back(entry.left(equals + 1) + factor);
    else if (equals < 0)
      held.push_back(QStringLiteral("1"));
  }
  return held.join(u';');
}

// QT_FONT_DPI: the pixels per inch, a whole number.
QString HeldDpi(const QString& given) {
  bool number = false;
  const int dpi = given.toInt(&number);
  if (!number || dpi <= 0) return {};
  const int held = std::clamp(dpi, LeastDpi, MostDpi);
  return held == dpi ? given : QString::number(held);
}

// Sets the variable to what it is held to (unset where that is nothing), saying so in one line.
void HoldVariable(const char* name, QString (*held)(const QString&)) {
  if (!qEnvironmentVariableIsSet(name)) return;
  const QString given = qEnvironmentVariable(name);
  const QString kept = held(given);
  if (kept == given) return;
  if (kept.isEmpty()) {
    qunsetenv(name);
    std::fprintf(stderr, "zorvik: %s=«%s» — не плотность экрана, не учтено\n", name,
                 given.toLocal8Bit().constData());
  } else {
    qputenv(name, kept.toLocal8Bit());
    std::fprintf(stderr, "zorvik: %s=«%s» вне пределов плотности экрана, взято «%s»\n", name,
                 given.toLocal8Bit().constData(), kept.toLocal8Bit().constData());
  }
}

}  // namespace

void UseGameScaling() {
  HoldVariable("QT_SCALE_FACTOR", HeldFactor);
  HoldVariable("QT_SCREEN_SCALE_FACTORS", HeldScreenFactors);
  HoldVariable("QT_FONT_DPI", HeldDpi);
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
