// The digits of the reference pictures are drawn in another face there (see tests/reference/
// README.md), so ours, drawn by Qt on the game's canvas, are checked by their place, colour and
// size; every other pixel of those pictures must still match.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "Looks.h"
#include "Painter.h"
#include "QtCanvas.h"
#include "ReferencePictures.h"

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

// Each digit is the window's face at 19 pixels (14 points), blue, with its text cell's corner at
// (x0 + 3, y0 + 2): the same pixels as QPainter draws there.
TEST(Digits, TheWindowFaceAtNineteenPixelsFromTheTextCorner) {
  QFont font = WindowFont();
  font.setPixelSize(19);
  font.setStyleStrategy(QFont::NoAntialias);
  for (int digit = 1; digit <= 8; ++digit) {
    SCOPED_TRACE(digit);
    QImage ours(BoardPixels(1), BoardPixels(1), QImage::Format_RGB32);
    QtCanvas canvas(ours, WindowFont());
    DrawCell(canvas, 1, 1, OpenedAdd + digit, ModePlay);
    QImage expected(ours.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(Qt::blue);
    const int32_t x0 = 1;
    const int32_t y0 = 1;
    painter.drawText(x0 + 3, y0 + 2 + QFontMetrics(font).ascent(), QString::number(digit));
    painter.end();
    int blue = 0;
    for (int y = 0; y < ours.height(); ++y) {
      for (int x = 0; x < ours.width(); ++x) {
        const bool ink = IsBlue(expected.pixel(x, y));
        blue += ink;
        EXPECT_EQ(IsBlue(ours.pixel(x, y)), ink) << x << "," << y;
      }
    }
    EXPECT_GT(blue, 10);
  }
}
