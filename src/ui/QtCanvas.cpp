#include "QtCanvas.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "GdiRaster.h"

namespace zorvik {
namespace {

QRgb ToRgb(Color c) { return qRgb(c.r, c.g, c.b); }

// Writes one colour into the image, clipped to it.
class ImageSpans final : public SpanSink {
 public:
  ImageSpans(QImage& image, Color color) : image_(image), rgb_(ToRgb(color)) {}
  void FillSpan(int32_t y, int32_t x0, int32_t x1) override {
    if (y < 0 || y >= image_.height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, image_.width() - 1);
    if (x0 > x1) return;
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + x0, line + x1 + 1, rgb_);
  }

 private:
  QImage& image_;
  QRgb rgb_;
};

// GDI's font size: the character height in pixels is points * 96 / 72, rounded.
int PixelHeight(int32_t points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

}  // namespace

QtCanvas::QtCanvas(QImage& image, const QFont& font) : image_(image), font_(font) {
  font_.setStyleStrategy(QFont::NoAntialias);
}

void QtCanvas::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color) {
  ImageSpans spans(image_, color);
  for (int32_t y = std::max(y1, 0); y < std::min(y2, image_.height()); ++y)
    spans.FillSpan(y, x1, x2 - 1);
}

void QtCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  FillRect(x1, y1, x2, y2, PenColor());
  FillRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, BrushColor());
}

void QtCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  QFont font = font_;
  font.setPixelSize(PixelHeight(FontSize()));
  QPainter painter(&image_);
  painter.setFont(font);
  const QFontMetrics metrics = painter.fontMetrics();
  painter.fillRect(QRect(x, y, metrics.horizontalAdvance(string), metrics.height()),
                   QColor(ToRgb(BrushColor())));
  painter.setPen(QColor(ToRgb(FontColor())));
  painter.drawText(x, y + metrics.ascent(), string);
}

void QtCanvas::DrawLine(Point from, Point to) {
  ImageSpans spans(image_, PenColor());
  RasteriseLine(from, to, spans);
}

void QtCanvas::Outline(std::span<const Point> points, bool closed) {
  ImageSpans spans(image_, PenColor());
  for (size_t i = 0; i + 1 < points.size(); ++i) RasteriseLine(points[i], points[i + 1], spans);
  if (closed && points.size() > 1) RasteriseLine(points.back(), points.front(), spans);
}

void QtCanvas::Polygon(std::span<const Point> points) {
  ImageSpans fill(image_, BrushColor());
  RasterisePolygonFill(points, fill);
  Outline(points, true);
}

void QtCanvas::Polyline(std::span<const Point> points) { Outline(points, false); }

void QtCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4) {
  PieOutline pie = PieArc(x1, y1, x2, y2, {x3, y3}, {x4, y4});
  if (pie.arc.empty()) return;
  std::vector<Point> shape = pie.arc;
  shape.push_back(pie.centre);
  ImageSpans fill(image_, BrushColor());
  RasterisePolygonFill(shape, fill);
  ImageSpans pen(image_, PenColor());
  for (const Point& p : pie.arc) pen.FillSpan(p.y, p.x, p.x);
  RasteriseLine(pie.arc.back(), pie.centre, pen);
  RasteriseLine(pie.centre, pie.arc.front(), pen);
}

}  // namespace zorvik
