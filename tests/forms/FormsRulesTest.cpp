// The forms layer's own rules, below any toolkit: the fields' keys and buttons, the game window's
// menu and keys, and what the readers are told of the board. The game window's behaviour through
// its front end is GameWindowTest's; the windows' behaviour as a whole is in the scenarios.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ManualClock.h"
#include "TestGames.h"
#include "forms/BoardNames.h"
#include "forms/ReaderNews.h"
#include "forms/StepButton.h"
#include "forms/Unit1.h"
#include "paint/NullCanvas.h"

using namespace zorvik;

TEST(IsTypeable, DigitsSignsTheSeparatorAndControlCharactersButEnter) {
  for (const char32_t c : {U'0', U'9', U'+', U'-', U',', U'\b', U'\x16', U'\x7f'})
    EXPECT_TRUE(IsTypeable(c, U',')) << static_cast<uint32_t>(c);
  for (const char32_t c : {U'.', U'\r', U' ', U'a', U'ж', U'٣', U'\U0001F642'})
    EXPECT_FALSE(IsTypeable(c, U',')) << static_cast<uint32_t>(c);
}

TEST(PlaceFieldButtons, StackedInsideTheRightEdgeAndScaledWithTheForm) {
  struct Row {
    Bounds inside;
    int32_t dpi;
    Bounds up, down;
  };
  const Row rows[]{
      {{1, 1, 119, 20}, 96, {105, 1, 15, 10}, {105, 11, 15, 10}},
      {{0, 0, 117, 21}, 96, {102, 0, 15, 10}, {102, 10, 15, 11}},
      {{0, 0, 147, 24}, 120, {128, 0, 19, 12}, {128, 12, 19, 12}},
      {{0, 0, 178, 29}, 144, {155, 0, 23, 14}, {155, 14, 23, 15}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dpi);
    const FieldButtonPlaces places = PlaceFieldButtons(row.inside, row.dpi);
    EXPECT_EQ(places.Up, row.up);
    EXPECT_EQ(places.Down, row.down);
  }
}

namespace {

class TextOnly final : public FieldControl {
 public:
  std::string Text() const override { return text; }
  void SetText(std::string_view utf8) override { text = utf8; }
  void TakeFocus() override { ++focused; }
  void SelectAll() override {}
  std::string text = "10";
  int focused = 0;
};

}  // namespace

// A step button let go with the pointer off it stops as well, and a second press starts the
// delay afresh.
TEST(StepButton, ReleasedOffTheButtonStopsAndAPressStartsAfresh) {
  TextOnly text;
  NumericField field({{"SpinEdit3", "", {}}, 1, 20}, text);
  ManualClock clock;
  StepButton down(field, -1, clock);
  down.Press();
  down.MovePointer(false);
  EXPECT_FALSE(down.Pushed());
  down.Release();
  clock.Advance(1000);
  EXPECT_EQ(text.text, "9");
  down.Press();
  clock.Advance(399);
  EXPECT_EQ(text.text, "8");
  clock.Advance(1);
  EXPECT_EQ(text.text, "7");
  EXPECT_EQ(text.focused, 2);  // by each press, not by its repeats
}

namespace {

class CountingForm final : public GameForm {
 public:
  void FormCreate() override {}
  void PrepareCanvas() override {}
  void N2Click() override { clicked = "N2"; }
  void N4Click() override { clicked = "N4"; }
  void N6Click() override { clicked = "N6"; }
  void N7Click() override { clicked = "N7"; }
  void ShowForm() override {}
  void HideForm() override {}
  std::string clicked;
};

}  // namespace

// A command runs its own item's handler; a submenu's title and the separator run none.
TEST(ClickMenuItem, EachCommandRunsItsOwnHandler) {
  for (const MenuItemLayout& item : Form1Layout::MainMenu1) {
    CountingForm form;
    const bool command = !item.TopLevel && !item.IsSeparator();
    EXPECT_EQ(ClickMenuItem(form, item.Number), command) << item.Name;
    EXPECT_EQ(form.clicked, command ? item.Name : "") << item.Name;
  }
}

// The keys that move and press are played through both front ends; here, the ones that must not
// reach the board: other modifiers, the menu bar's F10 and keys it has no use for.
TEST(BoardKeyOf, NoOtherKeysOrModifiers) {
  constexpr Modifiers None{};
  constexpr Modifiers Shift{true, false, false, false};
  constexpr Modifiers Control{false, true, false, false};
  constexpr Modifiers Alt{false, false, true, false};
  constexpr Modifiers Meta{false, false, false, true};
  constexpr Modifiers ControlShift{true, true, false, false};
  const std::pair<KeyCode, Modifiers> unbound[]{
      {KeyCode::F10, None},  // the menu bar's
      {KeyCode::F10, ControlShift}, {KeyCode::End, ControlShift}, {KeyCode::Right, Alt},
      {KeyCode::Up, Meta},          {KeyCode::Space, Shift},      {KeyCode::ContextMenu, Control},
      {KeyCode::Enter, None},       {KeyCode::Other, None},
  };
  for (const auto& [key, held] : unbound)
    EXPECT_EQ(BoardKeyOf(key, held), std::nullopt) << int(key);
}

TEST(CellName, WhatTheCellShowsInTheGamesState) {
  struct Row {
    int32_t state, code;
    const char* name;
  };
  const Row rows[]{
      {StateFresh, 0, "закрыта"},
      {StateFresh, MineCode, "закрыта"},
      {StatePlaying, 3, "закрыта"},
      {StatePlaying, MineCode, "закрыта"},
      {StatePlaying, 200, "флажок"},
      {StatePlaying, 209, "флажок"},
      {StatePlaying, 301, "флажок"},
      {StatePlaying, 100, "пусто"},
      {StatePlaying, 102, "2"},
      {StatePlaying, 108, "8"},
      {StateOver, MineCode, "мина"},
      {StateOver, 4, "закрыта"},
      {StateOver, 109, "взорванная мина"},
      {StateOver, 209, "флажок на мине"},
      {StateOver, 201, "флажок"},
      {StateOver, 105, "5"},
  };
  for (const Row& row : rows) {
    Game game = LaidOut(6, 6, {{6, 6}});
    game.GameState = row.state;
    game.Field[2][2] = row.code;
    EXPECT_EQ(CellName(game, {2, 2}), row.name) << row.state << " " << row.code;
  }
}

TEST(NamesTold, TellWhatChangedSinceAndTheEnd) {
  Game game = LaidOut(6, 6, {{1, 1}, {6, 6}});
  NamesTold names;
  const NamesTold::Changes first = names.Update(game);  // a new board: every cell another
  EXPECT_TRUE(first.NewBoard && first.Cells.empty());
  EXPECT_TRUE(names.Update(game).Cells.empty());
  PressBoard(game, MouseButton::Right, 20, 20);  // a flag on (1,1)
  const NamesTold::Changes flag = names.Update(game);
  EXPECT_EQ(flag.Cells, (std::vector<CellPos>{{1, 1}}));
  EXPECT_FALSE(flag.Outcome);
  EXPECT_EQ(GameOutcome(game), "");
  PressBoard(game, MouseButton::Left, 220, 220);  // the mine at (6,6)
  const NamesTold::Changes lost = names.Update(game);
  EXPECT_TRUE(lost.Outcome);
  EXPECT_EQ(GameOutcome(game), "Поражение");
  EXPECT_EQ(lost.Cells, (std::vector<CellPos>{{1, 1}, {6, 6}}));  // the flag on a mine, the blast
  Game won = LaidOut(6, 6, {{1, 1}});
  PressBoard(won, MouseButton::Right, 20, 20);
  EXPECT_EQ(GameOutcome(won), "Победа");
}

TEST(ReaderNews, NothingUntilAReaderAsksThenWhatChangesFromTheBoardItFound) {
  Game game = LaidOut(6, 6, {{1, 1}, {6, 6}});
  ReaderNews news;
  PressBoard(game, MouseButton::Right, 20, 20);  // a flag on (1,1), no reader yet
  constexpr ReaderNews::Cause Press = ReaderNews::Cause::Press;
  EXPECT_TRUE(news.Since(game, {1, 1}, {1, 2}, Press).Renamed.empty());
  EXPECT_FALSE(news.Since(game, {1, 1}, {1, 2}, Press).FocusMoved);
  news.Asked(game);
  // The board as the reader found it.
  EXPECT_TRUE(news.Since(game, {1, 1}, {1, 1}, Press).Renamed.empty());
  PressBoard(game, MouseButton::Right, 60, 20);  // a flag on (1,2)
  const ReaderNews::News flag = news.Since(game, {1, 1}, {1, 2}, Press);
  EXPECT_EQ(flag.Renamed, (std::vector<CellPos>{{1, 2}}));
  EXPECT_TRUE(flag.FocusMoved);
  EXPECT_FALSE(flag.Outcome);
}

TEST(CellsOpened, TheNounAgreesWithTheCount) {
  const std::pair<int32_t, const char*> rows[]{
      {1, "открыта 1 клетка"},   {2, "открыто 2 клетки"},     {4, "открыто 4 клетки"},
      {5, "открыто 5 клеток"},   {11, "открыто 11 клеток"},   {12, "открыто 12 клеток"},
      {14, "открыто 14 клеток"}, {21, "открыта 21 клетка"},   {23, "открыто 23 клетки"},
      {25, "открыто 25 клеток"}, {111, "открыто 111 клеток"}, {254, "открыто 254 клетки"},
  };
  for (const auto& [count, said] : rows) EXPECT_EQ(CellsOpened(count), said) << count;
}

// The news is the cursor's cell's description for one question: a press that changed the
// board, a press the finished game ignored, a new game. Asked again, the cell has none.
TEST(ReaderNews, EachHandlersNewsIsToldOnceOnTheCursorsCell) {
  Game game = LaidOut(6, 6, {{1, 1}, {6, 6}});
  SeededRandom random(1);
  BoardCursor cursor;
  NullCanvas canvas;
  ReaderNews news;
  news.Asked(game);
  using Cause = ReaderNews::Cause;
  const auto press = [&](BoardKey key) {
    const CellPos before = cursor.Cell;
    PressKeyAndPaint(canvas, game, cursor, key);
    const bool pressed = key == BoardKey::Open || key == BoardKey::Flag;
    return news.Since(game, before, cursor.Cell, pressed ? Cause::Press : Cause::Move);
  };
  const auto said = [&] { return news.TakeDescriptionOf(cursor.Cell); };
  EXPECT_FALSE(press(BoardKey::Right).HasNews);
  EXPECT_TRUE(press(BoardKey::Open).HasNews);
  EXPECT_EQ(news.TakeDescriptionOf({1, 1}), "");  // another cell's
  EXPECT_EQ(said(), "1");
  EXPECT_EQ(said(), "");  // asked again
  press(BoardKey::Down);
  press(BoardKey::Right);
  press(BoardKey::Open);  // a flood from (2,3): every cell but the mines and (1,2)
  EXPECT_EQ(said(), "пусто, открыто 33 клетки");
  EXPECT_FALSE(press(BoardKey::Open).HasNews);  // on an opened cell: nothing changes
  press(BoardKey::BoardEnd);
  press(BoardKey::Flag);
  EXPECT_EQ(said(), "флажок");
  press(BoardKey::Flag);
  press(BoardKey::Left);  // the news untold goes with the cursor
  press(BoardKey::Right);
  EXPECT_EQ(said(), "");
  const ReaderNews::News lost = press(BoardKey::Open);
  EXPECT_TRUE(lost.HasNews && lost.Outcome);
  EXPECT_EQ(said(), "Поражение, взорванная мина");
  for (const BoardKey ignored : {BoardKey::Open, BoardKey::Flag, BoardKey::Open}) {
    EXPECT_TRUE(press(ignored).HasNews);
    EXPECT_EQ(said(), GameOverHint);
  }
  EXPECT_FALSE(press(BoardKey::Up).HasNews);  // a move on a finished game is only a move
  const CellPos before = cursor.Cell;
  NewGameAndPaint(canvas, game, random, cursor);
  EXPECT_TRUE(news.Since(game, before, cursor.Cell, Cause::NewGame).HasNews);
  EXPECT_TRUE(news.NewGameWaits());
  EXPECT_EQ(said(), "Новая игра, поле 6 на 6");
  EXPECT_FALSE(news.NewGameWaits());
  SetUpBoard(game, 7, 8, 3, random);  // another table, not 56 cells renamed; 8 across
  const ReaderNews::News another = news.Since(game, cursor.Cell, cursor.Cell, Cause::NewGame);
  EXPECT_TRUE(another.NewBoard && another.Renamed.empty());
  EXPECT_EQ(said(), "Новая игра, поле 8 на 7");
}

TEST(ReaderNews, TheWinningFlagIsToldWithTheWin) {
  Game game = LaidOut(6, 6, {{1, 1}});
  BoardCursor cursor;
  NullCanvas canvas;
  ReaderNews news;
  news.Asked(game);
  PressKeyAndPaint(canvas, game, cursor, BoardKey::Flag);
  EXPECT_TRUE(news.Since(game, {1, 1}, cursor.Cell, ReaderNews::Cause::Press).HasNews);
  EXPECT_EQ(news.TakeDescriptionOf({1, 1}), "Победа, флажок на мине");
}

TEST(ReaderTable, CellsInReadingOrderAndStepsThatStopAtTheEdges) {
  const Game game = LaidOut(6, 8, {{1, 1}});  // 6 down, 8 across
  EXPECT_EQ(CellCount(game), 48);
  EXPECT_EQ(IndexOfCell(game, {2, 1}), 8);
  EXPECT_EQ(CellOfIndex(game, 47), (CellPos{6, 8}));
  for (const int32_t outside : {-1, 48}) EXPECT_FALSE(CellOfIndex(game, outside)) << outside;
  struct Row {
    CellPos from;
    CellStep step;
    std::optional<CellPos> to;
  };
  const Row rows[]{
      {{1, 8}, CellStep::Next, CellPos{2, 1}}, {{2, 1}, CellStep::Previous, CellPos{1, 8}},
      {{6, 8}, CellStep::Next, std::nullopt},  {{1, 1}, CellStep::Previous, std::nullopt},
      {{1, 8}, CellStep::Right, std::nullopt}, {{1, 1}, CellStep::Up, std::nullopt},
      {{6, 1}, CellStep::Down, std::nullopt},  {{3, 3}, CellStep::Left, CellPos{3, 2}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(StepFrom(game, row.from, row.step), row.to)
        << row.from.Row << "," << row.from.Col << " " << static_cast<int>(row.step);
}
