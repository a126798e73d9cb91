// Moves played on the game window: what the model does, and what the window shows, read back
// from the window itself.
#include <gtest/gtest.h>

#include "TestGames.h"
#include "Unit1.h"
#include "Unit3.h"
#include "Window.h"
#include "WindowFixture.h"

using namespace zorvik;
using namespace zorvik::testing;

namespace {

// A pixel near the cell's top-left corner, clear of digits and glyphs.
uint32_t PixelInside(CellPos cell) {
  // Cells count from 1, so cell (2,3) starts one cell down and two across; each row of pixels is
  // board.Width entries long.
  const reference::Image board = BoardShown();
  return board.Pixels[static_cast<size_t>(((cell.Row - 1) * CellSize + 3) * board.Width +
                                          (cell.Col - 1) * CellSize + 3)];
}

void Press(UINT button, CellPos cell) {
  Click(Form1->Handle, MiddleOf(cell.Col), MiddleOf(cell.Row), button);
}

// A code is what lies in the cell plus its cover: 100 is added once it is opened, 200 while it is
// flagged. An opened mine is 100 + 9 = 109, a flag on an empty cell 200.
int Code(CellPos cell) { return Form1->game().Field[cell.Row][cell.Col]; }

constexpr uint32_t Red = 0xffff0000;

class GameWindowTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    ConfirmSettings();
    // Mines at (2,3) and (9,9) of the 10 by 10 board, drawn afresh.
    Form1->game() = LaidOut(10, 10, {{2, 3}, {9, 9}});
    // Assigning the model tells the window nothing, so it is made to paint at once; otherwise it
    // could still show the board that the settings gave.
    InvalidateRect(Form1->Handle, nullptr, TRUE);
    UpdateWindow(Form1->Handle);
    // A fatal failure here keeps the test body from running on a window that is already wrong.
    ASSERT_EQ(BoardShown().Pixels, BoardRepainted().Pixels);
  }
};

}  // namespace

TEST_F(GameWindowTest, FirstPressOnAMineLosesAndShowsEveryMine) {
  // This flag covers a mine, so the revealed board has a flagged mine to show as well as the
  // opened one.
  Press(WM_RBUTTONDOWN, {9, 9});
  Press(WM_LBUTTONDOWN, {2, 3});
  EXPECT_EQ(Form1->game().GameState, StateOver);
  EXPECT_EQ(Code({2, 3}), 109);
  EXPECT_EQ(BoardShown().Pixels, BoardRepainted().Pixels);  // revealed: the mode is the state, 2
  EXPECT_EQ(PixelInside({2, 3}), Red);
  SaveLooks(Form1->Handle, "game-lost");
}

TEST_F(GameWindowTest, MiddlePressOnlyStartsTheGame) {
  // The earlier picture is the measure here: a repaint from the model would also match if the
  // press had opened a cell.
  const reference::Image before = BoardShown();
  Press(WM_MBUTTONDOWN, {5, 5});
  EXPECT_EQ(Form1->game().GameState, StatePlaying);
  EXPECT_EQ(BoardShown().Pixels, before.Pixels);
}

TEST_F(GameWindowTest, FloodPaintsWhatItOpens) {
  // The flag stands in the way of the flood from (10,1). Neither mine touches (6,6) or (1,1), so
  // they end as 200 + 0 and 100 + 0.
  Press(WM_RBUTTONDOWN, {6, 6});
  Press(WM_LBUTTONDOWN, {10, 1});
  EXPECT_EQ(Code({10, 1}), 100);
  EXPECT_EQ(Code({6, 6}), 200);
  EXPECT_EQ(Code({1, 1}), 100);
  EXPECT_EQ(BoardShown().Pixels, BoardRepainted().Pixels);
  SaveLooks(Form1->Handle, "game-flood");
}

TEST_F(GameWindowTest, ClearedFlagShowsRedUntilTheNextPaint) {
  Press(WM_RBUTTONDOWN, {4, 4});
  EXPECT_EQ(BoardShown().Pixels, BoardRepainted().Pixels);
  Press(WM_RBUTTONDOWN, {4, 4});
  EXPECT_EQ(Code({4, 4}), 0);
  EXPECT_EQ(Form1->game().FlagCount, 0);
  EXPECT_EQ(PixelInside({4, 4}), Red);
  InvalidateRect(Form1->Handle, nullptr, TRUE);
  UpdateWindow(Form1->Handle);
  EXPECT_EQ(BoardShown().Pixels, BoardRepainted().Pixels);
  EXPECT_NE(PixelInside({4, 4}), Red);
}

TEST_F(GameWindowTest, WinRepaintsTheBoardRevealed) {
  Press(WM_RBUTTONDOWN, {2, 3});
  // With both mines flagged the game is won, though no cell has been opened.
  Press(WM_RBUTTONDOWN, {9, 9});
  EXPECT_EQ(Form1->game().GameState, StateOver);
  EXPECT_EQ(BoardShown().Pixels, BoardRepainted().Pixels);
}

TEST_F(GameWindowTest, FinishedGameIgnoresPressesUntilNewGame) {
  Press(WM_LBUTTONDOWN, {2, 3});
  const reference::Image lost = BoardShown();
  Press(WM_LBUTTONDOWN, {5, 5});
  Press(WM_RBUTTONDOWN, {5, 5});
  EXPECT_EQ(BoardShown().Pixels, lost.Pixels);
  EXPECT_EQ(Form1->game().FlagCount, 0);
  SendMessageW(Form1->Handle, WM_COMMAND, TForm1::N2, 0);
  EXPECT_EQ(Form1->game().GameState, StateFresh);
  Press(WM_RBUTTONDOWN, {5, 5});
  EXPECT_EQ(Form1->game().FlagCount, 1);
}

TEST_F(GameWindowTest, PressesOffThePlayingCellsChangeNothing) {
  SetWindowPos(Form1->Handle, nullptr, 0, 0, 800, 700, SWP_NOMOVE | SWP_NOZORDER);  // room beyond
  UpdateWindow(Form1->Handle);
  const Game before = Form1->game();
  const reference::Image picture = BoardShown();
  // The board is 401 pixels each way, so 450 is past its edge. Dividing -5 by CellSize truncates
  // to 0, as for a point in the first cell, so only the sign tells the two apart.
  for (const POINT at : {POINT{450, 10}, POINT{10, 450}, POINT{450, 450}, POINT{-5, 10},
                         POINT{10, -5}, POINT{-200, -200}, POINT{600, 500}})
    for (const UINT button : {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN})
      Click(Form1->Handle, at.x, at.y, button);
  EXPECT_EQ(Form1->game().Field, before.Field);
  EXPECT_EQ(Form1->game().FlagCount, 0);
  EXPECT_EQ(BoardShown().Pixels, picture.Pixels);
}
