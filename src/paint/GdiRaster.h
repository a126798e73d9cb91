// The pixels that the classic Windows drawing calls set, worked out from pictures that they drew:
// Qt's own rasteriser differs by a pixel here and there on slanted lines, line ends and ellipses,
// and this board is pixel art. Coordinates are pixel indices; every span is one row, x0 <= x1.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "paint/Canvas.h"

namespace zorvik {

class SpanSink {
 public:
  virtual void FillSpan(int32_t y, int32_t x0, int32_t x1) = 0;

 protected:
  ~SpanSink() = default;
};

// A one-pixel line from `from` to `to`, the end point itself left out.
void RasteriseLine(Point from, Point to, SpanSink& sink);

// The interior of a closed polygon through the points (alternate fill), rows top to bottom.
// The outline is drawn separately with RasteriseLine over the edges.
void RasterisePolygonFill(std::span<const Point> points, SpanSink& sink);

// The pixels of the arc of a pie, in order from the start ray counter-clockwise to the end ray,
// and the centre pixel that closes it.
struct PieOutline {
  std::vector<Point> Arc;
  Point Centre;
};
PieOutline PieArc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Point start, Point end);

}  // namespace zorvik
