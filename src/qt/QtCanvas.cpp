#include "qt/QtCanvas.h"

#include <QPainter>
#include <algorithm>

namespace zorvik {
namespace {

constexpr size_t MaxCachedTexts = 64;

}  // namespace

QtTextRenderer::QtTextRenderer(const QFont& font) : font_(font) {
  font_.setStyleStrategy(QFont::NoAntialias);
}

PixelView QtTextRenderer::Render(std::string_view text, int32_t pixelHeight, Color ink,
                                 Color background) {
  const TextKey key{QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                    pixelHeight, PixelOf(ink), PixelOf(background)};
  auto found = texts_.find(key);
  if (found == texts_.end()) {
    if (texts_.size() >= MaxCachedTexts) texts_.clear();
    QFont font = font_;
    font.setPixelSize(pixelHeight);
    const QFontMetrics metrics(font);
    QImage image(std::max(metrics.horizontalAdvance(std::get<0>(key)), 1), metrics.height(),
                 QImage::Format_RGB32);
    image.fill(std::get<3>(key));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(std::get<2>(key)));
    painter.drawText(0, metrics.ascent(), std::get<0>(key));
    painter.end();
    found = texts_.emplace(key, image).first;
  }
  const QImage& image = found->second;
  return {reinterpret_cast<const uint32_t*>(image.constBits()), image.width(), image.height(),
          image.bytesPerLine() / static_cast<qsizetype>(sizeof(uint32_t))};
}

QtCanvas::QtCanvas(QImage& image, const QFont& font) : PixelCanvas({}), image_(image), text_(font) {
  SetTextRenderer(&text_);
}

PixelBuffer QtCanvas::Target() {
  // bits() first: it makes the image's pixels its own, should they be shared with a copy.
  auto* pixels = reinterpret_cast<uint32_t*>(image_.bits());
  return {pixels, image_.width(), image_.height(),
          image_.bytesPerLine() / static_cast<qsizetype>(sizeof(uint32_t))};
}

}  // namespace zorvik
