/*
 * Checks how a new game lays out its board: the mines, the neighbour counts and the ring of cells
 * round the playing area. Seeded random numbers try many layouts against rules that hold for every
 * board, while scripted ones pin down the exact order of the draws. The helpers recount the mines
 * from the field itself, so a wrong count stored in a cell shows up.
 */
#include <gtest/gtest.h>

#include <set>

#include "TestGames.h"
#include "game/Game.h"

using namespace zorvik;

namespace {

bool IsPlaying(const Game& game, int row, int col) {
  return row >= 1 && row <= game.RowCount && col >= 1 && col <= game.ColCount;
}

// For a playing cell the neighbours reach no further than the ring, at row 0 or RowCount + 1, so
// the indices need no check.
int MinesAround(const Game& game, int row, int col) {
  int count = 0;
  for (int r = row - 1; r <= row + 1; ++r)
    for (int c = col - 1; c <= col + 1; ++c)
      if ((r != row || c != col) && game.Field[r][c] == MineCode) ++count;
  return count;
}

// A failed ASSERT leaves only this function, at the first wrong cell, and the totals below then go
// unchecked.
void ExpectFreshLayout(const Game& game) {
  int mines = 0;
  for (int row = 0; row <= game.RowCount + 1; ++row) {
    for (int col = 0; col <= game.ColCount + 1; ++col) {
      const int code = game.Field[row][col];
      if (!IsPlaying(game, row, col)) {
        ASSERT_EQ(code, RingCode) << row << "," << col;
      } else if (code == MineCode) {
        ++mines;
      } else {
        ASSERT_EQ(code, MinesAround(game, row, col)) << row << "," << col;
      }
    }
  }
  EXPECT_EQ(mines, game.MineCount);
  EXPECT_EQ(game.GameState, StateFresh);
  EXPECT_EQ(game.FlagCount, 0);
  EXPECT_EQ(game.MinesFlagged, 0);
}

struct Shape {
  int rows, cols, mines;
};

}  // namespace

TEST(NewGame, LaysValidLayoutsForEveryShape) {
  // Twenty mines on 6 by 6 take more than half of the 36 cells, so many draws there land on a
  // mine.
  for (const Shape shape :
       {Shape{6, 6, 20}, Shape{16, 16, 20}, Shape{6, 16, 10}, Shape{10, 10, 10}, Shape{16, 6, 1}}) {
    for (uint32_t seed = 0; seed < 200; ++seed) {
      SCOPED_TRACE(testing::Message() << shape.rows << "x" << shape.cols << " seed " << seed);
      Game game;
      SeededRandom random(seed);
      SetUpBoard(game, shape.rows, shape.cols, shape.mines, random);
      ExpectFreshLayout(game);
    }
  }
}

TEST(NewGame, LargestBoardPutsTheRingOnTheLastIndex) {
  Game game;
  SeededRandom random(1);
  SetUpBoard(game, 16, 16, 20, random);
  for (int i = 0; i < GridSize; ++i) {
    EXPECT_EQ(game.Field[17][i], RingCode);
    EXPECT_EQ(game.Field[i][17], RingCode);
  }
}

TEST(NewGame, ResetsCountersAndStateButLeavesTheRing) {
  Game game;
  SeededRandom random(7);
  SetUpBoard(game, 8, 9, 10, random);
  game.Field[0][3] = 197;  // a ring cell a move once wrote to
  game.FlagCount = 5;
  game.MinesFlagged = 3;
  game.GameState = StateOver;
  NewGame(game, random);
  EXPECT_EQ(game.Field[0][3], 197);
  // NewGame left the ring cell as it was; it is put back by hand because the layout check expects
  // the whole ring intact.
  game.Field[0][3] = RingCode;
  ExpectFreshLayout(game);
}

TEST(NewGame, ShrinkingTheBoardRewritesTheRingAndLeavesCellsBeyondIt) {
  Game game;
  SeededRandom random(3);
  SetUpBoard(game, 16, 16, 20, random);
  const auto before = game.Field;
  SetUpBoard(game, 6, 6, 20, random);
  ExpectFreshLayout(game);
  // A 6 by 6 board has its ring at index 7, so only cells with a row or column above 7 must keep
  // their old codes.
  for (int row = 0; row < GridSize; ++row)
    for (int col = 0; col < GridSize; ++col)
      if (row > 7 || col > 7) {
        ASSERT_EQ(game.Field[row][col], before[row][col]) << row << "," << col;
      }
}

TEST(NewGame, DrawsRowThenColumnAndRedrawsOnAMine) {
  Game game;
  game.RowCount = 6;
  game.ColCount = 8;
  game.MineCount = 2;
  // (2,3) is drawn twice: the second draw lands on a mine and is drawn again.
  ScriptedRandom random({2, 3, 2, 3, 0, 7});
  NewGame(game, random);
  EXPECT_EQ(random.seeds, 1);
  EXPECT_TRUE(random.seededBeforeDraw);
  // Three pairs of draws for two mines, each a row below 6 and then a column below 8. Draws count
  // from zero and cells from one: (2,3) becomes Field[3][4], and (0,7) becomes Field[1][8].
  EXPECT_EQ(random.bounds, (std::vector<int32_t>{6, 8, 6, 8, 6, 8}));
  EXPECT_EQ(game.Field[3][4], MineCode);
  EXPECT_EQ(game.Field[1][8], MineCode);
  EXPECT_EQ(game.Field[2][7], 1);  // next to one mine
  EXPECT_EQ(game.Field[1][1], 0);
}

TEST(ClockRandom, GamesStartedTogetherGetIndependentLayouts) {
  Game game;
  ClockRandom random;
  std::set<decltype(game.Field)> layouts;
  for (int i = 0; i < 10; ++i) {
    SetUpBoard(game, 16, 16, 20, random);
    layouts.insert(game.Field);
  }
  EXPECT_GT(layouts.size(), 1u);
}
