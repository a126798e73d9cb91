// The canvas over a 32-bit QImage (the game window's surface). Pixels are set by hand after the
// classic Windows rules (see GdiRaster.h); only text goes through QPainter.
#pragma once

#include <QFont>
#include <QImage>

#include "Canvas.h"

namespace zorvik {

class QtCanvas final : public Canvas {
 public:
  // `image` is Format_RGB32 and outlives the canvas; `font` gives the face, the canvas the size.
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
  void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color color);
  void Outline(std::span<const Point> points, bool closed);

  QImage& image_;
  QFont font_;
};

}  // namespace zorvik
