#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "RecordingCanvas.h"
#include "paint/NullCanvas.h"
#include "paint/Painter.h"

using namespace zorvik;
using zorvik::testing::RecordingCanvas;

TEST(Painter, GlyphsLeaveThePenBlackAndTheirBrush) {
  NullCanvas canvas;
  DrawMine(canvas, 1, 1);
  EXPECT_EQ(canvas.PenColor(), Colors::Black);
  EXPECT_EQ(canvas.BrushColor(), Colors::Green);
  DrawFlag(canvas, 1, 1);
  EXPECT_EQ(canvas.PenColor(), Colors::Black);
  EXPECT_EQ(canvas.BrushColor(), Colors::Red);
}

namespace {

// A 2 by 3 board with its ring, laid out by hand.
Game SmallBoard(int32_t state, std::array<int32_t, 3> top, std::array<int32_t, 3> bottom) {
  Game game;
  game.RowCount = 2;
  game.ColCount = 3;
  game.GameState = state;
  game.Field[1] = {-3, top[0], top[1], top[2], -3};
  game.Field[2] = {-3, bottom[0], bottom[1], bottom[2], -3};
  return game;
}

}  // namespace

TEST(PaintMove, DrawsWhatEachKindOfMoveChanged) {
  // In play: opened cells, a flag, and the rest hidden.
  const Game game = SmallBoard(StatePlaying, {100, 101, 200}, {9, 0, 1});
  using Filled = std::vector<RecordingCanvas::Filled>;  // cell rectangles in drawing order
  const auto check = [&game](const char* what, const Move& move, const Filled& filled,
                             Rect changed) {
    SCOPED_TRACE(what);
    RecordingCanvas canvas;
    PaintMove(canvas, game, move);
    EXPECT_EQ(canvas.filled, filled);
    EXPECT_EQ(MoveRect(game, move), changed);
  };
  const Color white = Colors::White;
  check("nothing", {Move::Kind::Nothing, {}}, {}, {});
  check("opened, in opening order", {Move::Kind::Opened, {{1, 2}, {1, 1}}},
        {{CellRect(1, 2), white}, {CellRect(1, 1), white}}, {0, 0, 81, 41});
  check("a flag on, in the state's mode", {Move::Kind::FlagOn, {{1, 3}}}, {{CellRect(1, 3), white}},
        CellRect(1, 3));
  check("a flag off: the red square", {Move::Kind::FlagOff, {{2, 2}}},
        {{CellRect(2, 2), Colors::Red}}, CellRect(2, 2));
}

TEST(PaintMove, AnEndedGameRepaintsTheWholeBoardRevealed) {
  const Game game = SmallBoard(StateOver, {109, 0, 0}, {9, 0, 0});
  RecordingCanvas canvas;
  const Move ended{Move::Kind::Ended, {{1, 1}}};
  PaintMove(canvas, game, ended);
  const auto drew = [&canvas](Rect rect, std::optional<Color> brush = {}) {
    return std::any_of(canvas.filled.begin(), canvas.filled.end(), [&](const auto& filled) {
      return filled.rect == rect && (!brush || filled.brush == *brush);
    });
  };
  for (int32_t row = 1; row <= 2; ++row)
    for (int32_t col = 1; col <= 3; ++col) EXPECT_TRUE(drew(CellRect(row, col)));
  EXPECT_TRUE(drew(CellRect(1, 1), Colors::Red));  // the opened mine
  EXPECT_FALSE(drew(CellRect(2, 1), Colors::Red));
  EXPECT_EQ(MoveRect(game, ended), (Rect{0, 0, 121, 81}));
}

// What is made ready is what the digits of opened cells draw: each digit in its font and colours,
// and no drawing.
TEST(PrepareDigits, MakesReadyEachDigitAsAnOpenedCellDrawsIt) {
  RecordingCanvas canvas;
  PrepareDigits(canvas);
  EXPECT_TRUE(canvas.filled.empty() && canvas.written.empty() && canvas.cues.empty() &&
              canvas.others == 0);
  for (int32_t count = 1; count <= 8; ++count) DrawCell(canvas, 1, 1, OpenedAdd + count, ModePlay);
  EXPECT_EQ(canvas.written, canvas.prepared);
}
