#include <gtest/gtest.h>

#include "NullCanvas.h"
#include "Painter.h"

using namespace zorvik;

TEST(Painter, GlyphsLeaveThePenBlackAndTheirBrush) {
  NullCanvas canvas;
  DrawMine(canvas, 1, 1);
  EXPECT_EQ(canvas.PenColor(), Colors::Black);
  EXPECT_EQ(canvas.BrushColor(), Colors::Green);
  DrawFlag(canvas, 1, 1);
  EXPECT_EQ(canvas.PenColor(), Colors::Black);
  EXPECT_EQ(canvas.BrushColor(), Colors::Red);
}

TEST(Painter, DigitsSetFourteenPointsInBlue) {
  NullCanvas canvas;
  DrawCell(canvas, 1, 1, 103, ModePlay);
  EXPECT_EQ(canvas.FontSize(), 14);
  EXPECT_EQ(canvas.FontColor(), Colors::Blue);
  EXPECT_EQ(canvas.BrushColor(), Colors::White);
}
