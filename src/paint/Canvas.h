// The small drawing surface the painter draws through. What is set (brush, pen, font size and
// colour, pen position) stays set until it is set again; the drawing calls read it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

namespace zorvik {

struct Color {
  uint8_t R, G, B;
  bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Silver{192, 192, 192};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Blue{0, 0, 255};
inline constexpr Color Purple{128, 0, 128};
inline constexpr Color Teal{0, 128, 128};
}  // namespace Colors

struct Point {
  int32_t X, Y;
  bool operator==(const Point&) const = default;
};

// The font size's character height in pixels on a screen of `pixelsPerInch`, as GDI gives it:
// points * pixelsPerInch / 72, rounded (14 points give 19 pixels at 96 pixels per inch).
constexpr int32_t FontPixelHeight(int32_t points, int32_t pixelsPerInch = 96) {
  const int64_t PixelsPerInch = pixelsPerInch;
  constexpr int64_t PointsPerInch = 72;
  const int64_t size = points < 0 ? -int64_t{points} : int64_t{points};
  const int64_t pixels = (2 * size * PixelsPerInch + PointsPerInch) / (2 * PointsPerInch);
  return static_cast<int32_t>(std::clamp<int64_t>(points < 0 ? -pixels : pixels,
                                                  std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

class Canvas {
 public:
  virtual ~Canvas() = default;

  void SetBrushColor(Color color) { brushColor_ = color; }
  void SetPenColor(Color color) { penColor_ = color; }
  void SetFontSize(int32_t points) { fontSize_ = points; }
  void SetFontColor(Color color) { fontColor_ = color; }
  // The screen's density, which turns the font size into pixels: 96 at the standard font size.
  void SetPixelsPerInch(int32_t dpi) { pixelsPerInch_ = dpi; }
  Color BrushColor() const { return brushColor_; }
  Color PenColor() const { return penColor_; }
  int32_t FontSize() const { return fontSize_; }
  Color FontColor() const { return fontColor_; }
  int32_t FontPixels() const { return FontPixelHeight(fontSize_, pixelsPerInch_); }
  Point PenPos() const { return penPos_; }

  // Outlined with the pen, filled with the brush; the right and bottom edges are excluded.
  virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  // Text in the current font, its cell's left-top corner at (x, y), opaque on the brush colour.
  virtual void TextOut(int32_t x, int32_t y, std::string_view text) = 0;
  // Makes ready, drawing nothing, what TextOut of the text in the current font and colours will
  // need: a canvas that sets up a font or its glyphs the first time it draws them does so here,
  // so that the first drawing costs what a later one does. Nothing to make by default.
  virtual void PrepareText(std::string_view) {}
  void MoveTo(int32_t x, int32_t y) { penPos_ = {x, y}; }
  // A one-pixel line in the pen colour from the pen position; the end point itself is not drawn.
  void LineTo(int32_t x, int32_t y) {
    DrawLine(penPos_, {x, y});
    penPos_ = {x, y};
  }
  // A closed outline in the pen colour, filled with the brush.
  virtual void Polygon(std::span<const Point> points) = 0;
  // An open line through the points in the pen colour, the last point left out.
  virtual void Polyline(std::span<const Point> points) = 0;
  // The part of the ellipse inscribed in (x1, y1)-(x2, y2) swept counter-clockwise on the screen
  // from the ray towards (x3, y3) to the ray towards (x4, y4), closed by the two radii; outlined
  // with the pen and filled with the brush.
  virtual void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4) = 0;
  // The system's dotted focus rectangle on (x1, y1)-(x2, y2), right and bottom edges excluded:
  // every other pixel of its one-pixel outline is inverted, from its top-right pixel on, so that
  // drawing it again takes it away. The pen and the brush play no part.
  virtual void FocusRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;

 protected:
  virtual void DrawLine(Point from, Point to) = 0;

 private:
  Color brushColor_ = Colors::White;
  Color penColor_ = Colors::Black;
  int32_t fontSize_ = 8;
  Color fontColor_ = Colors::Black;
  int32_t pixelsPerInch_ = 96;
  Point penPos_{0, 0};
};

}  // namespace zorvik
