#include "qt/Fonts.h"

#include <QFontDatabase>
#include <QString>

namespace zorvik {
namespace {

// Looked up once: asking Qt for a family the system lacks sends it through fontconfig's whole
// fallback search for every font made.
const QString& WindowFamily() {
  static const QString designed = QString::fromUtf8(WindowFace.data(), WindowFace.size());
  static const QString family =
      QFontDatabase::hasFamily(designed) ? designed : QStringLiteral("FreeSans");
  return family;
}

}  // namespace

QFont FontOf(const FontLayout& layout, int32_t ratio) {
  QFont font(WindowFamily());
  font.setPixelSize(ScaleToDpi(layout.Height, DpiAt(ratio)));
  font.setBold(layout.Bold);
  font.setItalic(layout.Italic);
  font.setUnderline(layout.Underline);
  return font;
}

QFont WindowFont(int32_t ratio) { return FontOf({}, ratio); }

}  // namespace zorvik
