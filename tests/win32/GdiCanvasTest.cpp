// The GDI canvas drawing into a 32-bit top-down DIB section must give every reference picture
// pixel by pixel, and leave the device context as it found it. Wine's GDI drew the references
// from the same calls, in Wine's own "MS Sans Serif", so under Wine even the digits match, and so
// does the opaque box of a digit drawn alone on the magenta background.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Dib.h"
#include "ReferencePictures.h"
#include "paint/Painter.h"
#include "paint/PixelCanvas.h"
#include "win32/GdiCanvas.h"
#include "win32/WinApi.h"

using namespace zorvik;
using namespace zorvik::reference;

namespace {

// The GDI objects that a drawing made and deleted, as an enhanced metafile records them: each
// object at the first time it is selected into the metafile's device context, and at its deletion.
struct ObjectRecords {
  int Pens = 0;
  int Brushes = 0;
  int Fonts = 0;
  int Deleted = 0;
};

int CALLBACK CountRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM records) {
  ObjectRecords& counts = *reinterpret_cast<ObjectRecords*>(records);
  switch (record->iType) {
    case EMR_CREATEPEN:
      ++counts.Pens;
      break;
    case EMR_CREATEBRUSHINDIRECT:
      ++counts.Brushes;
      break;
    case EMR_EXTCREATEFONTINDIRECTW:
      ++counts.Fonts;
      break;
    case EMR_DELETEOBJECT:
      ++counts.Deleted;
      break;
    default:
      break;
  }
  return 1;
}

template <typename Draw>
ObjectRecords RecordObjects(Draw draw) {
  const HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
  draw(dc);
  const HENHMETAFILE file = CloseEnhMetaFile(dc);
  ObjectRecords counts;
  EnumEnhMetaFile(nullptr, file, CountRecord, &counts, nullptr);
  DeleteEnhMetaFile(file);
  return counts;
}

}  // namespace

// Every pixel, the digits' too.
TEST(GdiReferencePictures, EveryPictureMatches) {
  ExpectEveryPictureMatches([](const Picture& picture) {
    Dib dib(BoardPixels(picture.Board.ColCount), BoardPixels(picture.Board.RowCount));
    dib.Fill(picture.Background);
    GdiCanvas canvas(dib.Dc());
    DrawPicture(picture, canvas);
    return Drawn{dib.Read()};
  });
}

namespace {

int CALLBACK KeepFontHeight(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM height) {
  if (record->iType == EMR_EXTCREATEFONTINDIRECTW)
    *reinterpret_cast<LONG*>(height) =
        reinterpret_cast<const EMREXTCREATEFONTINDIRECTW*>(record)->elfw.elfLogFont.lfHeight;
  return 1;
}

}  // namespace

// The canvas's pixels per inch turn the digits' 14 points into pixels, whatever the device
// context's own density: the font asked for has a character height of 14/72 of an inch at them.
TEST(GdiCanvas, TextFollowsTheCanvassPixelsPerInch) {
  for (const int32_t dpi : {96, 120, 144}) {
    SCOPED_TRACE(dpi);
    const HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    {
      GdiCanvas canvas(dc);
      canvas.SetPixelsPerInch(dpi);
      DrawCell(canvas, 1, 1, OpenedAdd + 8, ModePlay);
    }
    const HENHMETAFILE file = CloseEnhMetaFile(dc);
    LONG height = 0;
    EnumEnhMetaFile(nullptr, file, KeepFontHeight, &height, nullptr);
    DeleteEnhMetaFile(file);
    EXPECT_EQ(height, -MulDiv(14, dpi, 72));
  }
}

// The pixel canvas's focus rectangle is GDI's, on any background and at any corner.
TEST(GdiCanvas, FocusRectIsThePixelCanvass) {
  for (const Rect r :
       {Rect{2, 2, 39, 39}, Rect{3, 2, 17, 9}, Rect{42, 43, 79, 80}, Rect{0, 0, 5, 2}}) {
    SCOPED_TRACE(testing::Message() << r.X1 << "," << r.Y1 << "-" << r.X2 << "," << r.Y2);
    for (const uint32_t background : {0xffffffffu, 0xffc0c0c0u, 0xff123456u}) {
      Dib dib(81, 81);
      dib.Fill(background);
      GdiCanvas gdi(dib.Dc());
      gdi.FocusRect(r.X1, r.Y1, r.X2, r.Y2);
      Image ours{81, 81, std::vector<uint32_t>(81 * 81, background)};
      PixelCanvas pixels(BufferOf(ours));
      pixels.FocusRect(r.X1, r.Y1, r.X2, r.Y2);
      EXPECT_EQ(dib.Read().Pixels, ours.Pixels) << std::hex << background;
    }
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

// The digits made ready are drawn on a bitmap of the canvas's own, never on its device context,
// which it need not have yet.
TEST(GdiCanvas, PreparesTextWithoutDrawingOnItsDeviceContext) {
  Dib dib(41, 41);
  dib.Fill(0xff123456u);
  GdiCanvas canvas(dib.Dc());
  PrepareDigits(canvas);
  EXPECT_EQ(dib.Read().Pixels, std::vector<uint32_t>(41 * 41, 0xff123456u));
  GdiCanvas unused;
  PrepareDigits(unused);
}

// A revealed board goes back and forth between its colours cell by cell: each colour's pen and
// brush, and the digits' font, are made once however often the painter comes back to them, and
// deleted when the canvas ends.
TEST(GdiCanvas, MakesEachObjectOnceAndDeletesItAtItsEnd) {
  const ObjectRecords records = RecordObjects([](HDC dc) {
    GdiCanvas canvas(dc);
    for (int pass = 0; pass < 10; ++pass)
      for (const int32_t code : {MineCode, OpenedAdd + 3, FlagAdd + MineCode, OpenedAdd + MineCode})
        DrawCell(canvas, 1, 1, code, ModeReveal);
  });
  EXPECT_EQ(records.Pens, 3);     // black, red, white
  EXPECT_EQ(records.Brushes, 4);  // silver, green, white, red
  EXPECT_EQ(records.Fonts, 1);
  EXPECT_EQ(records.Deleted, records.Pens + records.Brushes + records.Fonts);
}

// A canvas that kept every object it made would run out of GDI handles (no GDI has room for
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
