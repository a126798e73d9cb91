// The windows' behaviour as a player meets it, written once and run through each front end's
// driver: the flow between the windows, the numeric fields, the moves on the game window and the
// About window.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DesignedAtDpi.h"
#include "FormsDriver.h"
#include "ManualClock.h"
#include "ReaderEvents.h"
#include "TestGames.h"
#include "forms/Beep.h"

using namespace zorvik;
using namespace zorvik::heard;
using namespace zorvik::scenarios;

namespace {

std::string Utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

// "%s" in a row stands for the locale's decimal separator, "%o" for the other of "." and ",".
std::string WithSeparators(std::string text, char32_t separator) {
  const std::string own = Utf8(separator);
  const std::string other = separator == U'.' ? "," : ".";
  for (const auto& [mark, value] : {std::pair{"%s", own}, std::pair{"%o", other}})
    for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at))
      text.replace(at, 2, value);
  return text;
}

class Scenarios : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBeepHandler([this] { ++beeps; });
    d.Start();
  }
  void TearDown() override {
    d.Stop();
    SetBeepHandler({});
  }

  void ConfirmSettings() {
    d.Click(Control::BitBtn1);
    ASSERT_TRUE(d.IsShown(Window::Form1));
    ASSERT_TRUE(d.WaitUntilOnScreen(Window::Form1));
  }
  void ExpectBoardAsRepainted() { EXPECT_EQ(d.BoardShown().Pixels, d.BoardRepainted().Pixels); }

  std::unique_ptr<FormsDriver> driver = MakeFormsDriver();
  FormsDriver& d = *driver;
  int beeps = 0;
};

// The game window shown on a 10 by 10 board with mines at (2,3) and (9,9), drawn afresh.
class Moves : public Scenarios {
 protected:
  void SetUp() override {
    Scenarios::SetUp();
    ConfirmSettings();
    d.GameModel() = LaidOut(10, 10, {{2, 3}, {9, 9}});
    d.Expose();
    ExpectBoardAsRepainted();
  }

  void Press(MouseButton button, CellPos cell) {
    d.PressBoard(button, MiddleOf(cell.Col), MiddleOf(cell.Row));
  }
  int32_t Code(CellPos cell) { return d.GameModel().Field[cell.Row][cell.Col]; }
  // A pixel near the cell's top-left corner, clear of digits and glyphs.
  uint32_t PixelInside(CellPos cell) {
    const reference::Image board = d.BoardShown();
    return board.Pixels[static_cast<size_t>(((cell.Row - 1) * CellSize + 3) * board.Width +
                                            (cell.Col - 1) * CellSize + 3)];
  }

  static constexpr uint32_t Red = 0xffff0000;
};

}  // namespace

TEST_F(Scenarios, StartsOnTheSettingsWindowWithAGameLaidOut) {
  EXPECT_TRUE(d.IsShown(Window::Form3));
  EXPECT_FALSE(d.IsShown(Window::Form1));
  EXPECT_FALSE(d.IsShown(Window::AboutBox));
  const Game& game = d.GameModel();
  EXPECT_EQ(game.RowCount, 10);
  EXPECT_EQ(game.ColCount, 10);
  EXPECT_EQ(game.MineCount, 10);
  EXPECT_EQ(d.ClientBounds(), (Bounds{0, 0, 401, 401}));
  EXPECT_EQ(d.Focused(), Control::SpinEdit1);
  for (const Control field : {Control::SpinEdit1, Control::SpinEdit2, Control::SpinEdit3})
    EXPECT_EQ(d.Text(field), "10");
}

TEST_F(Scenarios, OkOpensTheGameSizedToTheBoard) {
  d.SetText(Control::SpinEdit1, "16");
  d.SetText(Control::SpinEdit2, "6");
  ConfirmSettings();
  EXPECT_FALSE(d.IsShown(Window::Form3));
  EXPECT_EQ(d.ClientBounds(), (Bounds{0, 0, 641, 241}));
  EXPECT_EQ(d.GameModel().ColCount, 16);
  EXPECT_EQ(d.GameModel().RowCount, 6);
  EXPECT_EQ(d.GameModel().GameState, StateFresh);
  ExpectBoardAsRepainted();
}

TEST_F(Scenarios, SettingsAndOkAgainStartANewGameOfTheSameSize) {
  ConfirmSettings();
  d.GameModel().GameState = StatePlaying;
  d.GameModel().FlagCount = 4;
  d.ChooseMenuItem(7);
  EXPECT_TRUE(d.IsShown(Window::Form3));
  EXPECT_FALSE(d.IsShown(Window::Form1));
  EXPECT_EQ(d.GameModel().FlagCount, 4);  // the game is left as it was
  ConfirmSettings();
  EXPECT_EQ(d.GameModel().RowCount, 10);
  EXPECT_EQ(d.GameModel().GameState, StateFresh);
  EXPECT_EQ(d.GameModel().FlagCount, 0);
}

// Maximised, the game window stays so through a new board, the board at the client area's
// top-left and the rest in the window's colour; restored, it has the new board's size at its own
// place.
TEST_F(Scenarios, AMaximisedGameWindowStaysMaximisedThroughANewBoard) {
  ConfirmSettings();
  d.MoveTo(Window::Form1, 120, 90);
  const Bounds normal = d.OuterBounds(Window::Form1);
  d.Maximise(Window::Form1);
  ASSERT_TRUE(d.IsMaximised(Window::Form1));
  const Bounds maximised = d.OuterBounds(Window::Form1);
  d.ChooseMenuItem(7);
  d.SetText(Control::SpinEdit1, "16");
  d.SetText(Control::SpinEdit2, "6");
  ConfirmSettings();
  EXPECT_TRUE(d.IsMaximised(Window::Form1));
  EXPECT_EQ(d.OuterBounds(Window::Form1), maximised);
  const reference::Image client = d.ClientShown();
  const reference::Image board = d.BoardRepainted();
  ASSERT_GT(client.Width, board.Width);
  ASSERT_GT(client.Height, board.Height);
  const uint32_t colour = d.WindowColour();
  int32_t strayPixels = 0;
  for (int32_t y = 0; y < client.Height; ++y)
    for (int32_t x = 0; x < client.Width; ++x) {
      const uint32_t shown = client.Pixels[static_cast<size_t>(y * client.Width + x)];
      const bool onBoard = x < board.Width && y < board.Height;
      strayPixels +=
          shown != (onBoard ? board.Pixels[static_cast<size_t>(y * board.Width + x)] : colour);
    }
  EXPECT_EQ(strayPixels, 0);
  d.Restore(Window::Form1);
  EXPECT_FALSE(d.IsMaximised(Window::Form1));
  EXPECT_EQ(d.ClientBounds(), (Bounds{0, 0, 641, 241}));
  const Bounds restored = d.OuterBounds(Window::Form1);
  EXPECT_EQ(restored.Left, normal.Left);
  EXPECT_EQ(restored.Top, normal.Top);
}

// Every control at its designed place, at the system's pixels per inch (96 at the standard font
// size, 120 and 144 at larger ones), showing its designed text (a field its first value); the
// windows with their titles.
TEST_F(Scenarios, TheWindowsShowTheirDesignedTitlesAndControls) {
  EXPECT_EQ(d.Title(Window::Form3), "Настройка");
  EXPECT_EQ(d.Title(Window::Form1), "Зорвик");
  EXPECT_EQ(d.Title(Window::AboutBox), "О программе");
  struct Row {
    Control control;
    std::string_view name;
    const char* text;
  };
  const Row rows[]{
      {Control::SpinEdit1, "SpinEdit1", "10"}, {Control::SpinEdit2, "SpinEdit2", "10"},
      {Control::SpinEdit3, "SpinEdit3", "10"}, {Control::BitBtn1, "BitBtn1", "OK"},
      {Control::OKButton, "OKButton", "OK"},
  };
  const int32_t dpi = d.SystemDpi();
  ASSERT_TRUE(dpi == 96 || dpi == 120 || dpi == 144) << dpi;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(d.PlaceInWindow(row.control), zorvik::testing::ControlPlaces.at(row.name).At(dpi));
    EXPECT_EQ(d.Caption(row.control), row.text);
  }
}

// Each top-level item followed by its submenu's, as designed, with no shortcut key and no access
// letter.
TEST_F(Scenarios, TheMenuBarHoldsTheDesignedItems) {
  EXPECT_EQ(d.MenuBar(), (std::vector<MenuEntry>{{"Файл", true},
                                                 {"Новая игра"},
                                                 {"Настройка"},
                                                 {"-"},
                                                 {"Выход"},
                                                 {"Справка", true},
                                                 {"О программе"}}));
}

TEST_F(Scenarios, FieldsOutOfRangeOrNotNumbersReachTheGameClamped) {
  d.SetText(Control::SpinEdit2, "abc");
  d.SetText(Control::SpinEdit3, "0x14");
  d.Focus(Control::SpinEdit1);
  d.SetText(Control::SpinEdit1, "99");
  ConfirmSettings();
  EXPECT_EQ(d.Text(Control::SpinEdit1), "16");  // clamped when the focus left for the button
  EXPECT_EQ(d.Text(Control::SpinEdit2), "abc");
  EXPECT_EQ(d.GameModel().ColCount, 16);
  EXPECT_EQ(d.GameModel().RowCount, 6);
  EXPECT_EQ(d.GameModel().MineCount, 20);
}

TEST_F(Scenarios, NewGameRepaintsACoveredBoardAndClearsTheEnd) {
  ConfirmSettings();
  d.GameModel().GameState = StateOver;
  d.ChooseMenuItem(2);
  EXPECT_EQ(d.GameModel().GameState, StateFresh);
  ExpectBoardAsRepainted();
}

TEST_F(Scenarios, AnExposeRepaintsTheBoardFromTheModel) {
  ConfirmSettings();
  for (const Hiding hidden : {Hiding::Covered, Hiding::Minimised}) {
    SCOPED_TRACE(hidden == Hiding::Covered ? "covered" : "minimised");
    Game& game = d.GameModel();
    game.GameState = StatePlaying;
    game.Field[1][1] ^= OpenedAdd;  // changed behind the picture's back
    EXPECT_NE(d.BoardShown().Pixels, d.BoardRepainted().Pixels);
    d.Expose(hidden);
    ExpectBoardAsRepainted();
  }
}

TEST_F(Scenarios, ExitAndClosingEitherWindowEndTheProgram) {
  struct Row {
    const char* what;
    bool onTheGameWindow;
    std::function<void(FormsDriver&)> end;
  };
  const Row rows[]{
      {"closing the settings window", false, [](FormsDriver& d) { d.Close(Window::Form3); }},
      {"Выход", true, [](FormsDriver& d) { d.ChooseMenuItem(4); }},
      {"closing the game window", true, [](FormsDriver& d) { d.Close(Window::Form1); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    d.Stop();
    d.Start();
    if (row.onTheGameWindow) ConfirmSettings();
    EXPECT_EQ(d.ExitCodeAfter([&] { row.end(d); }), 0);
  }
}

TEST_F(Scenarios, FieldTakesTypedAndPastedText) {
  struct Row {
    const char* what;
    std::string typed;
    std::string pasted;
    std::string text;
    int32_t value;
    int beeps;
  };
  const Row rows[]{
      {"digits", "12", "", "12", 12, 0},
      {"letters refused", "1a2b", "", "12", 12, 2},
      {"blank refused", " 7", "", "7", 7, 1},
      {"signs", "-+", "", "-+", 6, 0},
      {"the locale's decimal separator", "1%s5", "", "1%s5", 6, 0},
      {"the other decimal separator refused", "1%o5", "", "15", 15, 1},
      {"above the range", "40", "", "40", 16, 0},
      {"other scripts' letters and digits refused", "1é2ж٣", "", "12", 12, 3},
      {"pasted letters", "", "abc", "abc", 6, 0},
      {"pasted hexadecimal", "", "$C", "$C", 12, 0},
      {"pasted blank", "", " 9", " 9", 9, 0},
      {"pasted other script", "", "٨", "٨", 6, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    beeps = 0;
    d.Focus(Control::SpinEdit1);
    d.SetText(Control::SpinEdit1, "");
    d.Type(WithSeparators(row.typed, d.DecimalSeparator()));
    if (!row.pasted.empty()) d.Paste(row.pasted);
    EXPECT_EQ(d.Text(Control::SpinEdit1), WithSeparators(row.text, d.DecimalSeparator()));
    EXPECT_EQ(d.Value(Control::SpinEdit1), row.value);
    EXPECT_EQ(beeps, row.beeps);
  }
}

// The first field has the focus as the program starts, its whole text selected as Tab selects it:
// what the player types replaces the initial number.
TEST_F(Scenarios, TheFirstNumberTypedAtStartReplacesTheInitialOne) {
  ASSERT_EQ(d.Focused(), Control::SpinEdit1);
  d.Type("16");
  EXPECT_EQ(d.Text(Control::SpinEdit1), "16");
}

TEST_F(Scenarios, EnterInAFieldOnlyBeeps) {
  d.Press(Key::Enter);
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(d.Text(Control::SpinEdit1), "10");
  EXPECT_TRUE(d.IsShown(Window::Form3));
  EXPECT_FALSE(d.IsShown(Window::Form1));
}

// How a text steps is the field reader's rule; the window steps the text it shows, by key or
// button, each way.
TEST_F(Scenarios, UpDownAndTheButtonsStepFromTheText) {
  struct Row {
    const char* start;
    int32_t delta;
    const char* text;
  };
  for (const Row row : {Row{"10", 1, "11"}, Row{"10", -1, "9"}, Row{"abc", 1, "7"}}) {
    SCOPED_TRACE(std::string(row.start) + (row.delta > 0 ? " up" : " down"));
    d.Focus(Control::SpinEdit1);
    d.SetText(Control::SpinEdit1, row.start);
    d.Press(row.delta > 0 ? Key::Up : Key::Down);
    EXPECT_EQ(d.Text(Control::SpinEdit1), row.text);
    d.SetText(Control::SpinEdit1, row.start);
    d.PressStepButton(Control::SpinEdit1, row.delta);
    d.ReleaseStepButton(Control::SpinEdit1, row.delta);
    EXPECT_EQ(d.Text(Control::SpinEdit1), row.text);
  }
  EXPECT_EQ(beeps, 0);
}

TEST_F(Scenarios, AStepButtonPutsTheFocusIntoItsField) {
  d.PressStepButton(Control::SpinEdit3, 1);
  d.ReleaseStepButton(Control::SpinEdit3, 1);
  EXPECT_EQ(d.Focused(), Control::SpinEdit3);
  EXPECT_EQ(d.Text(Control::SpinEdit3), "11");
}

TEST_F(Scenarios, AHeldButtonRepeatsAfter400msThenEvery100ms) {
  ManualClock clock;
  d.UseRepeatTimer(clock);
  d.SetText(Control::SpinEdit3, "1");
  d.PressStepButton(Control::SpinEdit3, 1);
  EXPECT_EQ(d.Text(Control::SpinEdit3), "2");  // the press itself steps at once
  struct Row {
    int32_t advance;
    const char* text;
  };
  for (const Row row : {Row{399, "2"}, Row{1, "3"}, Row{99, "3"}, Row{1, "4"}, Row{200, "6"}}) {
    clock.Advance(row.advance);
    EXPECT_EQ(d.Text(Control::SpinEdit3), row.text);
  }
  d.ReleaseStepButton(Control::SpinEdit3, 1);
  clock.Advance(1000);
  EXPECT_EQ(d.Text(Control::SpinEdit3), "6");
}

TEST_F(Scenarios, AHeldButtonPausesWhileThePointerIsOffIt) {
  ManualClock clock;
  d.UseRepeatTimer(clock);
  d.SetText(Control::SpinEdit3, "1");
  d.PressStepButton(Control::SpinEdit3, 1);
  d.MovePointer(Control::SpinEdit3, 1, false);
  clock.Advance(700);
  EXPECT_EQ(d.Text(Control::SpinEdit3), "2");
  d.MovePointer(Control::SpinEdit3, 1, true);
  clock.Advance(100);
  EXPECT_EQ(d.Text(Control::SpinEdit3), "3");
  d.ReleaseStepButton(Control::SpinEdit3, 1);
}

// On the toolkit's own timer, with room for a busy machine; released, the button's timer steps no
// more, not even one that was due.
TEST_F(Scenarios, AHeldButtonRepeatsInRealTimeUntilReleased) {
  d.SetText(Control::SpinEdit3, "1");
  d.PressStepButton(Control::SpinEdit3, 1);
  EXPECT_TRUE(d.WaitUntil([this] { return d.Value(Control::SpinEdit3) >= 4; }, 5000));
  d.ReleaseStepButton(Control::SpinEdit3, 1);
  const std::string released = d.Text(Control::SpinEdit3);
  d.RunTimerOut(2 * FieldRepeatIntervalMs);
  EXPECT_EQ(d.Text(Control::SpinEdit3), released);
}

// Which text stays is the model's rule; the window decides when the focus has left.
TEST_F(Scenarios, LeavingForAnotherControlClampsTheField) {
  struct Row {
    const char* what;
    std::function<void(FormsDriver&)> moveFocus;
  };
  const Row rows[]{
      {"Tab", [](FormsDriver& d) { d.Press(Key::Tab); }},
      {"Shift+Tab", [](FormsDriver& d) { d.Press(Key::BackTab); }},
      {"a click on another field", [](FormsDriver& d) { d.Click(Control::SpinEdit2); }},
      {"a press on another field's button",
       [](FormsDriver& d) {
         d.PressStepButton(Control::SpinEdit3, -1);
         d.ReleaseStepButton(Control::SpinEdit3, -1);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    d.Focus(Control::SpinEdit1);
    d.SetText(Control::SpinEdit1, "99");
    row.moveFocus(d);
    EXPECT_NE(d.Focused(), Control::SpinEdit1);
    EXPECT_EQ(d.Text(Control::SpinEdit1), "16");
  }
}

TEST_F(Scenarios, LeavingForAnotherProgramKeepsTheText) {
  d.Focus(Control::SpinEdit1);
  d.SetText(Control::SpinEdit1, "99");
  d.FocusAnotherProgram();
  EXPECT_EQ(d.Text(Control::SpinEdit1), "99");
}

TEST_F(Scenarios, TabFollowsTheDesignedOrder) {
  for (const Control next :
       {Control::SpinEdit2, Control::BitBtn1, Control::SpinEdit3, Control::SpinEdit1}) {
    d.Press(Key::Tab);
    EXPECT_EQ(d.Focused(), next);
  }
  for (const Control previous : {Control::SpinEdit3, Control::BitBtn1}) {
    d.Press(Key::BackTab);
    EXPECT_EQ(d.Focused(), previous);
  }
}

TEST_F(Scenarios, EnterAndSpaceOnTheFocusedOkButtonConfirm) {
  for (const Key key : {Key::Enter, Key::Space}) {
    SCOPED_TRACE(key == Key::Enter ? "Enter" : "Space");
    d.Focus(Control::BitBtn1);
    d.Press(key);
    EXPECT_TRUE(d.IsShown(Window::Form1));
    EXPECT_FALSE(d.IsShown(Window::Form3));
    d.ChooseMenuItem(7);
  }
  EXPECT_EQ(beeps, 0);
}

TEST_F(Scenarios, SettingsGiveTheFocusBackWhereItWas) {
  d.Press(Key::Tab);
  EXPECT_EQ(d.Focused(), Control::SpinEdit2);
  ConfirmSettings();
  d.ChooseMenuItem(7);
  EXPECT_TRUE(d.WaitUntil([this] { return d.Focused() == Control::BitBtn1; }, 5000));
}

TEST_F(Scenarios, AboutWindowClosesByOkEnterSpaceAndItsFrameOnly) {
  struct Row {
    const char* what;
    std::function<void(FormsDriver&)> close;
    ModalResult result;
  };
  const Row rows[]{
      {"a click on OK", [](FormsDriver& d) { d.Click(Control::OKButton); }, ModalResult::Ok},
      {"Enter", [](FormsDriver& d) { d.Press(Key::Enter); }, ModalResult::Ok},
      {"Space", [](FormsDriver& d) { d.Press(Key::Space); }, ModalResult::Ok},
      {"the frame's close button", [](FormsDriver& d) { d.Close(Window::AboutBox); },
       ModalResult::Cancel},
  };
  ConfirmSettings();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::optional<ModalResult> result = d.RunAbout([&] {
      EXPECT_TRUE(d.IsShown(Window::AboutBox));
      EXPECT_FALSE(d.TakesInput(Window::Form1));
      EXPECT_EQ(d.Focused(), Control::OKButton);
      d.Press(Key::Escape);  // does nothing
      EXPECT_TRUE(d.IsShown(Window::AboutBox));
      row.close(d);
    });
    EXPECT_EQ(result, row.result);
    EXPECT_FALSE(d.IsShown(Window::AboutBox));
    EXPECT_TRUE(d.TakesInput(Window::Form1));
  }
}

// Centred by its outer frame, the frame the window system draws; moved while it is open, it opens
// again where it was left.
TEST_F(Scenarios, AboutWindowIsCentredTheFirstTimeAndThenStaysWhereItWasLeft) {
  ConfirmSettings();
  Bounds first{};
  d.RunAbout([&] {
    first = d.OuterBounds(Window::AboutBox);
    d.MoveTo(Window::AboutBox, 40, 50);
    d.Close(Window::AboutBox);
  });
  EXPECT_EQ(first, CentreIn(first.Width, first.Height, d.Screen()));
  Bounds again{};
  d.RunAbout([&] {
    again = d.OuterBounds(Window::AboutBox);
    d.Close(Window::AboutBox);
  });
  EXPECT_EQ(again, (Bounds{40, 50, first.Width, first.Height}));
}

// Another program destroys the open About window's system object: it closes as by its frame's
// close button, the game goes on, and it opens again where it was.
TEST_F(Scenarios, ADestroyedAboutWindowClosesAsCancelledAndTheGameGoesOn) {
  ConfirmSettings();
  Bounds open{};
  bool destroyed = false;
  const std::optional<ModalResult> result = d.RunAbout([&] {
    open = d.OuterBounds(Window::AboutBox);
    destroyed = d.DestroyFromOutside(Window::AboutBox);
    if (!destroyed) d.Close(Window::AboutBox);
  });
  if (!destroyed) GTEST_SKIP() << "no other program can destroy a window here";
  EXPECT_EQ(result, ModalResult::Cancel);
  EXPECT_TRUE(d.TakesInput(Window::Form1));
  d.PressBoard(MouseButton::Right, 20, 20);
  EXPECT_EQ(d.GameModel().Field[1][1] / FlagAdd, 1);
  Bounds again{};
  EXPECT_EQ(d.RunAbout([&] {
    again = d.OuterBounds(Window::AboutBox);
    d.Click(Control::OKButton);
  }),
            ModalResult::Ok);
  EXPECT_EQ(again, open);
}

// Another program asks for any size: the game window keeps its client area within the screen's
// available area, and the board's pixels as they were; the About window, of a fixed size, keeps
// its own.
TEST_F(Scenarios, AskedForAnotherSizeAWindowKeepsToTheScreenAndTheAboutWindowToItsOwn) {
  ConfirmSettings();
  const reference::Image board = d.BoardShown();
  d.AskForSize(Window::Form1, 32767, 32767);
  const Bounds area = d.AvailableArea();
  const Bounds client = d.ClientBounds();
  EXPECT_LE(client.Width, area.Width);
  EXPECT_LE(client.Height, area.Height);
  EXPECT_EQ(d.BoardShown().Pixels, board.Pixels);
  d.RunAbout([&] {
    const Bounds before = d.OuterBounds(Window::AboutBox);
    for (const Extent asked :
         {Extent{32767, 32767}, Extent{1, 50}, Extent{before.Width + 20, before.Height + 10}}) {
      SCOPED_TRACE(::testing::Message() << asked.Width << " by " << asked.Height);
      d.AskForSize(Window::AboutBox, asked.Width, asked.Height);
      const Bounds kept = d.OuterBounds(Window::AboutBox);
      EXPECT_EQ(std::pair(kept.Width, kept.Height), std::pair(before.Width, before.Height));
    }
    d.Close(Window::AboutBox);
  });
}

// Wherever another program has moved a shown window, it lies on the available area each time it
// is shown again, at its left edge. (How little it is moved is PlaceInside's; a window manager may
// place a window shown again as it likes within the area.)
TEST_F(Scenarios, AWindowShownAgainLiesOnTheAvailableArea) {
  const Bounds area = d.AvailableArea();
  const auto moveOff = [&](Window window) { d.MoveTo(window, area.Left - 3000, area.Top + 20); };
  const auto expectBackOnTheArea = [&](Window window) {
    const Bounds shown = d.OuterBounds(window);
    EXPECT_EQ(shown.Left, area.Left);
    EXPECT_GE(shown.Top, area.Top);
    EXPECT_LE(shown.Top + shown.Height, area.Top + area.Height);
  };
  ConfirmSettings();
  d.ChooseMenuItem(7);
  ASSERT_TRUE(d.WaitUntilOnScreen(Window::Form3));
  moveOff(Window::Form3);
  ConfirmSettings();
  d.ChooseMenuItem(7);
  ASSERT_TRUE(d.WaitUntilOnScreen(Window::Form3));
  SCOPED_TRACE("the settings window");
  expectBackOnTheArea(Window::Form3);
  ConfirmSettings();
  moveOff(Window::Form1);
  d.ChooseMenuItem(7);
  ConfirmSettings();
  SCOPED_TRACE("the game window");
  expectBackOnTheArea(Window::Form1);
  d.RunAbout([&] {
    moveOff(Window::AboutBox);
    d.Close(Window::AboutBox);
  });
  d.RunAbout([&] {
    SCOPED_TRACE("the About window");
    expectBackOnTheArea(Window::AboutBox);
    d.Close(Window::AboutBox);
  });
}

TEST_F(Moves, FirstPressOnAMineLosesAndShowsEveryMine) {
  Press(MouseButton::Right, {9, 9});
  Press(MouseButton::Left, {2, 3});
  EXPECT_EQ(d.GameModel().GameState, StateOver);
  EXPECT_EQ(Code({2, 3}), 109);
  ExpectBoardAsRepainted();  // revealed: the mode is the state, 2
  EXPECT_EQ(PixelInside({2, 3}), Red);
}

TEST_F(Moves, MiddlePressOnlyStartsTheGame) {
  const reference::Image before = d.BoardShown();
  Press(MouseButton::Middle, {5, 5});
  EXPECT_EQ(d.GameModel().GameState, StatePlaying);
  EXPECT_EQ(d.BoardShown().Pixels, before.Pixels);
}

TEST_F(Moves, FloodPaintsWhatItOpens) {
  Press(MouseButton::Right, {6, 6});
  Press(MouseButton::Left, {10, 1});
  EXPECT_EQ(Code({10, 1}), 100);
  EXPECT_EQ(Code({6, 6}), 200);
  EXPECT_EQ(Code({1, 1}), 100);
  ExpectBoardAsRepainted();
}

TEST_F(Moves, ClearedFlagShowsRedUntilTheNextPaint) {
  Press(MouseButton::Right, {4, 4});
  ExpectBoardAsRepainted();
  Press(MouseButton::Right, {4, 4});
  EXPECT_EQ(Code({4, 4}), 0);
  EXPECT_EQ(d.GameModel().FlagCount, 0);
  EXPECT_EQ(PixelInside({4, 4}), Red);
  d.Expose();
  ExpectBoardAsRepainted();
  EXPECT_NE(PixelInside({4, 4}), Red);
}

TEST_F(Moves, WinRepaintsTheBoardRevealed) {
  Press(MouseButton::Right, {2, 3});
  Press(MouseButton::Right, {9, 9});
  EXPECT_EQ(d.GameModel().GameState, StateOver);
  ExpectBoardAsRepainted();
}

TEST_F(Moves, FinishedGameIgnoresPressesUntilNewGame) {
  Press(MouseButton::Left, {2, 3});
  const reference::Image lost = d.BoardShown();
  Press(MouseButton::Left, {5, 5});
  Press(MouseButton::Right, {5, 5});
  EXPECT_EQ(d.BoardShown().Pixels, lost.Pixels);
  EXPECT_EQ(d.GameModel().FlagCount, 0);
  d.ChooseMenuItem(2);
  EXPECT_EQ(d.GameModel().GameState, StateFresh);
  Press(MouseButton::Right, {5, 5});
  EXPECT_EQ(d.GameModel().FlagCount, 1);
}

TEST_F(Moves, PressesOffThePlayingCellsChangeNothing) {
  d.ResizeClient(700, 600);  // room beyond the board
  const Game before = d.GameModel();
  const reference::Image picture = d.BoardShown();
  for (const Point at : {Point{450, 10}, Point{10, 450}, Point{450, 450}, Point{-5, 10},
                         Point{10, -5}, Point{-200, -200}, Point{600, 500}})
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
      d.PressBoard(button, at.X, at.Y);
  EXPECT_EQ(d.GameModel().Field, before.Field);
  EXPECT_EQ(d.GameModel().FlagCount, 0);
  EXPECT_EQ(d.BoardShown().Pixels, picture.Pixels);
}

namespace {

// The game window shown on a 10 by 10 board with mines at (2,3) and (9,9), played from the
// keyboard.
class Keyboard : public Moves {
 protected:
  // The cue's top-left dot is the inverse of the cell's colour just inside it.
  bool CueShowsOn(CellPos cell) {
    const Rect cue = CueRect(cell);
    const reference::Image board = d.BoardShown();
    const auto at = [&board](int32_t x, int32_t y) {
      return board.Pixels[static_cast<size_t>(y * board.Width + x)];
    };
    return at(cue.X1, cue.Y1) == (at(cue.X1 + 1, cue.Y1 + 1) ^ 0x00ffffff);
  }
  void Keys(std::initializer_list<Key> keys) {
    for (const Key key : keys) d.PressOnBoard(key);
  }
  // A reader's first look at the board, once the game window has the keyboard's focus, which the
  // reader's focus follows; it hears what the window tells from then on.
  void AskForTheBoard() {
    ASSERT_TRUE(d.WaitUntil([this] { return d.IsActive(Window::Form1); }, 5000));
    d.ReadBoard();
    ForgetWhatWasHeard();
  }
  void ForgetWhatWasHeard() {
    d.ReadersHeard();
    d.NewsHeard();
  }
  // The news heard since, none where `news` is empty; asked again, the cell has none.
  void ExpectNewsToldOnce(CellPos cell, const std::string& news) {
    EXPECT_EQ(d.NewsHeard(),
              news.empty() ? std::vector<std::string>{} : std::vector<std::string>{news});
    EXPECT_EQ(d.ReadCellNews(cell), "");
  }
  // What each cell is called now, row by row.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    const Game& game = d.GameModel();
    for (int32_t row = 1; row <= game.RowCount; ++row)
      for (int32_t col = 1; col <= game.ColCount; ++col)
        names.push_back(d.ReadCellName({row, col}));
    return names;
  }

  static constexpr Modifiers Control{false, true, false, false};
  static constexpr Modifiers Shift{true, false, false, false};
  static constexpr Modifiers Alt{false, false, true, false};
};

}  // namespace

TEST_F(Keyboard, TheCursorMovesByCellRowAndBoardAndStopsAtTheEdges) {
  struct Row {
    Key key;
    Modifiers held;
    CellPos to;
  };
  const Row rows[]{
      {Key::Left, {}, {1, 1}},    {Key::Up, {}, {1, 1}},         {Key::Right, {}, {1, 2}},
      {Key::Down, {}, {2, 2}},    {Key::End, {}, {2, 10}},       {Key::Right, {}, {2, 10}},
      {Key::Home, {}, {2, 1}},    {Key::End, Control, {10, 10}}, {Key::Down, {}, {10, 10}},
      {Key::Right, {}, {10, 10}}, {Key::Home, Control, {1, 1}},
  };
  EXPECT_EQ(d.Cursor().Cell, (CellPos{1, 1}));
  for (const Row& row : rows) {
    d.PressOnBoard(row.key, row.held);
    EXPECT_EQ(d.Cursor().Cell, row.to);
    EXPECT_TRUE(CueShowsOn(row.to));
    ExpectBoardAsRepainted();  // the cue moved with it and left no trace
  }
  EXPECT_EQ(d.GameModel().GameState, StateFresh);
}

TEST_F(Keyboard, KeysWithOtherModifiersDoNothing) {
  const reference::Image before = d.BoardShown();
  for (const auto& [key, held] : {std::pair{Key::Left, Alt}, std::pair{Key::Right, Control},
                                  std::pair{Key::Space, Shift}, std::pair{Key::Space, Control},
                                  std::pair{Key::Home, Shift}, std::pair{Key::ContextMenu, Shift}})
    d.PressOnBoard(key, held);
  EXPECT_EQ(d.Cursor().Cell, (CellPos{1, 1}));
  EXPECT_FALSE(d.Cursor().CueShown);
  EXPECT_EQ(d.GameModel().GameState, StateFresh);
  EXPECT_EQ(d.BoardShown().Pixels, before.Pixels);
}

TEST_F(Keyboard, TheCueShowsOnlyOnceABoardKeyIsUsedAndSurvivesRepaints) {
  Press(MouseButton::Right, {1, 1});
  Press(MouseButton::Right, {1, 1});  // the red square
  Press(MouseButton::Left, {5, 5});
  EXPECT_FALSE(d.Cursor().CueShown);  // a mouse player never sees it
  EXPECT_EQ(d.Cursor().Cell, (CellPos{5, 5}));
  ExpectBoardAsRepainted();
  Keys({Key::Right, Key::Down});
  EXPECT_TRUE(CueShowsOn({6, 6}));
  d.Expose();
  EXPECT_TRUE(CueShowsOn({6, 6}));
  ExpectBoardAsRepainted();
  d.ChooseMenuItem(2);  // a new game: at the top-left, still shown
  EXPECT_EQ(d.Cursor().Cell, (CellPos{1, 1}));
  EXPECT_TRUE(CueShowsOn({1, 1}));
  ExpectBoardAsRepainted();
}

TEST_F(Keyboard, SpaceAndTheRightClickKeysPressAtTheCursor) {
  Keys({Key::Down, Key::Right, Key::Right});  // (2,3), the mine
  d.PressOnBoard(Key::ContextMenu);
  EXPECT_EQ(Code({2, 3}), 209);
  d.PressOnBoard(Key::Space);  // a flag: nothing
  EXPECT_EQ(Code({2, 3}), 209);
  d.PressOnBoard(Key::F10, Shift);
  EXPECT_EQ(Code({2, 3}), 9);
  EXPECT_EQ(PixelInside({2, 3}), Red);  // the red square, the cue on it
  EXPECT_TRUE(d.Cursor().CueShown);
  Keys({Key::Left, Key::Space});  // (2,2), a count
  EXPECT_EQ(Code({2, 2}), 101);
  d.PressOnBoard(Key::Space);  // opened: nothing
  EXPECT_EQ(Code({2, 2}), 101);
  EXPECT_TRUE(CueShowsOn({2, 2}));
  d.Expose();  // which takes the red square away
  ExpectBoardAsRepainted();
}

TEST_F(Keyboard, AMousePressMovesTheCursorAndTheKeysGoOnFromThere) {
  d.PressOnBoard(Key::Right);
  Press(MouseButton::Right, {7, 4});
  EXPECT_EQ(d.Cursor().Cell, (CellPos{7, 4}));
  d.PressOnBoard(Key::Right);
  EXPECT_EQ(d.Cursor().Cell, (CellPos{7, 5}));
  d.PressOnBoard(Key::Left);
  d.PressOnBoard(Key::ContextMenu);  // the flag comes off again
  EXPECT_EQ(Code({7, 4}), 0);
  EXPECT_EQ(PixelInside({7, 4}), Red);
  EXPECT_TRUE(CueShowsOn({7, 4}));
  d.Expose();
  ExpectBoardAsRepainted();
}

TEST_F(Keyboard, AGameLostFromTheKeyboard) {
  Keys({Key::Down, Key::Right, Key::Right, Key::Space});
  EXPECT_EQ(d.GameModel().GameState, StateOver);
  EXPECT_EQ(Code({2, 3}), 109);
  EXPECT_TRUE(d.Cursor().CueShown);
  ExpectBoardAsRepainted();
  Keys({Key::Left, Key::Space});  // over: nothing
  EXPECT_EQ(Code({2, 2}), 1);
}

TEST_F(Keyboard, AWholeSixBySixGameWonFromTheKeyboard) {
  d.ChooseMenuItem(7);
  d.SetText(Control::SpinEdit1, "6");
  d.SetText(Control::SpinEdit2, "6");
  ConfirmSettings();
  d.Activate(Window::Form1);  // the keys from the keyboard, where there is one
  d.GameModel() = LaidOut(6, 6, {{2, 3}, {5, 5}});
  d.Expose();
  Keys({Key::End, Key::Space});  // (1,6): opens the region round it
  EXPECT_EQ(d.GameModel().GameState, StatePlaying);
  EXPECT_EQ(Code({1, 6}), 100);
  Keys({Key::Down, Key::Home, Key::Right, Key::Right, Key::ContextMenu});  // (2,3)
  EXPECT_EQ(d.GameModel().GameState, StatePlaying);
  d.PressOnBoard(Key::End, Control);
  Keys({Key::Up, Key::Left});
  d.PressOnBoard(Key::F10, Shift);
  EXPECT_EQ(d.GameModel().GameState, StateOver);
  EXPECT_EQ(d.GameModel().MinesFlagged, 2);
  ExpectBoardAsRepainted();
}

TEST_F(Keyboard, KeysWhileTheAboutWindowIsOpenDoNothingInTheGameWindow) {
  d.RunAbout([this] {
    for (const Key key : {Key::Right, Key::Down, Key::ContextMenu}) d.Press(key);
    d.Press(Key::Enter);
  });
  EXPECT_EQ(d.Cursor().Cell, (CellPos{1, 1}));
  EXPECT_FALSE(d.Cursor().CueShown);
  EXPECT_EQ(d.GameModel().FlagCount, 0);
}

// The board as a screen reader meets it: a table of named cells, the focus on the cursor's.
TEST_F(Keyboard, AReaderMeetsATableOfNamedCells) {
  AskForTheBoard();
  const ReaderTable table = d.ReadBoard();
  EXPECT_EQ(table.Name, "Поле");
  EXPECT_EQ(std::pair(table.Rows, table.Cols), std::pair(10, 10));
  EXPECT_EQ(table.Outcome, "");
  EXPECT_EQ(table.Focus, (CellPos{1, 1}));
  for (int32_t row = 1; row <= 10; ++row)
    for (int32_t col = 1; col <= 10; ++col) EXPECT_EQ(d.ReadCellName({row, col}), "закрыта");
}

// Each press at the cursor is its cell's news, told as it changes and read once; the focus follows
// the cursor.
TEST_F(Keyboard, AReaderIsToldEachPressAtTheCursor) {
  AskForTheBoard();
  struct Row {
    std::initializer_list<Key> keys;
    CellPos cell;
    const char* name;
    const char* news;
    std::vector<ReaderEvent> heard;
  };
  const Row rows[]{
      {{Key::Right}, {1, 2}, "закрыта", "", {Focus({1, 2})}},
      {{Key::Space}, {1, 2}, "1", "1", {Renamed({1, 2}), News({1, 2})}},
      // A flag goes on an opened cell too.
      {{Key::ContextMenu}, {1, 2}, "флажок", "флажок", {Renamed({1, 2}), News({1, 2})}},
      {{Key::ContextMenu}, {1, 2}, "1", "1", {Renamed({1, 2}), News({1, 2})}},
      {{Key::Down}, {2, 2}, "закрыта", "", {Focus({2, 2})}},
      {{Key::Up}, {1, 2}, "1", "", {Focus({1, 2})}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.news);
    Keys(row.keys);
    EXPECT_EQ(d.ReadersHeard(), row.heard);
    ExpectNewsToldOnce(row.cell, row.news);
    EXPECT_EQ(d.ReadBoard().Focus, row.cell);
    EXPECT_EQ(d.ReadCellName(row.cell), row.name);
  }
}

// A flood renames every cell it opens, in reading order, and then its news is told: the empty
// cell pressed and how many cells opened.
TEST_F(Keyboard, AReaderHearsAFloodAsEveryCellItRenamedThenItsNews) {
  AskForTheBoard();
  d.PressOnBoard(Key::End);
  EXPECT_EQ(d.ReadersHeard(), std::vector<ReaderEvent>{Focus({1, 10})});
  const std::vector<std::string> before = Names();
  d.PressOnBoard(Key::Space);
  const std::vector<std::string> after = Names();
  std::vector<ReaderEvent> expected;
  for (size_t i = 0; i < after.size(); ++i)
    if (after[i] != before[i])
      expected.push_back(Renamed({int32_t(i) / 10 + 1, int32_t(i) % 10 + 1}));
  EXPECT_EQ(expected.size(), 94u);
  expected.push_back(News({1, 10}));
  EXPECT_EQ(d.ReadersHeard(), expected);
  ExpectNewsToldOnce({1, 10}, "пусто, открыто 94 клетки");
  EXPECT_EQ(d.ReadCellName({1, 4}), "1");  // the flood's rim
}

// A click moves the cursor to the cell clicked, and the readers' focus with it: the news is that
// cell's.
TEST_F(Keyboard, AClicksNewsIsTheCellClicked) {
  AskForTheBoard();
  Press(MouseButton::Left, {1, 2});
  EXPECT_EQ(d.ReadersHeard(),
            (std::vector<ReaderEvent>{Renamed({1, 2}), Focus({1, 2}), News({1, 2})}));
  EXPECT_EQ(d.ReadCellNews({1, 1}), "");  // not the cell the news is of
  ExpectNewsToldOnce({1, 2}, "1");
  EXPECT_EQ(d.ReadBoard().Focus, (CellPos{1, 2}));
}

// The end is the board's description, and it leads the news of the press that brought it; a new
// game takes it away, and the focus to the top-left cell, where it is told.
TEST_F(Keyboard, AReaderIsToldALossAndAWin) {
  AskForTheBoard();
  Keys({Key::Down, Key::Right, Key::Right, Key::Space});  // the mine at (2,3)
  EXPECT_EQ(d.ReadersHeard(),
            (std::vector<ReaderEvent>{Focus({2, 1}), Focus({2, 2}), Focus({2, 3}), Renamed({2, 3}),
                                      Renamed({9, 9}), Outcome, News({2, 3})}));
  EXPECT_EQ(d.ReadBoard().Outcome, "Поражение");
  EXPECT_EQ(d.ReadCellName({2, 3}), "взорванная мина");
  EXPECT_EQ(d.ReadCellName({9, 9}), "мина");
  ExpectNewsToldOnce({2, 3}, "Поражение, взорванная мина");
  d.ChooseMenuItem(2);
  EXPECT_EQ(d.ReadersHeard(), (std::vector<ReaderEvent>{Renamed({2, 3}), Renamed({9, 9}), Outcome,
                                                        Focus({1, 1}), News({1, 1})}));
  ExpectNewsToldOnce({1, 1}, "Новая игра, поле 10 на 10");
  EXPECT_EQ(d.ReadBoard().Outcome, "");
  d.GameModel() = LaidOut(10, 10, {{2, 3}, {9, 9}});
  Keys({Key::Down, Key::Right, Key::Right, Key::ContextMenu});
  EXPECT_EQ(d.ReadCellName({2, 3}), "флажок");
  d.PressOnBoard(Key::End, Control);
  Keys({Key::Up, Key::Left});
  ForgetWhatWasHeard();
  d.PressOnBoard(Key::ContextMenu);
  EXPECT_EQ(d.ReadersHeard(),
            (std::vector<ReaderEvent>{Renamed({2, 3}), Renamed({9, 9}), Outcome, News({9, 9})}));
  EXPECT_EQ(d.ReadBoard().Outcome, "Победа");
  EXPECT_EQ(d.ReadCellName({9, 9}), "флажок на мине");
  ExpectNewsToldOnce({9, 9}, "Победа, флажок на мине");
}

// A press that the finished game ignores changes no pixel, and tells the readers that the game is
// over and how to begin another.
TEST_F(Keyboard, AReaderIsToldThatAFinishedGameIgnoresAPress) {
  AskForTheBoard();
  Keys({Key::Down, Key::Right, Key::Right, Key::Space});  // the mine at (2,3)
  ForgetWhatWasHeard();
  d.NewsHeard();
  const reference::Image lost = d.BoardShown();
  const std::function<void()> presses[]{[this] { d.PressOnBoard(Key::Space); },
                                        [this] { d.PressOnBoard(Key::ContextMenu); },
                                        [this] { d.PressOnBoard(Key::F10, Shift); },
                                        [this] {
                                          Press(MouseButton::Right, {2, 3});
                                        }};
  for (const std::function<void()>& press : presses) {
    press();
    EXPECT_EQ(d.ReadersHeard(), std::vector<ReaderEvent>{News({2, 3})});
    ExpectNewsToldOnce({2, 3}, "Игра окончена, новая игра в меню Файл, пункт Новая игра");
    EXPECT_EQ(d.BoardShown().Pixels, lost.Pixels);
  }
}

// With the focus in another program's window, the readers hear the board's cells renamed, but no
// focus and no news of the board's; back on the game window, the focus is on the cursor's cell.
TEST_F(Keyboard, AReaderHearsTheBoardsFocusOnlyWhileItHasIt) {
  AskForTheBoard();
  d.FocusAnotherProgram();
  EXPECT_EQ(d.ReadBoard().Focus, std::nullopt);
  ForgetWhatWasHeard();
  Keys({Key::Right, Key::ContextMenu});
  EXPECT_EQ(d.ReadersHeard(), std::vector<ReaderEvent>{Renamed({1, 2})});
  d.Activate(Window::Form1);
  EXPECT_EQ(d.ReadersHeard(), std::vector<ReaderEvent>{Focus({1, 2})});
  EXPECT_EQ(d.ReadBoard().Focus, (CellPos{1, 2}));
}

// A board of another size is another table, which the readers read afresh.
TEST_F(Keyboard, AReaderIsToldOfANewTable) {
  AskForTheBoard();
  d.ChooseMenuItem(7);
  d.SetText(Control::SpinEdit1, "8");
  d.SetText(Control::SpinEdit2, "7");
  ForgetWhatWasHeard();
  ConfirmSettings();
  d.Activate(Window::Form1);
  // The new game is told as the board takes the focus.
  EXPECT_EQ(d.ReadersHeard(), (std::vector<ReaderEvent>{NewTable, Focus({1, 1}), News({1, 1})}));
  ExpectNewsToldOnce({1, 1}, "Новая игра, поле 8 на 7");
  const ReaderTable table = d.ReadBoard();
  EXPECT_EQ(std::pair(table.Rows, table.Cols), std::pair(7, 8));
}

TEST_F(Keyboard, ASmallerBoardPutsTheCursorAtItsTopLeft) {
  d.PressOnBoard(Key::End, Control);
  d.ChooseMenuItem(7);
  d.SetText(Control::SpinEdit1, "6");
  d.SetText(Control::SpinEdit2, "6");
  ConfirmSettings();
  EXPECT_EQ(d.Cursor().Cell, (CellPos{1, 1}));
  EXPECT_TRUE(CueShowsOn({1, 1}));
  ExpectBoardAsRepainted();
}
