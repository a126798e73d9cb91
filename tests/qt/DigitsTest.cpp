// The digits of the reference pictures are drawn in another face there (see tests/reference/
// README.md), so ours, drawn by Qt on the game's canvas, are checked by their place and
// colour; every other pixel of those pictures must still match.
#include <gtest/gtest.h>

#include <QImage>

#include "ReferencePictures.h"
#include "paint/Painter.h"
#include "qt/Looks.h"
#include "qt/QtCanvas.h"

using namespace zorvik;
using namespace zorvik::reference;

namespace {

PixelView ViewOf(const QImage& image) {
  return {reinterpret_cast<const uint32_t*>(image.constBits()), image.width(), image.height(),
          image.bytesPerLine() / static_cast<qsizetype>(sizeof(uint32_t))};
}

}  // namespace

TEST(Digits, BlueInsideTheirCellsFromTheTextCorner) {
  int digitPictures = 0;
  for (const Picture& picture : ReadPictures()) {
    SCOPED_TRACE(picture.Name);
    QImage image(BoardPixels(picture.Board.ColCount), BoardPixels(picture.Board.RowCount),
                 QImage::Format_RGB32);
    image.fill(picture.Background);
    QtCanvas canvas(image, WindowFont());
    if (!DrawPicture(picture, canvas)) continue;
    ++digitPictures;
    const Image reference = LoadReference(picture.Name);
    ASSERT_EQ(image.width(), reference.Width);
    ASSERT_EQ(image.height(), reference.Height);
    const PixelView ours = ViewOf(image);
    const Differences d = Compare(picture, true, ours, reference);
    EXPECT_GT(d.Blue, 10);
    EXPECT_TRUE(d.StrayBlue.empty() && d.Others.empty()) << d.Describe();
    if (!d.Others.empty()) SaveMismatch(picture, ours, reference);
  }
  EXPECT_GE(digitPictures, 16);  // every digit in modes 1 and 2, and the boards that have one
}
