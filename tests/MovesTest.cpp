#include <gtest/gtest.h>

#include <climits>

#include "TestGames.h"
#include "game/Moves.h"

using namespace zorvik;

namespace {

Move Press(Game& game, MouseButton button, CellPos cell) { return PressCell(game, button, cell); }

int& Code(Game& game, CellPos cell) { return game.Field[cell.Row][cell.Col]; }

}  // namespace

TEST(Moves, FirstPressMayHitAMine) {
  Game game = LaidOut(6, 6, {{2, 3}, {5, 5}});
  const Move move = Press(game, MouseButton::Left, {2, 3});
  EXPECT_EQ(move.kind, Move::Kind::Ended);
  EXPECT_EQ(Code(game, {2, 3}), 109);
  EXPECT_EQ(Code(game, {5, 5}), 9);
  EXPECT_EQ(game.GameState, StateOver);
}

TEST(Moves, MiddlePressOnlyStartsTheGame) {
  Game game = LaidOut(6, 6, {{2, 3}});
  const auto before = game.Field;
  EXPECT_EQ(Press(game, MouseButton::Middle, {1, 1}).kind, Move::Kind::Nothing);
  EXPECT_EQ(game.GameState, StatePlaying);
  EXPECT_EQ(game.Field, before);
}

TEST(Moves, LeftPressOnANumberOpensItAlone) {
  Game game = LaidOut(6, 6, {{2, 3}});
  const Move move = Press(game, MouseButton::Left, {1, 2});
  EXPECT_EQ(move.kind, Move::Kind::Opened);
  EXPECT_EQ(move.cells, (std::vector<CellPos>{{1, 2}}));
  EXPECT_EQ(Code(game, {1, 2}), 101);
  EXPECT_EQ(Code(game, {1, 1}), 0);
}

TEST(Moves, EmptyCellOpensItsRegionWithItsRimInFloodOrder) {
  Game game = LaidOut(6, 6, {{6, 6}});
  const Move move = Press(game, MouseButton::Left, {1, 1});
  // Left, up, right, down first: the first row opens left to right, the second right to left.
  const std::vector<CellPos> start{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6},
                                   {2, 6}, {2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}};
  ASSERT_EQ(move.cells.size(), 35u);
  EXPECT_TRUE(std::equal(start.begin(), start.end(), move.cells.begin()));
  for (int row = 1; row <= 6; ++row)
    for (int col = 1; col <= 6; ++col)
      EXPECT_EQ(Code(game, {row, col}) >= 100, row != 6 || col != 6) << row << "," << col;
  EXPECT_EQ(Code(game, {5, 5}), 101);
  EXPECT_EQ(game.GameState, StatePlaying);
}

// A rim cell that touches the empty region at a corner alone opens with it: the flood goes to the
// four diagonal neighbours as well.
TEST(Moves, FloodOpensTheRimThatTouchesTheRegionOnlyDiagonally) {
  Game game = LaidOut(6, 6, {{1, 3}, {3, 1}});
  const Move move = Press(game, MouseButton::Left, {1, 1});
  EXPECT_EQ(move.cells, (std::vector<CellPos>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
  EXPECT_EQ(Code(game, {2, 2}), 102);
}

TEST(Moves, FloodStopsAtFlagsAndKeepsThem) {
  Game game = LaidOut(6, 6, {{6, 6}});
  for (int row = 1; row <= 6; ++row) Press(game, MouseButton::Right, {row, 3});
  Press(game, MouseButton::Left, {1, 1});
  for (int row = 1; row <= 6; ++row) {
    EXPECT_EQ(Code(game, {row, 1}), 100);
    EXPECT_EQ(Code(game, {row, 2}), 100);
    EXPECT_EQ(Code(game, {row, 3}), 200);
    EXPECT_LT(Code(game, {row, 4}), 100);
  }
}

TEST(Moves, FlagsGoOnAndComeOffLeavingTheCountersAsBefore) {
  struct Case {
    const char* what;
    CellPos cell;
    bool openFirst;
    int code, flagged, minesFlagged;
  };
  const Case cases[] = {
      {"hidden empty cell", {1, 1}, false, 0, 200, 0},
      {"hidden mine", {2, 3}, false, 9, 209, 1},
      {"opened number", {1, 2}, true, 101, 301, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game game = LaidOut(6, 6, {{2, 3}, {5, 5}});
    if (c.openFirst) Press(game, MouseButton::Left, c.cell);
    ASSERT_EQ(Code(game, c.cell), c.code);
    const Move on = Press(game, MouseButton::Right, c.cell);
    EXPECT_EQ(on.kind, Move::Kind::FlagOn);
    EXPECT_EQ(on.cells, std::vector<CellPos>{c.cell});
    EXPECT_EQ(Code(game, c.cell), c.flagged);
    EXPECT_EQ(game.FlagCount, 1);
    EXPECT_EQ(game.MinesFlagged, c.minesFlagged);
    const Move off = Press(game, MouseButton::Right, c.cell);
    EXPECT_EQ(off.kind, Move::Kind::FlagOff);
    EXPECT_EQ(Code(game, c.cell), c.code);
    EXPECT_EQ(game.FlagCount, 0);
    EXPECT_EQ(game.MinesFlagged, 0);
  }
}

TEST(Moves, WinOnlyWhenAFlagIsPlacedOnExactlyTheMines) {
  Game game = LaidOut(6, 6, {{2, 3}, {5, 5}});
  EXPECT_EQ(Press(game, MouseButton::Right, {2, 3}).kind, Move::Kind::FlagOn);
  EXPECT_EQ(Press(game, MouseButton::Right, {1, 1}).kind, Move::Kind::FlagOn);
  EXPECT_EQ(Press(game, MouseButton::Right, {5, 5}).kind, Move::Kind::FlagOn);  // three flags
  EXPECT_EQ(Press(game, MouseButton::Right, {1, 1}).kind, Move::Kind::FlagOff);
  EXPECT_EQ(game.GameState, StatePlaying);  // exactly the mines, but no flag was placed
  Press(game, MouseButton::Right, {5, 5});
  EXPECT_EQ(Press(game, MouseButton::Right, {5, 5}).kind, Move::Kind::Ended);
  EXPECT_EQ(game.GameState, StateOver);
}

TEST(Moves, LeftPressOnAFlagDoesNothing) {
  Game game = LaidOut(6, 6, {{2, 3}, {5, 5}});
  Press(game, MouseButton::Right, {2, 3});
  EXPECT_EQ(Press(game, MouseButton::Left, {2, 3}).kind, Move::Kind::Nothing);
  EXPECT_EQ(Code(game, {2, 3}), 209);
  EXPECT_EQ(game.GameState, StatePlaying);
}

TEST(Moves, FinishedGameIgnoresPressesUntilANewGame) {
  for (const bool won : {false, true}) {
    Game game = LaidOut(6, 6, {{2, 3}});
    Press(game, won ? MouseButton::Right : MouseButton::Left, {2, 3});
    ASSERT_EQ(game.GameState, StateOver);
    const Game before = game;
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
      EXPECT_EQ(Press(game, button, {1, 1}).kind, Move::Kind::Nothing);
    EXPECT_EQ(game.Field, before.Field);
    EXPECT_EQ(game.FlagCount, before.FlagCount);
    SeededRandom random(1);
    NewGame(game, random);
    Press(game, MouseButton::Right, {1, 1});
    EXPECT_EQ(game.FlagCount, 1);
  }
}

TEST(Moves, PressesOutsideThePlayingCellsChangeNothing) {
  struct Case {
    int x, y;
  };
  // 6 across and 8 down: the board covers 241 by 321 pixels, its last column and row of pixels
  // are the border lines that map onto the ring.
  const Case cases[] = {{240, 10},
                        {10, 320},
                        {240, 320},
                        {-1, 10},
                        {10, -1},
                        {-79, -79},
                        {-80, 10},
                        {10, -80},
                        {241, 10},
                        {400, 400},
                        {719, 10},
                        {10, 719},
                        {INT32_MAX, 5},
                        {5, INT32_MAX},
                        {INT32_MIN, 5},
                        {5, INT32_MIN},
                        {INT32_MIN, INT32_MIN},
                        {INT32_MAX, INT32_MAX}};
  for (const MouseButton button :
       {MouseButton::Left, MouseButton::Right, MouseButton::Middle, MouseButton::Other}) {
    for (const Case c : cases) {
      SCOPED_TRACE(testing::Message() << int(button) << " at " << c.x << "," << c.y);
      Game game = LaidOut(8, 6, {{1, 1}, {8, 6}});
      const Game before = game;
      EXPECT_EQ(PressBoard(game, button, c.x, c.y).kind, Move::Kind::Nothing);
      EXPECT_EQ(game.Field, before.Field);
      EXPECT_EQ(game.FlagCount, 0);
      EXPECT_EQ(game.MinesFlagged, 0);
      EXPECT_EQ(game.GameState, StatePlaying);  // the press still starts the game
    }
  }
}

// The press at a pixel lands on the cell under it, as the readers' hit test finds it.
TEST(CellUnderPixel, ThePlayingCellThatAPressThereLandsOn) {
  Game game = LaidOut(6, 8, {{1, 1}});  // 6 down, 8 across
  EXPECT_EQ(CellUnderPixel(game, 319, 239), (CellPos{6, 8}));
  EXPECT_FALSE(CellUnderPixel(game, 320, 0));  // the board's last pixel column lies on the ring
  EXPECT_FALSE(CellUnderPixel(game, -1, 0));
  EXPECT_EQ(PressBoard(game, MouseButton::Right, 319, 239).cells, (std::vector<CellPos>{{6, 8}}));
}

TEST(MapPress, TruncatesTowardsZero) {
  struct Case {
    int x, y;
    CellPos cell;
  };
  const Case cases[] = {{0, 0, {1, 1}},
                        {39, 39, {1, 1}},
                        {40, 0, {1, 2}},
                        {239, 319, {8, 6}},
                        {-1, -1, {0, 0}},
                        {-79, -40, {0, 0}},
                        {-80, 0, {1, -1}},
                        {0, -81, {-1, 1}},
                        {INT32_MAX, 0, {1, 53687092}},
                        {INT32_MIN, 0, {1, -53687090}}};
  for (const Case c : cases) EXPECT_EQ(MapPress(c.x, c.y), c.cell) << c.x << "," << c.y;
}
