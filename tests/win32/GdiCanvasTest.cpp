// The GDI canvas drawing into a 32-bit top-down DIB section must give every reference picture
// pixel by pixel, and leave the device context as it found it. Wine's GDI drew the references
// from the same calls, in Wine's own "MS Sans Serif", so under Wine even the digits match, and so
// does the opaque box of a digit drawn alone on the magenta background.
#include <gtest/gtest.h>

#include <algorithm>

#include "Dib.h"
#include "GdiCanvas.h"
#include "Painter.h"
#include "ReferencePictures.h"
#include "WinApi.h"

using namespace zorvik;
using namespace zorvik::reference;

TEST(GdiReferencePictures, EveryPictureMatches) {
  const std::vector<Picture> pictures = ReadPictures();
  ASSERT_GT(pictures.size(), 180u);
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.Name);
    const Image reference = LoadReference(picture.Name);
    ASSERT_FALSE(reference.Pixels.empty());
    Dib dib(BoardPixels(picture.Board.ColCount), BoardPixels(picture.Board.RowCount));
    dib.Fill(picture.Background);
    GdiCanvas canvas(dib.Dc());
    DrawPicture(picture, canvas);
    const Image ours = dib.Read();
    ASSERT_EQ(ours.Width, reference.Width);
    ASSERT_EQ(ours.Height, reference.Height);
    // Every pixel, the digits' too.
    const Differences d = Compare(picture, /*hasDigit=*/false, ViewOf(ours), reference);
    EXPECT_TRUE(d.Others.empty()) << d.Describe();
    if (!d.Others.empty()) SaveMismatch(picture, ViewOf(ours), reference);
  }
}

TEST(GdiCanvas, LeavesTheDeviceContextAsItFoundIt) {
  Dib dib(41, 41);
  const HDC dc = dib.Dc();
  const HGDIOBJ pen = GetStockObject(WHITE_PEN);
  const HGDIOBJ brush = GetStockObject(GRAY_BRUSH);
  const HGDIOBJ font = GetStockObject(ANSI_FIXED_FONT);
  SelectObject(dc, pen);
  SelectObject(dc, brush);
  SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetBkColor(dc, RGB(1, 2, 3));
  SetTextColor(dc, RGB(4, 5, 6));
  SetPolyFillMode(dc, WINDING);
  MoveToEx(dc, 7, 8, nullptr);
  {
    GdiCanvas canvas(dc);
    // Between them every drawing call the painter makes: digit, flag, mine.
    DrawCell(canvas, 1, 1, 103, ModePlay);
    DrawCell(canvas, 1, 1, 209, ModeReveal);
  }
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(GetBkColor(dc), RGB(1, 2, 3));
  EXPECT_EQ(GetTextColor(dc), RGB(4, 5, 6));
  EXPECT_EQ(GetPolyFillMode(dc), WINDING);
  POINT position{};
  GetCurrentPositionEx(dc, &position);
  EXPECT_EQ(position.x, 7);
  EXPECT_EQ(position.y, 8);
}

// A canvas that kept the objects it replaced would run out of GDI handles (no GDI has room for
// 65,536) and then draw in whatever the device context held.
TEST(GdiCanvas, DeletesTheObjectsItReplaces) {
  Dib dib(41, 41);
  GdiCanvas canvas(dib.Dc());
  const auto colorOf = [](int i) {
    return Color{static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 1};
  };
  constexpr int Changes = 70'000;
  for (int i = 0; i < Changes; ++i) {
    const Color color = colorOf(i);
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);
    canvas.SetFontSize(8 + i % 2);
    canvas.Rectangle(0, 0, 41, 41);
    canvas.TextOut(0, 0, "");
  }
  const uint32_t last = PixelOf(colorOf(Changes - 1));
  const Image image = dib.Read();
  EXPECT_EQ(PixelAt(ViewOf(image), 0, 0), last);
  EXPECT_EQ(PixelAt(ViewOf(image), 20, 20), last);
}
