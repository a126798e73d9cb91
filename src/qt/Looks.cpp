#include "qt/Looks.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "qt/Frames.h"

namespace zorvik {
namespace {

#include "check.xpm"
#include "zorvik.xpm"

// The greyed form of a glyph: every opaque pixel in one grey, as disabled glyphs are drawn.
QPixmap Greyed(const QPixmap& pixmap) {
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) image.setPixel(x, y, qRgb(128, 128, 128));
  return QPixmap::fromImage(image);
}

// Looked up once: asking Qt for a family the system lacks sends it through fontconfig's whole
// fallback search for every font made.
const QString& WindowFamily() {
  static const QString designed = QString::fromUtf8(WindowFace.data(), WindowFace.size());
  static const QString family =
      QFontDatabase::hasFamily(designed) ? designed : QStringLiteral("FreeSans");
  return family;
}

class GameStyle final : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(icon, option, widget);
    QPixmap arrow(8, 8);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    const bool across = icon == SP_ToolBarHorizontalExtensionButton;
    for (int i = 0; i < 4; ++i) {  // two chevrons, pointing right (across) or down
      const QLine stroke = across ? QLine(i, i, i, 7 - i) : QLine(i, i, 7 - i, i);
      painter.drawLine(stroke);
      painter.drawLine(stroke.translated(across ? 4 : 0, across ? 0 : 4));
    }
    return QIcon(arrow);
  }
};

}  // namespace

void UseGameLooks() {
  QApplication::setStyle(new GameStyle);
  // Every control starts in the window font, so that the platform's default face is not loaded
  // for the fields only to be replaced; the menus keep the platform's menu fonts.
  const QFont menuBar = QApplication::font("QMenuBar");
  const QFont menu = QApplication::font("QMenu");
  QApplication::setFont(WindowFont());
  QApplication::setFont(menuBar, "QMenuBar");
  QApplication::setFont(menu, "QMenu");
}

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
  return RatioToFit(PlaceOf(designed).size(), frame);
}

int32_t DpiAt(int32_t ratio) { return PixelsAt(FormsDpi(), ratio); }

int32_t PixelsAt(int32_t pixels, int32_t ratio) {
  return qRound(double(pixels) * ratio / ScreenRatio());
}

QRect PlaceOf(const Bounds& bounds, int32_t ratio) {
  const Bounds b = ScaleToDpi(bounds, DpiAt(ratio));
  return {b.Left, b.Top, b.Width, b.Height};
}

QFont FontOf(const FontLayout& layout, int32_t ratio) {
  QFont font(WindowFamily());
  font.setPixelSize(ScaleToDpi(layout.Height, DpiAt(ratio)));
  font.setBold(layout.Bold);
  font.setItalic(layout.Italic);
  font.setUnderline(layout.Underline);
  return font;
}

QFont WindowFont(int32_t ratio) { return FontOf({}, ratio); }

QString TextOf(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void LayOut(QWidget& control, const ControlLayout& layout, int32_t ratio) {
  control.setObjectName(TextOf(layout.Name));
  control.setGeometry(PlaceOf(layout.Place, ratio));
  control.setFont(FontOf(layout.Font, ratio));
  if (const std::optional<Color> colour = layout.Colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, QColor(colour->R, colour->G, colour->B));
    control.setPalette(palette);
  }
}

QLabel* MakeLabel(QWidget* parent, const ControlLayout& layout, int32_t ratio) {
  auto* label = new QLabel(TextOf(layout.Text), parent);
  LayOut(*label, layout, ratio);
  label->setWordWrap(layout.WordWrap);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QRect box = label->geometry();
  const Bounds fitted = FitLabel(layout, {box.x(), box.y(), box.width(), box.height()},
                                 label->fontMetrics().horizontalAdvance(label->text()),
                                 label->heightForWidth(box.width()));
  label->setGeometry(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
  return label;
}

void ApplyWindowLooks(QWidget& window, int32_t ratio) {
  window.setFont(WindowFont(ratio));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  window.setPalette(palette);
  window.setWindowIcon(ProgramIcon());
  // No larger than the screens can show, whoever asks: the window system keeps its pixels.
  window.setMaximumSize(QGuiApplication::primaryScreen()->availableVirtualSize());
  KeepWithinMaximumSize(window);
}

QPixmap ProgramPicture() {
  static const QPixmap picture(zorvik_xpm);  // every window shows it; read once
  return picture;
}

QIcon ProgramIcon() {
  static const QIcon icon(ProgramPicture());
  return icon;
}

QIcon CheckMarkIcon() {
  const QPixmap glyph(check_xpm);
  QIcon icon(glyph);
  icon.addPixmap(Greyed(glyph), QIcon::Disabled);
  return icon;
}

}  // namespace zorvik
