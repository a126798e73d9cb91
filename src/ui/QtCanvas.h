// The canvas over a 32-bit QImage (the game window's surface). Pixels are set by hand after the
// classic Windows rules (see GdiRaster.h), which is also what makes a whole-board repaint cheap;
// only text goes through QPainter, once for each distinct text, and is then copied.
#pragma once

#include <QFont>
#include <QImage>
#include <array>
#include <map>
#include <tuple>
#include <vector>

#include "Canvas.h"

namespace zorvik {

class QtCanvas final : public Canvas {
 public:
  // `image` is Format_RGB32 and outlives the canvas; it may be given a new size between calls.
  // `font` gives the face; the canvas sets the size.
  QtCanvas(QImage& image, const QFont& font);

  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void TextOut(int32_t x, int32_t y, std::string_view text) override;
  void Polygon(std::span<const Point> points) override;
  void Polyline(std::span<const Point> points) override;
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;

 protected:
  void DrawLine(Point from, Point to) override;

 private:
  struct Span {
    int32_t Y, X0, X1;
  };
  // A pie relative to its box's corner: the painter draws the same one again and again.
  struct PieShape {
    std::array<int32_t, 6> key{};  // box size and both rays, relative to the corner
    std::vector<Point> arc;
    Point centre{};
    std::vector<Span> fill;
  };
  using TextKey = std::tuple<QString, int, QRgb, QRgb>;  // text, pixel size, ink, background

  void clippedRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  const PieShape& pieShape(const std::array<int32_t, 6>& key);
  const QImage& textImage(const QString& text);
  void outline(std::span<const Point> points, bool closed);

  QImage& image_;
  QFont font_;
  PieShape pie_;
  std::map<TextKey, QImage> texts_;
};

}  // namespace zorvik
