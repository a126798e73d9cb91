// The pixel canvas on its own: clipped to its buffer whatever it is asked to draw, the same pixels
// inside as unclipped, and its text from the renderer it is given, at the font's pixel height.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "game/Geometry.h"
#include "paint/PixelCanvas.h"

using namespace zorvik;

namespace {

constexpr uint32_t Untouched = 0xff123456;
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

// A buffer of `width` by `height` inside a larger block: a margin of `margin` pixels all round
// and a stride `extra` pixels longer than that, so that a write past any edge shows.
class GuardedBuffer {
 public:
  GuardedBuffer(int32_t width, int32_t height, int32_t margin = 8, int32_t extra = 5)
      : width_(width),
        height_(height),
        margin_(margin),
        stride_(width + 2 * margin + extra),
        block_(static_cast<size_t>(stride_) * static_cast<size_t>(height + 2 * margin), Untouched) {
  }

  PixelBuffer Buffer() {
    return {block_.data() + margin_ * stride_ + margin_, width_, height_, stride_};
  }
  uint32_t At(int32_t x, int32_t y) const {
    return block_[static_cast<size_t>((y + margin_) * stride_ + x + margin_)];
  }
  // Every pixel outside the buffer is as it was.
  bool OutsideUntouched() const {
    for (int32_t y = -margin_; y < height_ + margin_; ++y)
      for (int32_t x = -margin_; x < stride_ - margin_; ++x)
        if ((x < 0 || x >= width_ || y < 0 || y >= height_) && At(x, y) != Untouched) return false;
    return true;
  }

 private:
  int32_t width_, height_, margin_;
  ptrdiff_t stride_;
  std::vector<uint32_t> block_;
};

// A text's box of one colour, `width` by `height`, noting what it was asked for.
class BoxText final : public TextRenderer {
 public:
  BoxText(int32_t width, int32_t height) : width_(width), height_(height) {}
  PixelView Render(std::string_view text, int32_t pixelHeight, Color ink,
                   Color background) override {
    this->text = text;
    this->pixelHeight = pixelHeight;
    this->ink = ink;
    this->background = background;
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), PixelOf(ink));
    return {pixels_.data(), width_, height_, width_};
  }
  std::string text;
  int32_t pixelHeight = 0;
  Color ink{}, background{};

 private:
  int32_t width_, height_;
  std::vector<uint32_t> pixels_;
};

// Something of every kind of drawing call, placed at (x, y).
void DrawEverything(Canvas& canvas, int32_t x, int32_t y) {
  canvas.SetBrushColor(Colors::Green);
  canvas.SetPenColor(Colors::Red);
  canvas.Rectangle(x, y, x + 41, y + 41);
  canvas.Rectangle(x + 2, y + 2, x + 4, y + 30);
  const std::array<Point, 4> cloth{
      {{x + 4, y + 4}, {x + 30, y + 12}, {x + 4, y + 20}, {x + 4, y + 36}}};
  canvas.Polygon(cloth);
  canvas.Polyline(cloth);
  canvas.Pie(x + 6, y + 28, x + 34, y + 44, x + 34, y + 36, x + 6, y + 36);
  canvas.Pie(x, y, x + 40, y + 40, x + 40, y, x + 40, y);  // the whole ellipse
  canvas.MoveTo(x - 5, y + 50);
  canvas.LineTo(x + 45, y - 7);
  canvas.TextOut(x + 3, y + 2, "5");
  canvas.FocusRect(x - 3, y + 2, x + 45, y + 39);
}

}  // namespace

TEST(PixelCanvas, FontPixelHeightIsGdisRounding) {
  EXPECT_EQ(FontPixelHeight(14), 19);
  EXPECT_EQ(FontPixelHeight(8), 11);
  EXPECT_EQ(FontPixelHeight(18), 24);
  EXPECT_EQ(FontPixelHeight(24), 32);
  EXPECT_EQ(FontPixelHeight(1), 1);
  EXPECT_EQ(FontPixelHeight(2), 3);
  EXPECT_EQ(FontPixelHeight(0), 0);
  EXPECT_EQ(FontPixelHeight(-14), -19);
  EXPECT_EQ(FontPixelHeight(Max), Max);
  EXPECT_EQ(FontPixelHeight(Min), Min);
}

TEST(PixelCanvas, NeverWritesOutsideItsBuffer) {
  BoxText text(60, 70);
  for (const auto [x, y] : std::vector<std::array<int32_t, 2>>{
           {-20, -20}, {-41, 0}, {0, -41}, {10, 5}, {25, 12}, {30, 30}, {-3, 35}, {60, 60}}) {
    SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
    GuardedBuffer buffer(50, 40);
    PixelCanvas canvas(buffer.Buffer(), &text);
    DrawEverything(canvas, x, y);
    EXPECT_TRUE(buffer.OutsideUntouched());
  }
}

TEST(PixelCanvas, FarCoordinatesAreClippedAway) {
  GuardedBuffer buffer(20, 20);
  BoxText text(100, 3);
  PixelCanvas canvas(buffer.Buffer(), &text);
  canvas.Rectangle(Min, Min, Max, Max);
  canvas.Rectangle(Min, 5, Max, 6);
  canvas.Rectangle(-3, Min, 4, Max);
  canvas.Pie(Min, Min, Max, Max, 0, 0, 0, 0);  // beyond any 32-bit picture: left out
  canvas.Pie(-5, -5, 25, 25, Max, Max, Min, Min);
  canvas.TextOut(Min, -1, "x");
  canvas.TextOut(-50, 19, "x");
  EXPECT_TRUE(buffer.OutsideUntouched());
  EXPECT_EQ(buffer.At(10, 10), PixelOf(canvas.BrushColor()));
  EXPECT_EQ(buffer.At(10, 5), PixelOf(canvas.PenColor()));
  EXPECT_EQ(buffer.At(3, 10), PixelOf(canvas.PenColor()));
  EXPECT_EQ(buffer.At(10, 19), PixelOf(canvas.FontColor()));
}

TEST(PixelCanvas, AnEmptyBufferTakesNothing) {
  GuardedBuffer buffer(0, 0);
  PixelCanvas canvas(buffer.Buffer());
  BoxText text(5, 5);
  PixelCanvas withText(buffer.Buffer(), &text);
  for (Canvas* c : {static_cast<Canvas*>(&canvas), static_cast<Canvas*>(&withText)})
    DrawEverything(*c, 0, 0);
  EXPECT_TRUE(buffer.OutsideUntouched());
}

// What lies inside the buffer is what the same drawing sets on a buffer that holds all of it.
TEST(PixelCanvas, ClippedDrawingKeepsThePixelsInside) {
  BoxText text(20, 25);
  for (const auto [x, y] : std::vector<std::array<int32_t, 2>>{{-20, -20}, {25, -3}, {-7, 30}}) {
    SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
    GuardedBuffer whole(120, 120);
    PixelCanvas wholeCanvas(whole.Buffer(), &text);
    GuardedBuffer part(30, 30);
    PixelCanvas partCanvas(part.Buffer(), &text);
    DrawEverything(partCanvas, x, y);
    DrawEverything(wholeCanvas, x + 40, y + 40);
    for (int32_t py = 0; py < 30; ++py)
      for (int32_t px = 0; px < 30; ++px)
        ASSERT_EQ(part.At(px, py), whole.At(px + 40, py + 40)) << px << "," << py;
  }
}

TEST(PixelCanvas, WithoutATextRendererTextIsLeftOut) {
  GuardedBuffer buffer(41, 41);
  PixelCanvas canvas(buffer.Buffer());
  canvas.TextOut(3, 3, "7");
  for (int32_t y = 0; y < 41; ++y)
    for (int32_t x = 0; x < 41; ++x) ASSERT_EQ(buffer.At(x, y), Untouched);
}

// The font size turns into the text's pixel height at the canvas's pixels per inch, as GDI's
// does (the Windows front end's canvas takes the same rule); the text's box is copied with its
// corner at the text's corner.
TEST(PixelCanvas, TextIsAskedForAtTheFontsPixelHeightAndCopiedAtItsCorner) {
  struct Row {
    int32_t dpi, pixels;
  };
  for (const Row row : {Row{96, 19}, Row{120, 23}, Row{144, 28}}) {
    SCOPED_TRACE(row.dpi);
    GuardedBuffer buffer(20, 20);
    BoxText text(6, 7);
    PixelCanvas canvas(buffer.Buffer(), &text);
    canvas.SetPixelsPerInch(row.dpi);
    canvas.SetFontSize(14);
    canvas.SetFontColor(Colors::Blue);
    canvas.TextOut(3, 2, "6");
    EXPECT_EQ(text.text, "6");
    EXPECT_EQ(text.pixelHeight, row.pixels);
    for (int32_t y = 0; y < 20; ++y)
      for (int32_t x = 0; x < 20; ++x) {
        const bool inBox = x >= 3 && x < 9 && y >= 2 && y < 9;
        ASSERT_EQ(buffer.At(x, y), inBox ? PixelOf(Colors::Blue) : Untouched) << x << "," << y;
      }
  }
}

// The dotted focus rectangle as GDI draws it: every other pixel of the outline inverted, from the
// top-right pixel on, whatever the rectangle's corner and size; drawn again, it takes itself away.
TEST(PixelCanvas, FocusRectInvertsEveryOtherPixelOfItsOutline) {
  struct Row {
    Rect rect;
    std::vector<std::string> picture;  // X: inverted
  };
  const Row rows[]{
      {{2, 2, 17, 10},
       {"....................", "....................", "..X.X.X.X.X.X.X.X...",
        "....................", "..X.............X...", "....................",
        "..X.............X...", "....................", "..X.............X...",
        "...X.X.X.X.X.X.X....", "....................", "...................."}},
      {{3, 2, 17, 9},
       {"....................", "....................", "....X.X.X.X.X.X.X...",
        "...X................", "................X...", "...X................",
        "................X...", "...X................", "....X.X.X.X.X.X.X...",
        "....................", "....................", "...................."}},
      {{2, 2, 16, 6},
       {"....................", "....................", "...X.X.X.X.X.X.X....",
        "..X.................", "...............X....", "..X.X.X.X.X.X.X.....",
        "....................", "....................", "....................",
        "....................", "....................", "...................."}},
  };
  constexpr uint32_t Blue = 0xff0000ff;
  for (const Row& row : rows) {
    GuardedBuffer buffer(20, 12);
    PixelCanvas canvas(buffer.Buffer());
    canvas.SetBrushColor(Colors::Blue);
    canvas.SetPenColor(Colors::Blue);
    canvas.Rectangle(0, 0, 20, 12);
    canvas.FocusRect(row.rect.X1, row.rect.Y1, row.rect.X2, row.rect.Y2);
    for (int32_t y = 0; y < 12; ++y)
      for (int32_t x = 0; x < 20; ++x)
        ASSERT_EQ(buffer.At(x, y), row.picture[size_t(y)][size_t(x)] == 'X' ? 0xffffff00 : Blue)
            << x << "," << y;
    canvas.FocusRect(row.rect.X1, row.rect.Y1, row.rect.X2, row.rect.Y2);
    for (int32_t y = 0; y < 12; ++y)
      for (int32_t x = 0; x < 20; ++x) ASSERT_EQ(buffer.At(x, y), Blue) << x << "," << y;
  }
}
