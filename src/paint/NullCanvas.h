// A canvas that keeps its state and draws nowhere: for running the painter without a window.
#pragma once

#include "paint/Canvas.h"

namespace zorvik {

class NullCanvas final : public Canvas {
 public:
  void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
  void TextOut(int32_t, int32_t, std::string_view) override {}
  void Polygon(std::span<const Point>) override {}
  void Polyline(std::span<const Point>) override {}
  void Pie(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
  void FocusRect(int32_t, int32_t, int32_t, int32_t) override {}

 protected:
  void DrawLine(Point, Point) override {}
};

}  // namespace zorvik
