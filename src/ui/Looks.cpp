#include "Looks.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QWidget>

namespace zorvik {
namespace {

#include "art/check.xpm"
#include "art/zorvik.xpm"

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
  static const QString family = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                    ? QStringLiteral("MS Sans Serif")
                                    : QStringLiteral("FreeSans");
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

QFont WindowFont(int pixelHeight) {
  QFont font(WindowFamily());
  font.setPixelSize(pixelHeight);
  return font;
}

QFont LabelFont(int pixelHeight, bool underline) {
  QFont font = WindowFont(pixelHeight);
  font.setBold(true);
  font.setItalic(true);
  font.setUnderline(underline);
  return font;
}

void ApplyWindowLooks(QWidget& window) {
  window.setFont(WindowFont());
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  window.setPalette(palette);
  window.setWindowIcon(ProgramIcon());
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
