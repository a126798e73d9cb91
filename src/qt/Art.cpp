#include "qt/Art.h"

#include <QImage>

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

}  // namespace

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
