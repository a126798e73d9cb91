// A canvas that keeps what is drawn on it: the rectangles filled, each with its brush, the texts
// drawn and those made ready, each with its font and colours, the focus rectangles, and a count of
// every other drawing call.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Geometry.h"
#include "paint/Canvas.h"

namespace zorvik::testing {

class RecordingCanvas final : public Canvas {
 public:
  struct Filled {
    Rect rect;
    Color brush;
    bool operator==(const Filled&) const = default;
  };
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    filled.push_back({{x1, y1, x2, y2}, BrushColor()});
  }
  struct Text {
    std::string text;
    int32_t pixels;
    Color ink, background;
    bool operator==(const Text&) const = default;
  };
  void TextOut(int32_t, int32_t, std::string_view text) override { written.push_back(Of(text)); }
  void PrepareText(std::string_view text) override { prepared.push_back(Of(text)); }
  void Polygon(std::span<const Point>) override { ++others; }
  void Polyline(std::span<const Point>) override { ++others; }
  void Pie(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    ++others;
  }
  void FocusRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    cues.push_back({x1, y1, x2, y2});
  }
  std::vector<Filled> filled;
  std::vector<Text> written, prepared;
  std::vector<Rect> cues;
  int others = 0;

 protected:
  void DrawLine(Point, Point) override { ++others; }

 private:
  Text Of(std::string_view text) const {
    return {std::string(text), FontPixels(), FontColor(), BrushColor()};
  }
};

}  // namespace zorvik::testing
