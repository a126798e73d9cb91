/*
 * Draws shapes straight into a 32-bit pixel buffer. Each drawing call takes the buffer from
 * Target(), turns its shape into row spans, partly through the rasterisers, and writes them with
 * the pen or brush colour. BufferSpans does the clipping for most shapes, while whole rectangles,
 * focus dots and text work out their own bounds and write directly. Fills go down before outlines,
 * so the pen wins where they meet. The last pie's shape is kept between calls, relative to its
 * box, and only moved into place when drawn.
 */
#include "paint/PixelCanvas.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "paint/GdiRaster.h"

namespace zorvik {
namespace {

// Writes one colour into the buffer, clipped to it.
class BufferSpans final : public SpanSink {
 public:
  BufferSpans(const PixelBuffer& buffer, Color color) : buffer_(buffer), pixel_(PixelOf(color)) {}

  // Both ends are inclusive, hence the + 1 in the fill. In a buffer 40 wide, a span from -3 to 50
  // becomes 0 to 39; one wholly outside ends up with x0 > x1 and is dropped.
  void FillSpan(int32_t y, int32_t x0, int32_t x1) override {
    if (y < 0 || y >= buffer_.Height) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, buffer_.Width - 1);
    if (x0 > x1) return;
    uint32_t* row = buffer_.Pixels + y * buffer_.Stride;
    std::fill(row + x0, row + x1 + 1, pixel_);
  }
  void SetPixel(int32_t x, int32_t y) { FillSpan(y, x, x); }

 private:
  PixelBuffer buffer_;
  uint32_t pixel_;
};

// Keeps the spans it is given, to be drawn later wherever they belong.
template <class Span>
class SpanRecorder final : public SpanSink {
 public:
  explicit SpanRecorder(std::vector<Span>& spans) : spans_(spans) {}
  void FillSpan(int32_t y, int32_t x0, int32_t x1) override { spans_.push_back({y, x0, x1}); }

 private:
  std::vector<Span>& spans_;
};

// `value - origin` where it is a 32-bit number.
std::optional<int32_t> Offset(int32_t value, int32_t origin) {
  // Subtracted in 64 bits, as two 32-bit numbers can lie further apart than 32 bits hold:
  // 2000000000 less -2000000000 is 4000000000, which gives no value.
  const int64_t offset = int64_t{value} - origin;
  if (offset < std::numeric_limits<int32_t>::min() || offset > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(offset);
}

}  // namespace

PixelCanvas::PixelCanvas(PixelBuffer buffer, TextRenderer* text) : buffer_(buffer), text_(text) {}

void PixelCanvas::FocusRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const PixelBuffer target = Target();
  // The dots run round the outline from its top-right pixel, as GDI lays them: a pixel is one
  // where its distance from that pixel, in steps along the rows and columns, is even.
  const int64_t right = int64_t{x2} - 1;
  const int64_t bottom = int64_t{y2} - 1;
  // Pixels an even number of steps apart have the same parity of x + y, so one bit decides. With
  // x2 = 10 and y1 = 3 the corner is (9, 3) and the phase 0: (9, 3) is a dot, (8, 3) and (9, 4)
  // are not.
  const int64_t phase = (right + y1) & 1;
  const auto invert = [&target, phase](int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= target.Width || y >= target.Height || ((x + y) & 1) != phase) return;
    // Flips the colour and leaves the top byte alone, so drawing the same rectangle again restores
    // the picture.
    target.Pixels[y * target.Stride + x] ^= 0x00ffffffu;
  };
  // Each pixel of the outline once, clipped to the buffer before the loops.
  for (int64_t x = std::max<int64_t>(x1, 0); x <= std::min<int64_t>(right, target.Width - 1); ++x) {
    invert(x, y1);
    // In a rectangle one row high, top and bottom are the same pixels, and a second flip would
    // undo the first. The check on the right column below does the same for a width of one.
    if (bottom != y1) invert(x, bottom);
  }
  // Starts below the top row and stops above the bottom one, since the corners are already
  // flipped.
  for (int64_t y = std::max<int64_t>(int64_t{y1} + 1, 0);
       y <= std::min<int64_t>(bottom - 1, target.Height - 1); ++y) {
    invert(x1, y);
    if (right != x1) invert(right, y);
  }
}

void PixelCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x2 <= x1 || y2 <= y1) return;
  const PixelBuffer target = Target();
  // The direct writes below check no bounds, so anything that reaches outside goes to
  // ClippedRectangle. x2 and y2 are exclusive and may equal the buffer's size.
  if (x1 < 0 || y1 < 0 || x2 > target.Width || y2 > target.Height) {
    ClippedRectangle(target, x1, y1, x2, y2);
    return;
  }
  // Wholly inside, the common case: each row written once, outline and interior together.
  const uint32_t pen = PixelOf(PenColor());
  const uint32_t brush = PixelOf(BrushColor());
  for (int32_t y = y1; y < y2; ++y) {
    uint32_t* row = target.Pixels + y * target.Stride;
    if (y == y1 || y == y2 - 1) {
      std::fill(row + x1, row + x2, pen);
    } else {
      row[x1] = pen;
      std::fill(row + x1 + 1, row + x2 - 1, brush);
      row[x2 - 1] = pen;
    }
  }
}

void PixelCanvas::ClippedRectangle(const PixelBuffer& target, int32_t x1, int32_t y1, int32_t x2,
                                   int32_t y2) {
  BufferSpans pen(target, PenColor());
  BufferSpans brush(target, BrushColor());
  pen.FillSpan(y1, x1, x2 - 1);
  // The limits keep a huge rectangle from looping over rows far outside: y1 = -1000 and y2 = 50 in
  // a buffer 40 high gives rows -1 to 39, and FillSpan drops row -1.
  for (int32_t y = std::max(y1 + 1, -1); y < std::min(y2 - 1, target.Height); ++y) {
    pen.SetPixel(x1, y);
    // Only a width above 2 has an interior. The width is taken in 64 bits because x2 - x1 may not
    // fit in 32.
    if (int64_t{x2} - x1 > 2) brush.FillSpan(y, x1 + 1, x2 - 2);
    pen.SetPixel(x2 - 1, y);
  }
  pen.FillSpan(y2 - 1, x1, x2 - 1);
}

void PixelCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  if (text_ == nullptr) return;
  // The returned pixels last only until the next Render, so they are copied within this call.
  const PixelView box = text_->Render(text, FontPixels(), FontColor(), BrushColor());
  const PixelBuffer target = Target();
  // The part of the box inside the buffer, in the buffer's coordinates.
  const int64_t left = std::max<int64_t>(x, 0);
  const int64_t top = std::max<int64_t>(y, 0);
  const int64_t right = std::min<int64_t>(int64_t{x} + box.Width, target.Width);
  const int64_t bottom = std::min<int64_t>(int64_t{y} + box.Height, target.Height);
  // Without this check an off-screen box would give the copy a negative length. An empty height
  // needs none, as the loop then does not run.
  if (box.Pixels == nullptr || left >= right) return;
  for (int64_t row = top; row < bottom; ++row) {
    // Skips what was cut off at the left and top: with x = -5 and a box 12 wide, left is 0 and
    // right is 7, and each row is read from its sixth pixel.
    const uint32_t* from = box.Pixels + (row - y) * box.Stride + (left - x);
    std::copy(from, from + (right - left), target.Pixels + row * target.Stride + left);
  }
}

void PixelCanvas::PrepareText(std::string_view text) {
  // Asks with the same arguments as TextOut and drops the result; the gain depends on the renderer
  // keeping it.
  if (text_ != nullptr) text_->Render(text, FontPixels(), FontColor(), BrushColor());
}

void PixelCanvas::DrawLine(Point from, Point to) {
  const PixelBuffer target = Target();
  BufferSpans pen(target, PenColor());
  RasteriseLine(from, to, pen);
}

void PixelCanvas::Outline(const PixelBuffer& target, std::span<const Point> points, bool closed) {
  BufferSpans pen(target, PenColor());
  // Each line leaves out its end point, which the next one draws as its start. An open outline
  // therefore never sets its last point, and a single point draws nothing. Writing i + 1 < size()
  // keeps an empty span from wrapping round.
  for (size_t i = 0; i + 1 < points.size(); ++i) RasteriseLine(points[i], points[i + 1], pen);
  if (closed && points.size() > 1) RasteriseLine(points.back(), points.front(), pen);
}

void PixelCanvas::Polygon(std::span<const Point> points) {
  const PixelBuffer target = Target();
  BufferSpans fill(target, BrushColor());
  RasterisePolygonFill(points, fill);
  Outline(target, points, true);
}

void PixelCanvas::Polyline(std::span<const Point> points) { Outline(Target(), points, false); }

const PixelCanvas::PieShape& PixelCanvas::PieShapeOf(const std::array<int32_t, 6>& key) {
  // The key starts as zeros, so the arc must also be non-empty to count as a kept shape. A pie
  // with no arc is worked out anew each time.
  if (pie_.Key == key && !pie_.Arc.empty()) return pie_;
  PieOutline outline = PieArc(0, 0, key[0], key[1], {key[2], key[3]}, {key[4], key[5]});
  pie_.Key = key;
  pie_.Arc = std::move(outline.Arc);
  pie_.Centre = outline.Centre;
  // The recorder only appends, so the previous pie's spans must go first.
  pie_.Fill.clear();
  std::vector<Point> shape = pie_.Arc;
  shape.push_back(pie_.Centre);
  SpanRecorder<Span> recorder(pie_.Fill);
  RasterisePolygonFill(shape, recorder);
  // The reference is to the one kept shape, which the next call with another key overwrites.
  return pie_;
}

void PixelCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                      int32_t x4, int32_t y4) {
  // Taking everything relative to (x1, y1) lets equal pies in different cells share one shape. The
  // painter's mine gives the key 28, 16, 28, 8, 0, 8 wherever it stands.
  const std::optional<int32_t> offsets[] = {Offset(x2, x1), Offset(y2, y1), Offset(x3, x1),
                                            Offset(y3, y1), Offset(x4, x1), Offset(y4, y1)};
  std::array<int32_t, 6> key{};
  for (size_t i = 0; i < key.size(); ++i) {
    if (!offsets[i]) return;  // a box or a ray beyond any 32-bit picture
    key[i] = *offsets[i];
  }
  const PieShape& shape = PieShapeOf(key);
  // Nothing to draw, and back() and front() below need at least one point.
  if (shape.Arc.empty()) return;
  const PixelBuffer target = Target();
  BufferSpans fill(target, BrushColor());
  for (const Span& s : shape.Fill) fill.FillSpan(s.Y + y1, s.X0 + x1, s.X1 + x1);
  BufferSpans pen(target, PenColor());
  for (const Point& p : shape.Arc) pen.SetPixel(p.X + x1, p.Y + y1);
  const Point centre{shape.Centre.X + x1, shape.Centre.Y + y1};
  // The two radii run from the arc's end to the centre and on to its start. The first leaves out
  // the centre, which the second draws; the second leaves out the arc's first pixel, which is
  // already set.
  RasteriseLine({shape.Arc.back().X + x1, shape.Arc.back().Y + y1}, centre, pen);
  RasteriseLine(centre, {shape.Arc.front().X + x1, shape.Arc.front().Y + y1}, pen);
}

}  // namespace zorvik
