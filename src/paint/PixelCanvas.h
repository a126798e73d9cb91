// The canvas over a buffer of 32-bit pixels, drawn by hand after the classic Windows rules (see
// GdiRaster.h); everything is clipped to the buffer. Text, the one thing it cannot draw alone,
// comes from a TextRenderer; without one, text is left out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "paint/Canvas.h"

namespace zorvik {

// A colour as a pixel: 0xffRRGGBB, the way QImage::Format_RGB32 holds it.
constexpr uint32_t PixelOf(Color color) {
  return 0xff000000u | uint32_t{color.R} << 16 | uint32_t{color.G} << 8 | uint32_t{color.B};
}

// Pixels row by row, each row Stride pixels after the one above it.
struct PixelBuffer {
  uint32_t* Pixels = nullptr;
  int32_t Width = 0;
  int32_t Height = 0;
  ptrdiff_t Stride = 0;
};

// The same, to be read only.
struct PixelView {
  const uint32_t* Pixels = nullptr;
  int32_t Width = 0;
  int32_t Height = 0;
  ptrdiff_t Stride = 0;
};

// Where a canvas's text comes from: the text's box, drawn opaque, as it is to be copied in.
class TextRenderer {
 public:
  // `text` (UTF-8) in the face the renderer knows, its characters `pixelHeight` pixels high, in
  // `ink` on `background`; the box's left-top corner is the text cell's. The pixels stay valid
  // until the renderer is asked again.
  virtual PixelView Render(std::string_view text, int32_t pixelHeight, Color ink,
                           Color background) = 0;

 protected:
  ~TextRenderer() = default;
};

class PixelCanvas : public Canvas {
 public:
  // Draws into `buffer`, which outlives the canvas (as does `text`, if given).
  explicit PixelCanvas(PixelBuffer buffer, TextRenderer* text = nullptr);

  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void TextOut(int32_t x, int32_t y, std::string_view text) override;
  // The renderer renders the text, which it may keep for the drawing.
  void PrepareText(std::string_view text) override;
  void Polygon(std::span<const Point> points) override;
  void Polyline(std::span<const Point> points) override;
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void FocusRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;

 protected:
  void DrawLine(Point from, Point to) override;
  // The pixels to draw into, asked for once at every drawing call: a canvas whose pixels can move
  // or change size between calls gives them afresh here.
  virtual PixelBuffer Target() { return buffer_; }
  void SetTextRenderer(TextRenderer* text) { text_ = text; }

 private:
  struct Span {
    int32_t Y, X0, X1;
  };
  // A pie relative to its box's corner: the painter draws the same one again and again.
  struct PieShape {
    std::array<int32_t, 6> Key{};  // box size and both rays, relative to the corner
    std::vector<Point> Arc;
    Point Centre{};
    std::vector<Span> Fill;
  };

  void ClippedRectangle(const PixelBuffer& target, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  const PieShape& PieShapeOf(const std::array<int32_t, 6>& key);
  void Outline(const PixelBuffer& target, std::span<const Point> points, bool closed);

  PixelBuffer buffer_;
  TextRenderer* text_;
  PieShape pie_;
};

}  // namespace zorvik
