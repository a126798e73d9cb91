/*
 * Draws by writing pixels straight into the image's memory. Shapes are rasterised into horizontal
 * spans, which a sink clips and fills with one colour; filled shapes lay down the brush first and
 * the pen over it. Two results are kept between calls, since they cost more to make than to copy:
 * the drawn texts and the last pie's shape. Both are stored free of position and shifted into
 * place when drawn.
 */
#include "QtCanvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "GdiRaster.h"

namespace zorvik {
namespace {

QRgb ToRgb(Color c) { return qRgb(c.R, c.G, c.B); }

// Writes one colour into the image, clipped to it.
class ImageSpans final : public SpanSink {
 public:
  // Holds a raw pointer into the image, which goes stale once the image is given a new size, so
  // each drawing call makes its own sink.
  ImageSpans(QImage& image, Color color)
      : bits_(reinterpret_cast<QRgb*>(image.bits())),
        stride_(image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))),
        width_(image.width()),
        height_(image.height()),
        rgb_(ToRgb(color)) {}

  // Both ends are inclusive, hence the + 1 for the fill's end. In an image 10 wide, a span from -3
  // to 12 is cut to 0 to 9; one from 12 to 15 becomes 12 to 9 and draws nothing.
  void FillSpan(int32_t y, int32_t x0, int32_t x1) override {
    if (y < 0 || y >= height_) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, width_ - 1);
    if (x0 <= x1) std::fill(bits_ + y * stride_ + x0, bits_ + y * stride_ + x1 + 1, rgb_);
  }
  void SetPixel(int32_t x, int32_t y) { FillSpan(y, x, x); }

 private:
  QRgb* bits_;
  qsizetype stride_;
  int32_t width_;
  int32_t height_;
  QRgb rgb_;
};

// Keeps the spans it is given, to be drawn later wherever they belong.
template <class Span>
class SpanRecorder final : public SpanSink {
 public:
  explicit SpanRecorder(std::vector<Span>& spans) : spans_(spans) {}
  // Spans are kept unclipped, as where they will land is not yet known; the sink that draws them
  // clips.
  void FillSpan(int32_t y, int32_t x0, int32_t x1) override { spans_.push_back({y, x0, x1}); }

 private:
  std::vector<Span>& spans_;
};

// GDI's font size: the character height in pixels is points * 96 / 72, rounded.
int PixelHeight(int32_t points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

// A new text that finds this many kept empties the whole cache.
constexpr size_t MaxCachedTexts = 64;

}  // namespace

QtCanvas::QtCanvas(QImage& image, const QFont& font) : image_(image), font_(font) {
  font_.setStyleStrategy(QFont::NoAntialias);
}

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // The right and bottom edges are exclusive: 0, 0, 3, 3 covers three by three pixels, with one
  // brush pixel in the middle.
  if (x2 <= x1 || y2 <= y1) return;
  if (x1 < 0 || y1 < 0 || x2 > image_.width() || y2 > image_.height()) {
    clippedRectangle(x1, y1, x2, y2);
    return;
  }
  // Wholly inside, the common case: each row written once, outline and interior together.
  const QRgb pen = ToRgb(PenColor());
  const QRgb brush = ToRgb(BrushColor());
  auto* bits = reinterpret_cast<QRgb*>(image_.bits());
  const qsizetype stride = image_.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  for (int32_t y = y1; y < y2; ++y) {
    QRgb* row = bits + y * stride;
    if (y == y1 || y == y2 - 1) {
      std::fill(row + x1, row + x2, pen);
    } else {
      row[x1] = pen;
      std::fill(row + x1 + 1, row + x2 - 1, brush);
      row[x2 - 1] = pen;
    }
  }
}

void QtCanvas::clippedRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  ImageSpans pen(image_, PenColor());
  ImageSpans brush(image_, BrushColor());
  pen.FillSpan(y1, x1, x2 - 1);
  // Bounded to the image so that a huge rectangle costs only the visible rows: from -100 to 50 in
  // an image 40 high, this runs from -1 to 39, and the sink drops row -1.
  for (int32_t y = std::max(y1 + 1, -1); y < std::min(y2 - 1, image_.height()); ++y) {
    pen.SetPixel(x1, y);
    if (x2 - x1 > 2) brush.FillSpan(y, x1 + 1, x2 - 2);
    pen.SetPixel(x2 - 1, y);
  }
  pen.FillSpan(y2 - 1, x1, x2 - 1);
}

// The reference holds only until the next call, which may empty the cache. Both colours are part
// of the key because they are drawn into the picture.
const QImage& QtCanvas::textImage(const QString& text) {
  const int pixels = PixelHeight(FontSize());
  const TextKey key{text, pixels, ToRgb(FontColor()), ToRgb(BrushColor())};
  if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
  if (texts_.size() >= MaxCachedTexts) texts_.clear();
  QFont font = font_;
  font.setPixelSize(pixels);
  const QFontMetrics metrics(font);
  // At least one pixel wide, as an empty text would otherwise give a null image, which cannot be
  // painted on.
  QImage image(std::max(metrics.horizontalAdvance(text), 1), metrics.height(),
               QImage::Format_RGB32);
  image.fill(std::get<3>(key));
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(QColor(std::get<2>(key)));
  painter.drawText(0, metrics.ascent(), text);
  painter.end();
  return texts_.emplace(key, image).first->second;
}

void QtCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  const QImage& box =
      textImage(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // Outside the image the intersection is empty and no row is copied. With x at -5, target starts
  // at 0 and copying starts at column 5 of the box.
  const QRect target = QRect(x, y, box.width(), box.height()).intersected(image_.rect());
  for (int32_t row = target.top(); row <= target.bottom(); ++row) {
    const auto* from =
        reinterpret_cast<const QRgb*>(box.constScanLine(row - y)) + target.left() - x;
    std::copy(from, from + target.width(),
              reinterpret_cast<QRgb*>(image_.scanLine(row)) + target.left());
  }
}

void QtCanvas::DrawLine(Point from, Point to) {
  ImageSpans pen(image_, PenColor());
  RasteriseLine(from, to, pen);
}

void QtCanvas::outline(std::span<const Point> points, bool closed) {
  ImageSpans pen(image_, PenColor());
  // Written as i + 1 < size because size - 1 would wrap round for an empty span.
  for (size_t i = 0; i + 1 < points.size(); ++i) RasteriseLine(points[i], points[i + 1], pen);
  if (closed && points.size() > 1) RasteriseLine(points.back(), points.front(), pen);
}

void QtCanvas::Polygon(std::span<const Point> points) {
  ImageSpans fill(image_, BrushColor());
  RasterisePolygonFill(points, fill);
  outline(points, true);
}

void QtCanvas::Polyline(std::span<const Point> points) { outline(points, false); }

const QtCanvas::PieShape& QtCanvas::pieShape(const std::array<int32_t, 6>& key) {
  // The arc test is needed because the shape starts with an all-zero key and nothing built.
  if (pie_.key == key && !pie_.arc.empty()) return pie_;
  PieOutline outline = PieArc(0, 0, key[0], key[1], {key[2], key[3]}, {key[4], key[5]});
  pie_.key = key;
  pie_.arc = std::move(outline.Arc);
  pie_.centre = outline.Centre;
  pie_.fill.clear();
  std::vector<Point> shape = pie_.arc;
  // The centre closes the arc into a slice for the filling.
  shape.push_back(pie_.centre);
  SpanRecorder<Span> recorder(pie_.fill);
  RasterisePolygonFill(shape, recorder);
  return pie_;
}

void QtCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4) {
  // A box from 10, 20 to 42, 52 gives a size of 32 by 32, and the ray points are taken from the
  // same corner, so an equal pie elsewhere reuses the shape. Colours are left out of the key, as
  // spans carry none.
  const PieShape& shape = pieShape({x2 - x1, y2 - y1, x3 - x1, y3 - y1, x4 - x1, y4 - y1});
  if (shape.arc.empty()) return;
  ImageSpans fill(image_, BrushColor());
  for (const Span& s : shape.fill) fill.FillSpan(s.Y + y1, s.X0 + x1, s.X1 + x1);
  ImageSpans pen(image_, PenColor());
  for (const Point& p : shape.arc) pen.SetPixel(p.X + x1, p.Y + y1);
  const Point centre{shape.centre.X + x1, shape.centre.Y + y1};
  // From the arc's end to the centre and back to its start, closing the outline.
  RasteriseLine({shape.arc.back().X + x1, shape.arc.back().Y + y1}, centre, pen);
  RasteriseLine(centre, {shape.arc.front().X + x1, shape.arc.front().Y + y1}, pen);
}

}  // namespace zorvik
