// The game window's behaviour below any toolkit, through a front end that records what it is
// asked: what is drawn and shown, the client area's size, and what the readers hear, in order.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ReaderEvents.h"
#include "RecordingCanvas.h"
#include "TestGames.h"
#include "forms/Layouts.h"
#include "forms/Unit1.h"

using namespace zorvik;
using namespace zorvik::heard;
using zorvik::testing::RecordingCanvas;

namespace {

class RecordingFrontEnd final : public GameWindowFrontEnd {
 public:
  Canvas& BoardCanvas() override { return canvas; }
  void ShowChanged(const ChangedPixels& changed) override { shown.push_back(changed); }
  void SetClientSize(int32_t width, int32_t height) override { clientSize = {width, height}; }
  bool BoardHasFocus() const override { return focused; }
  void TellReaders(const ReaderEvent& event) override { told.push_back(event); }
  bool OpenMenuBar() override {
    ++menuBarOpened;
    return opensMenuBar;
  }

  RecordingCanvas canvas;
  std::vector<ChangedPixels> shown;
  std::optional<std::pair<int32_t, int32_t>> clientSize;
  bool focused = true;
  std::vector<ReaderEvent> told;
  bool opensMenuBar = true;  // else the system does
  int menuBarOpened = 0;
};

// The settings window's fields, by their designer's names.
class Fields final : public SettingsForm {
 public:
  explicit Fields(std::map<std::string_view, int32_t> values) : values_(std::move(values)) {}
  void ShowForm() override {}
  void HideForm() override {}
  int32_t ValueOf(const FieldLayout& field) const override {
    return values_.at(field.Control.Name);
  }

 private:
  std::map<std::string_view, int32_t> values_;
};

// A game window on a 10 by 10 board with mines at (2,3) and (9,9).
class GameWindowTest : public ::testing::Test {
 protected:
  GameWindowTest() { window.game() = LaidOut(10, 10, {{2, 3}, {9, 9}}); }

  void Click(MouseButton button, CellPos cell) {
    window.FormMouseDown(button, MiddleOf(cell.Col), MiddleOf(cell.Row));
  }
  void Keys(std::initializer_list<KeyCode> keys, Modifiers held = {}) {
    for (const KeyCode key : keys) EXPECT_TRUE(window.FormKeyDown(key, held));
  }
  // A reader's first look, and what it has heard since.
  void AskForTheBoard() {
    window.ReaderAsked();
    frontEnd.told.clear();
  }
  std::vector<ReaderEvent> Heard() { return std::exchange(frontEnd.told, {}); }

  static constexpr Modifiers Control{false, true, false, false};

  RecordingFrontEnd frontEnd;
  GameWindow window{frontEnd};
};

}  // namespace

TEST_F(GameWindowTest, TheFirstFieldIsTheCellsAcrossTheSecondDownTheThirdTheMines) {
  Keys({KeyCode::End});  // the cue shows, at (1,10)
  window.FormCreate(Fields({{"SpinEdit1", 16}, {"SpinEdit2", 6}, {"SpinEdit3", 20}}));
  EXPECT_EQ(window.game().ColCount, 16);
  EXPECT_EQ(window.game().RowCount, 6);
  EXPECT_EQ(window.game().MineCount, 20);
  EXPECT_EQ(frontEnd.clientSize, std::pair(641, 241));
  EXPECT_EQ(window.cursor().Cell, (CellPos{1, 1}));  // never off a smaller board
  EXPECT_TRUE(window.cursor().CueShown);
}

// A click far from the cue shows the cell clicked, with the cue now on it, and the cue it took
// off the cell the cursor left; a click on the cursor's cell, that cell alone.
TEST_F(GameWindowTest, AClickShowsTheCellClickedAndTheCueLeftApart) {
  Keys({KeyCode::End}, Control);
  frontEnd.shown.clear();
  Click(MouseButton::Right, {1, 1});
  Click(MouseButton::Right, {1, 1});
  EXPECT_EQ(frontEnd.shown, (std::vector<ChangedPixels>{{CellRect(1, 1), CueRect({10, 10})},
                                                        {CellRect(1, 1), {}}}));
}

// A cursor move paints no cell: the cue comes off one cell and goes on the next, and only their
// two cue areas are shown again, however far apart; before the first key, nothing shows it.
TEST_F(GameWindowTest, ACursorMoveShowsTheTwoCuesOnly) {
  Keys({KeyCode::Right});
  EXPECT_EQ(frontEnd.canvas.cues, (std::vector<Rect>{CueRect({1, 2})}));  // the first key shows it
  frontEnd.canvas.cues.clear();
  Keys({KeyCode::Down});
  EXPECT_EQ(frontEnd.canvas.cues, (std::vector<Rect>{CueRect({1, 2}), CueRect({2, 2})}));
  Keys({KeyCode::End}, Control);
  Keys({KeyCode::Home}, Control);
  Keys({KeyCode::Left});  // the edge: nothing changes
  EXPECT_EQ(frontEnd.shown, (std::vector<ChangedPixels>{{CueRect({1, 2}), {}},
                                                        {CueRect({2, 2}), CueRect({1, 2})},
                                                        {CueRect({10, 10}), CueRect({2, 2})},
                                                        {CueRect({1, 1}), CueRect({10, 10})},
                                                        {}}));
  EXPECT_TRUE(frontEnd.canvas.filled.empty());
  EXPECT_TRUE(frontEnd.canvas.written.empty());
  EXPECT_EQ(frontEnd.canvas.others, 0);
}

// 16 across and 6 down: the rows and the columns each stop at their own edge.
TEST_F(GameWindowTest, TheCursorStopsAtTheEdgesOfABoardThatIsNotSquare) {
  window.FormCreate(Fields({{"SpinEdit1", 16}, {"SpinEdit2", 6}, {"SpinEdit3", 10}}));
  struct Row {
    KeyCode key;
    Modifiers held;
    CellPos to;
  };
  const Row rows[]{
      {KeyCode::End, {}, {1, 16}},      {KeyCode::Right, {}, {1, 16}},
      {KeyCode::Down, {}, {2, 16}},     {KeyCode::End, Control, {6, 16}},
      {KeyCode::Down, {}, {6, 16}},     {KeyCode::Home, {}, {6, 1}},
      {KeyCode::Up, {}, {5, 1}},        {KeyCode::Left, {}, {5, 1}},
      {KeyCode::Home, Control, {1, 1}}, {KeyCode::Up, {}, {1, 1}},
  };
  for (const Row& row : rows) {
    window.FormKeyDown(row.key, row.held);
    EXPECT_EQ(window.cursor().Cell, row.to) << int(row.key);
  }
}

TEST_F(GameWindowTest, KeysThatAreNotTheBoardsAreNotTakenAndDrawNothing) {
  EXPECT_TRUE(window.FormKeyDown(KeyCode::F10, {}));  // the menu bar's, opened by the front end
  frontEnd.opensMenuBar = false;
  EXPECT_FALSE(window.FormKeyDown(KeyCode::F10, {}));  // or passed on, for the system to open
  EXPECT_EQ(frontEnd.menuBarOpened, 2);
  EXPECT_FALSE(window.FormKeyDown(KeyCode::Space, Control));
  EXPECT_FALSE(window.FormKeyDown(KeyCode::Other, {}));
  EXPECT_TRUE(frontEnd.shown.empty());
  EXPECT_TRUE(frontEnd.canvas.cues.empty());
  EXPECT_FALSE(window.cursor().CueShown);
}

TEST_F(GameWindowTest, ANewGameShowsTheWholeBoardCovered) {
  Click(MouseButton::Left, {2, 3});
  frontEnd.shown.clear();
  frontEnd.canvas.filled.clear();
  window.N2Click();
  EXPECT_EQ(window.game().GameState, StateFresh);
  EXPECT_EQ(frontEnd.shown, (std::vector<ChangedPixels>{{BoardRect(10, 10), {}}}));
  EXPECT_EQ(frontEnd.canvas.filled.size(), 100u);
  for (const RecordingCanvas::Filled& cell : frontEnd.canvas.filled)
    EXPECT_EQ(cell.brush, Colors::Silver);
}

// Nothing is told until a reader asks; then, as the board takes the focus, the new game that it
// first meets.
TEST_F(GameWindowTest, NothingIsToldUntilAReaderAsks) {
  Keys({KeyCode::Right, KeyCode::Space});
  window.BoardEnter();
  window.N2Click();
  EXPECT_TRUE(Heard().empty());
  AskForTheBoard();
  window.BoardEnter();
  EXPECT_EQ(Heard(), (std::vector<ReaderEvent>{Focus({1, 1}), News({1, 1})}));
  EXPECT_EQ(window.ReaderDescription(CellPos{1, 1}), "Новая игра, поле 10 на 10");
  Keys({KeyCode::Right});  // from the new game's top-left cell
  EXPECT_EQ(Heard(), std::vector<ReaderEvent>{Focus({1, 2})});
}

// The cells renamed, the game's end, then the focus and the press's news, where the cursor is.
TEST_F(GameWindowTest, ReadersHearARenamedBoardAndItsEndThenTheFocusAndTheNews) {
  AskForTheBoard();
  Keys({KeyCode::Down, KeyCode::Right});
  Heard();
  Keys({KeyCode::Right, KeyCode::Space});  // the mine at (2,3)
  EXPECT_EQ(Heard(), (std::vector<ReaderEvent>{Focus({2, 3}), Renamed({2, 3}), Renamed({9, 9}),
                                               Outcome, News({2, 3})}));
  EXPECT_EQ(window.ReaderDescription(CellPos{2, 3}), "Поражение, взорванная мина");
  EXPECT_EQ(window.ReaderDescription(), "Поражение");
  window.N2Click();  // the end goes, and the cursor with the focus to the top-left cell
  EXPECT_EQ(Heard(), (std::vector<ReaderEvent>{Renamed({2, 3}), Renamed({9, 9}), Outcome,
                                               Focus({1, 1}), News({1, 1})}));
  EXPECT_EQ(window.ReaderDescription(CellPos{1, 1}), "Новая игра, поле 10 на 10");
  window.FormCreate(Fields({{"SpinEdit1", 8}, {"SpinEdit2", 7}, {"SpinEdit3", 3}}));
  // Not 56 cells renamed; 8 across, 7 down.
  EXPECT_EQ(Heard(), (std::vector<ReaderEvent>{NewTable, News({1, 1})}));
  EXPECT_EQ(window.ReaderDescription(CellPos{1, 1}), "Новая игра, поле 8 на 7");
}

// A click moves the cursor to the cell clicked: the focus goes there, and so does the news.
TEST_F(GameWindowTest, AClicksNewsIsTheCellClicked) {
  AskForTheBoard();
  Click(MouseButton::Left, {1, 2});
  EXPECT_EQ(Heard(), (std::vector<ReaderEvent>{Renamed({1, 2}), Focus({1, 2}), News({1, 2})}));
  EXPECT_EQ(window.ReaderDescription(CellPos{1, 2}), "1");
  EXPECT_EQ(window.ReaderDescription(CellPos{1, 1}), "");
  EXPECT_EQ(window.ReaderFocus(), (CellPos{1, 2}));
}

// Away from the board, the readers hear what the board's cells are called, but nothing of a focus
// that is elsewhere; the board taking the focus back tells them the cursor's cell.
TEST_F(GameWindowTest, TheFocusAndTheNewsAreToldOnlyWhileTheBoardHasTheFocus) {
  AskForTheBoard();
  frontEnd.focused = false;
  EXPECT_EQ(window.ReaderFocus(), std::nullopt);
  Keys({KeyCode::Right, KeyCode::ContextMenu});
  EXPECT_EQ(Heard(), std::vector<ReaderEvent>{Renamed({1, 2})});
  window.BoardEnter();
  EXPECT_TRUE(Heard().empty());
  frontEnd.focused = true;
  window.BoardEnter();
  EXPECT_EQ(Heard(), std::vector<ReaderEvent>{Focus({1, 2})});
  EXPECT_EQ(window.ReaderFocus(), (CellPos{1, 2}));
  EXPECT_EQ(window.ReaderDescription(CellPos{1, 2}), "");  // the flag's news went untold
  // A new game begun away from the board is told as the board takes the focus, once.
  frontEnd.focused = false;
  window.N2Click();
  EXPECT_EQ(Heard(), std::vector<ReaderEvent>{Renamed({1, 2})});
  frontEnd.focused = true;
  window.BoardEnter();
  EXPECT_EQ(Heard(), (std::vector<ReaderEvent>{Focus({1, 1}), News({1, 1})}));
  EXPECT_EQ(window.ReaderDescription(CellPos{1, 1}), "Новая игра, поле 10 на 10");
  window.BoardEnter();
  EXPECT_EQ(Heard(), std::vector<ReaderEvent>{Focus({1, 1})});
}

// A press that the finished game ignores tells the readers that the game is over and how to begin
// another; a move is only a move.
TEST_F(GameWindowTest, APressOnAFinishedGameIsToldThatTheGameIsOver) {
  AskForTheBoard();
  Click(MouseButton::Left, {2, 3});  // the mine
  Heard();
  const std::vector<ReaderEvent> told{News({2, 3})};
  Keys({KeyCode::Space});
  EXPECT_EQ(Heard(), told);
  EXPECT_EQ(window.ReaderDescription(CellPos{2, 3}),
            "Игра окончена, новая игра в меню Файл, пункт Новая игра");
  EXPECT_EQ(window.ReaderDescription(CellPos{2, 3}), "");
  Keys({KeyCode::ContextMenu});
  EXPECT_EQ(Heard(), told);
  Click(MouseButton::Right, {2, 3});
  EXPECT_EQ(Heard(), told);
  EXPECT_EQ(window.game().FlagCount, 0);
  Keys({KeyCode::Right});
  EXPECT_EQ(Heard(), std::vector<ReaderEvent>{Focus({2, 4})});
}

TEST_F(GameWindowTest, ReadersReadTheBoardsAndTheCellsNamesAndTheCellUnderAPoint) {
  AskForTheBoard();
  EXPECT_EQ(window.ReaderName(), "Поле");
  EXPECT_EQ(window.ReaderDescription(), "");
  EXPECT_EQ(window.ReaderName(CellPos{1, 2}), "закрыта");
  Keys({KeyCode::Right, KeyCode::ContextMenu});
  EXPECT_EQ(window.ReaderName(CellPos{1, 2}), "флажок");
  EXPECT_EQ(window.ReaderDescription(CellPos{1, 2}), "флажок");
  EXPECT_EQ(window.ReaderCellAt(399, 0), (CellPos{1, 10}));
  EXPECT_EQ(window.ReaderCellAt(400, 0), std::nullopt);
}
