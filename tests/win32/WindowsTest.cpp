// The windows, their flow and the numeric field, driven through their messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Forms.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Utf16.h"
#include "Window.h"
#include "WindowFixture.h"

using namespace zorvik;
using namespace zorvik::testing;

namespace {

// Reads a caption by its position in the menu, not by command id. The buffer starts zeroed, so a
// position with no text gives an empty string, and a caption longer than 63 characters comes back
// cut.
std::wstring MenuText(HMENU menu, UINT position) {
  wchar_t text[64]{};
  GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
  return text;
}

// Sets a field's text and puts the focus in it.
void Enter(TSpinEdit& field, const std::string& text) {
  // The focus comes first, so the text is written while the field holds it. An out-of-range text
  // such as "99" then stands until the focus leaves for another control.
  SetFocus(field.Handle);
  field.SetText(text);
}

// The message is sent, not posted, so the first step has already happened on return. Pair it with
// ReleaseStepButton: a button left pressed goes on stepping for as long as messages are pumped.
void PressStepButton(TSpinButton& button) {
  SendMessageW(button.Handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
}

// Releases at the same point inside the button as the press, which ends the repeating.
void ReleaseStepButton(TSpinButton& button) {
  SendMessageW(button.Handle, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

// The step DriveAbout runs next. A timer callback takes no argument of the caller's, so it is
// handed over here. As a plain function pointer it accepts only lambdas without captures, which is
// why some tests pass their data through static variables.
void (*aboutDrive)() = nullptr;

// Runs as a timer callback from the message loop inside ShowModal, the one moment a test can act
// while the window is open. Killing the timer first makes it run once per showing; with no window
// given, the id passed in is the one the system chose.
void CALLBACK DriveAbout(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  EXPECT_TRUE(IsWindowVisible(AboutBox->Handle));
  EXPECT_FALSE(IsWindowEnabled(Form1->Handle));  // no input to the game window meanwhile
  EXPECT_EQ(GetFocus(), AboutBox->OKButton);
  // Posted keys wait in the queue until this callback returns, and whatever aboutDrive posts lines
  // up behind them. If Esc closed the window, the result would no longer be the one the drive is
  // meant to produce.
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
  PostMessageW(GetFocus(), WM_KEYUP, VK_ESCAPE, 0xC0000001);
  aboutDrive();
}

// The About window's result after `drive` has run inside its modal loop, with Esc pressed first
// (which does nothing).
int AboutResultAfter(void (*drive)()) {
  // The drive and the timer must both be set before ShowModal, which returns only once the window
  // has been closed. A drive that doesn't close the window would leave the test hanging.
  aboutDrive = drive;
  SetTimer(nullptr, 0, 0, DriveAbout);
  const int result = AboutBox->ShowModal();
  EXPECT_FALSE(IsWindowVisible(AboutBox->Handle));
  EXPECT_TRUE(IsWindowEnabled(Form1->Handle));
  return result;
}

}  // namespace

TEST_F(WindowsTest, StartsOnTheSettingsWindowWithAGameLaidOut) {
  EXPECT_TRUE(IsWindowVisible(Form3->Handle));
  EXPECT_FALSE(IsWindowVisible(Form1->Handle));
  EXPECT_FALSE(IsWindowVisible(AboutBox->Handle));
  const Game& game = Form1->game();
  EXPECT_EQ(game.RowCount, 10);
  EXPECT_EQ(game.ColCount, 10);
  EXPECT_EQ(game.MineCount, 10);
  // The client area is 40 pixels per cell plus one: 10 * 40 + 1 = 401.
  EXPECT_EQ(ClientBounds(Form1->Handle), (Bounds{0, 0, 401, 401}));
  EXPECT_EQ(GetFocus(), Form3->SpinEdit1.Handle);
  for (TSpinEdit* field : {&Form3->SpinEdit1, &Form3->SpinEdit2, &Form3->SpinEdit3})
    EXPECT_EQ(field->Text(), "10");
}

TEST_F(WindowsTest, OkOpensTheGameSizedToTheBoard) {
  // The first field holds the columns and the second the rows, so 16 and 6 give 16 * 40 + 1 = 641
  // wide and 6 * 40 + 1 = 241 high.
  Form3->SpinEdit1.SetText("16");
  Form3->SpinEdit2.SetText("6");
  ConfirmSettings();
  EXPECT_TRUE(IsWindowVisible(Form1->Handle));
  EXPECT_FALSE(IsWindowVisible(Form3->Handle));
  EXPECT_EQ(ClientBounds(Form1->Handle), (Bounds{0, 0, 641, 241}));
  EXPECT_EQ(Form1->game().ColCount, 16);
  EXPECT_EQ(Form1->game().RowCount, 6);
  EXPECT_EQ(Form1->game().GameState, StateFresh);
  // Carries out any pending paint at once, so the pixels compared next are not from before it.
  UpdateWindow(Form1->Handle);
  EXPECT_EQ(BoardShown().Pixels, BoardRepainted().Pixels);
}

TEST_F(WindowsTest, SettingsAndOkAgainStartANewGameOfTheSameSize) {
  ConfirmSettings();
  // State and flag count are written straight into the model as marks: returning to the settings
  // must leave them, and the next OK must reset them.
  Form1->game().GameState = StatePlaying;
  Form1->game().FlagCount = 4;
  SendMessageW(Form1->Handle, WM_COMMAND, TForm1::N7, 0);
  EXPECT_TRUE(IsWindowVisible(Form3->Handle));
  EXPECT_FALSE(IsWindowVisible(Form1->Handle));
  EXPECT_EQ(Form1->game().FlagCount, 4);  // the game is left as it was
  ConfirmSettings();
  EXPECT_EQ(Form1->game().RowCount, 10);
  EXPECT_EQ(Form1->game().GameState, StateFresh);
  EXPECT_EQ(Form1->game().FlagCount, 0);
}

TEST_F(WindowsTest, FieldsOutOfRangeOrNotNumbersReachTheGameClamped) {
  // These two fields get their text without the focus, so no focus-out rewrites it, and the
  // clamping has to happen on the way to the game: "abc" becomes the minimum of 6 rows, and "0x14"
  // is read as hexadecimal, 20 mines.
  Form3->SpinEdit2.SetText("abc");
  Form3->SpinEdit3.SetText("0x14");
  Enter(Form3->SpinEdit1, "99");
  ConfirmSettings();
  EXPECT_EQ(Form3->SpinEdit1.Text(), "16");  // clamped when the focus left for the button
  EXPECT_EQ(Form3->SpinEdit2.Text(), "abc");
  EXPECT_EQ(Form1->game().ColCount, 16);
  EXPECT_EQ(Form1->game().RowCount, 6);
  EXPECT_EQ(Form1->game().MineCount, 20);
}

TEST_F(WindowsTest, FieldTakesTypedAndPastedText) {
  // `typed` goes in as keystrokes and `pasted` through the clipboard. `text` is what the field
  // must then show, `value` the number read from it, and `beeps` how many characters were refused.
  struct Case {
    const char* what;
    std::wstring typed;
    std::wstring pasted;
    std::string text;
    int32_t value;
    int beeps;
  };
  // The accepted separator depends on the user's locale, so the cases are built around it. With a
  // decimal comma, "1,5" is kept and "1.5" loses its point; with a decimal point it is the
  // reverse.
  wchar_t locale[4]{};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, locale, 4);
  const std::wstring separator(1, locale[0]);
  const std::wstring other = separator == L"." ? L"," : L".";
  // Typing is filtered by character but pasting is not: typed "1a2b" leaves "12" with two beeps,
  // while pasted "abc" stays whole. The text is not clamped while editing, only the value: "40"
  // stays "40" but reads as 16, and text that is no whole number, such as "-+", reads as the
  // minimum, 6. The character beyond the basic plane is two wchar_t units, yet must beep once.
  const std::vector<Case> cases{
      {"digits", L"12", L"", "12", 12, 0},
      {"letters refused", L"1a2b", L"", "12", 12, 2},
      {"blank refused", L" 7", L"", "7", 7, 1},
      {"signs", L"-+", L"", "-+", 6, 0},
      {"the locale's decimal separator", L"1" + separator + L"5", L"",
       ToUtf8(L"1" + separator + L"5"), 6, 0},
      {"the other decimal separator refused", L"1" + other + L"5", L"", "15", 15, 1},
      {"above the range", L"40", L"", "40", 16, 0},
      {"other scripts' letters and digits refused", L"1é2ж٣", L"", "12", 12, 3},
      {"beyond the basic plane, one beep",
       L"\U0001F642"
       L"7",
       L"", "7", 7, 1},
      {"pasted letters", L"", L"abc", "abc", 6, 0},
      {"pasted hexadecimal", L"", L"$C", "$C", 12, 0},
      {"pasted blank", L"", L" 9", " 9", 9, 0},
      {"pasted other script", L"", L"٨", "٨", 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The count belongs to the fixture and runs on through the test, so each case starts it
    // afresh.
    beeps_ = 0;
    TSpinEdit& field = Form3->SpinEdit1;
    Enter(field, "");
    Type(c.typed);
    if (!c.pasted.empty()) {
      // Opening fails while another program holds the clipboard; the test then stops here, since
      // the paste would bring in foreign text.
      ASSERT_TRUE(OpenClipboard(Form3->Handle));
      EmptyClipboard();
      const size_t bytes = (c.pasted.size() + 1) * sizeof(wchar_t);
      // SetClipboardData needs movable memory and takes ownership of it on success, so it is not
      // freed here. The size includes the terminating null that CF_UNICODETEXT requires.
      HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
      memcpy(GlobalLock(memory), c.pasted.c_str(), bytes);
      GlobalUnlock(memory);
      SetClipboardData(CF_UNICODETEXT, memory);
      // The clipboard must be closed before the paste, so that the field can open it in turn.
      CloseClipboard();
      Type(L"\x16");  // Ctrl+V
    }
    EXPECT_EQ(field.Text(), c.text);
    EXPECT_EQ(field.Value(), c.value);
    EXPECT_EQ(beeps_, c.beeps);
  }
}

// The settings window starts with the focus in SpinEdit1, so the key goes there. It must neither
// confirm the settings nor change the text.
TEST_F(WindowsTest, EnterInAFieldOnlyBeeps) {
  PressKey(VK_RETURN);
  EXPECT_EQ(beeps_, 1);
  EXPECT_EQ(Form3->SpinEdit1.Text(), "10");
  EXPECT_TRUE(IsWindowVisible(Form3->Handle));
  EXPECT_FALSE(IsWindowVisible(Form1->Handle));
}

TEST_F(WindowsTest, UpDownAndTheButtonsStepFromTheText) {
  struct Case {
    const char* start;
    bool up;
    const char* text;
  };
  // The step applies to the number as written, and only the result is clamped to 6..16. "99" down
  // gives 98, then 16, where clamping first would give 15; "-5" up gives -4, then 6, not 7. Text
  // that is no number counts as 6, so "abc" goes up to 7 and stays at 6 going down.
  const Case cases[]{{"10", true, "11"},  {"10", false, "9"}, {"16", true, "16"},
                     {"6", false, "6"},   {"abc", true, "7"}, {"abc", false, "6"},
                     {"99", false, "16"}, {"$A", true, "11"}, {"-5", true, "6"}};
  TSpinEdit& field = Form3->SpinEdit1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + (c.up ? " up" : " down"));
    Enter(field, c.start);
    PressKey(c.up ? VK_UP : VK_DOWN);
    EXPECT_EQ(field.Text(), c.text);
    // The key has already changed the text, so it is put back before the button makes the same
    // step.
    Enter(field, c.start);
    TSpinButton& button = c.up ? field.UpButton : field.DownButton;
    PressStepButton(button);
    ReleaseStepButton(button);
    EXPECT_EQ(field.Text(), c.text);
  }
  EXPECT_EQ(beeps_, 0);
}

TEST_F(WindowsTest, AButtonPutsTheFocusIntoItsField) {
  // The focus starts in SpinEdit1, so finding it in SpinEdit3 afterwards is the button's doing.
  PressStepButton(Form3->SpinEdit3.UpButton);
  ReleaseStepButton(Form3->SpinEdit3.UpButton);
  EXPECT_EQ(GetFocus(), Form3->SpinEdit3.Handle);
  EXPECT_EQ(Form3->SpinEdit3.Text(), "11");
}

TEST_F(WindowsTest, HoldingAButtonRepeatsTheStep) {
  TSpinEdit& field = Form3->SpinEdit3;
  field.SetText("1");
  PressStepButton(field.UpButton);
  EXPECT_EQ(field.Text(), "2");  // the press itself steps at once
  PumpFor(300);
  EXPECT_EQ(field.Text(), "2");  // the first repeat waits 400 ms
  // Held, it repeats (after 400 ms, then every 100 ms; a busy machine may be slower).
  EXPECT_TRUE(PumpUntil([&] { return field.Value() >= 5; }, 5000));
  ReleaseStepButton(field.UpButton);
  const std::string released = field.Text();
  // Three repeat intervals of 100 ms, long enough for a timer still running to show itself.
  PumpFor(300);
  EXPECT_EQ(field.Text(), released);  // and stops when released
}

TEST_F(WindowsTest, HeldButtonPausesWhileThePointerIsOffIt) {
  TSpinEdit& field = Form3->SpinEdit3;
  field.SetText("1");
  PressStepButton(field.UpButton);
  // Far outside the button, with the left button still down. The message goes straight to the
  // button's window, so the real pointer plays no part.
  SendMessageW(field.UpButton.Handle, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 200));
  // Longer than the 400 ms before the first repeat, so without the pause a step would have shown
  // by now.
  PumpFor(700);
  EXPECT_EQ(field.Text(), "2");
  // Moving back inside is enough for the stepping to go on; no new press is sent.
  SendMessageW(field.UpButton.Handle, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(2, 2));
  EXPECT_TRUE(PumpUntil([&] { return field.Value() >= 3; }, 5000));
  ReleaseStepButton(field.UpButton);
}

// Which text stays is the model's rule; the window decides when the focus has left.
TEST_F(WindowsTest, FocusOutClampsWhenTheFocusMovesToAnotherControl) {
  // An unowned top-level window of this same thread, since SetFocus only reaches windows of the
  // calling thread. Nothing else destroys it, so the test does so at the end.
  HWND elsewhere = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                                   nullptr, nullptr, nullptr);
  struct Case {
    const char* what;
    void (*moveFocus)();
    const char* after;
  };
  // Static, because the lambdas below become plain function pointers and can't capture a local.
  static HWND other;
  other = elsewhere;
  // The first four cases keep the focus within the settings window, so "99" is clamped to "16". In
  // the last two it leaves for another window or for none, and the text must stay as typed.
  const Case cases[]{
      {"Tab", [] { PressKey(VK_TAB); }, "16"},
      {"Shift+Tab",
       [] {
         // Sets the high bit of VK_SHIFT in this thread's key table, which marks the key as held,
         // and clears it after the Tab so that later cases don't see Shift down.
         BYTE keys[256]{};
         GetKeyboardState(keys);
         keys[VK_SHIFT] = 0x80;
         SetKeyboardState(keys);
         PressKey(VK_TAB);
         keys[VK_SHIFT] = 0;
         SetKeyboardState(keys);
       },
       "16"},
      {"a click on another field", [] { Click(Form3->SpinEdit2.Handle, 5, 5); }, "16"},
      {"a press on another field's button",
       [] {
         PressStepButton(Form3->SpinEdit3.DownButton);
         ReleaseStepButton(Form3->SpinEdit3.DownButton);
       },
       "16"},
      {"another window", [] { SetFocus(other); }, "99"},
      {"no window", [] { SetFocus(nullptr); }, "99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before may have left another window active, so each one starts again from the
    // settings window.
    SetActiveWindow(Form3->Handle);
    Enter(Form3->SpinEdit1, "99");
    ASSERT_EQ(GetFocus(), Form3->SpinEdit1.Handle);
    c.moveFocus();
    EXPECT_NE(GetFocus(), Form3->SpinEdit1.Handle);
    EXPECT_EQ(Form3->SpinEdit1.Text(), c.after);
  }
  DestroyWindow(elsewhere);
}

TEST_F(WindowsTest, TabFollowsTheDesignedOrder) {
  // Starts after SpinEdit1, which has the focus at first, and ends on it again, so the wrap from
  // last to first is covered too.
  const HWND expected[]{Form3->SpinEdit2.Handle, Form3->BitBtn1, Form3->SpinEdit3.Handle,
                        Form3->SpinEdit1.Handle};
  for (HWND next : expected) {
    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), next);
  }
}

TEST_F(WindowsTest, EnterAndSpaceOnTheFocusedOkButtonConfirm) {
  for (const UINT key : {VK_RETURN, VK_SPACE}) {
    SetFocus(Form3->BitBtn1);
    PressKey(key);
    EXPECT_TRUE(IsWindowVisible(Form1->Handle)) << key;
    EXPECT_FALSE(IsWindowVisible(Form3->Handle)) << key;
    // Back to the settings window, so that the second key starts from the same state as the first.
    SendMessageW(Form1->Handle, WM_COMMAND, TForm1::N7, 0);
  }
  EXPECT_EQ(beeps_, 0);
}

TEST_F(WindowsTest, SettingsGiveTheFocusBackWhereItWas) {
  PressKey(VK_TAB);
  EXPECT_EQ(GetFocus(), Form3->SpinEdit2.Handle);
  ConfirmSettings();
  SendMessageW(Form1->Handle, WM_COMMAND, TForm1::N7, 0);
  Pump();
  // Confirming moved the focus from SpinEdit2 to the OK button, so the button is where it was when
  // the window was hidden.
  EXPECT_EQ(GetFocus(), Form3->BitBtn1);
}

TEST_F(WindowsTest, MenuHasItsItemsInOrderWithoutShortcutsOrAccessLetters) {
  HMENU bar = GetMenu(Form1->Handle);
  ASSERT_EQ(bar, Form1->MainMenu1);
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(GetSubMenu(bar, 0), Form1->N1);
  EXPECT_EQ(GetSubMenu(bar, 1), Form1->N5);
  const std::vector<std::wstring> captions{MenuText(bar, 0), MenuText(bar, 1)};
  EXPECT_EQ(captions, (std::vector<std::wstring>{L"Файл", L"Справка"}));
  ASSERT_EQ(GetMenuItemCount(Form1->N1), 4);
  ASSERT_EQ(GetMenuItemCount(Form1->N5), 1);
  // Position 2 is left out here and in the ids below: it is the separator, checked on its own.
  const std::vector<std::wstring> items{MenuText(Form1->N1, 0), MenuText(Form1->N1, 1),
                                        MenuText(Form1->N1, 3), MenuText(Form1->N5, 0)};
  EXPECT_EQ(items,
            (std::vector<std::wstring>{L"Новая игра", L"Настройка", L"Выход", L"О программе"}));
  const std::vector<UINT> ids{GetMenuItemID(Form1->N1, 0), GetMenuItemID(Form1->N1, 1),
                              GetMenuItemID(Form1->N1, 3), GetMenuItemID(Form1->N5, 0)};
  EXPECT_EQ(ids, (std::vector<UINT>{TForm1::N2, TForm1::N7, TForm1::N4, TForm1::N6}));
  MENUITEMINFOW separator{};
  // Windows uses cbSize to tell which layout of the structure it was given, so it must be set
  // before the call. TRUE below makes the 2 a position, not a command id.
  separator.cbSize = sizeof(separator);
  separator.fMask = MIIM_FTYPE | MIIM_ID;
  GetMenuItemInfoW(Form1->N1, 2, TRUE, &separator);
  EXPECT_TRUE(separator.fType & MFT_SEPARATOR);
  EXPECT_EQ(separator.wID, TForm1::N3);
  // No access letter ("&") and no shortcut text (after a tab) in any caption.
  for (const std::wstring& caption : captions)
    EXPECT_EQ(caption.find_first_of(L"&\t"), caption.npos);
  for (const std::wstring& item : items) EXPECT_EQ(item.find_first_of(L"&\t"), item.npos);
}

TEST_F(WindowsTest, NewGameRepaintsACoveredBoardAndClearsTheEnd) {
  ConfirmSettings();
  UpdateWindow(Form1->Handle);
  // Ends the game in the model alone, without playing one, so that the command has something to
  // clear.
  Form1->game().GameState = StateOver;
  SendMessageW(Form1->Handle, WM_COMMAND, TForm1::N2, 0);
  EXPECT_EQ(Form1->game().GameState, StateFresh);
  EXPECT_EQ(BoardShown().Pixels, BoardRepainted().Pixels);
}

TEST_F(WindowsTest, APaintRebuildsTheBoardFromTheModel) {
  ConfirmSettings();
  UpdateWindow(Form1->Handle);
  Game& game = Form1->game();
  game.GameState = StatePlaying;
  // Writing to the model draws nothing. The inequality below proves that the picture is really out
  // of date, without which the final comparison would show nothing.
  game.Field[1][1] = OpenedAdd;  // changed behind the picture's back
  EXPECT_NE(BoardShown().Pixels, BoardRepainted().Pixels);
  InvalidateRect(Form1->Handle, nullptr, TRUE);
  UpdateWindow(Form1->Handle);
  EXPECT_EQ(BoardShown().Pixels, BoardRepainted().Pixels);
}

TEST_F(WindowsTest, ExitAndClosingEitherWindowEndTheProgram) {
  // Each way of closing is followed by its own Pump, so that one ending can't stand in for the
  // next. The windows must outlive this: the settings are confirmed after their window was told to
  // close.
  SendMessageW(Form3->Handle, WM_CLOSE, 0, 0);
  EXPECT_EQ(Pump(), 0);
  ConfirmSettings();
  SendMessageW(Form1->Handle, WM_COMMAND, TForm1::N4, 0);
  EXPECT_EQ(Pump(), 0);
  SendMessageW(Form1->Handle, WM_CLOSE, 0, 0);
  EXPECT_EQ(Pump(), 0);
  // The message a window gets from its frame's close button; the default handling turns SC_CLOSE
  // into WM_CLOSE.
  SendMessageW(Form1->Handle, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(Pump(), 0);
}

TEST_F(WindowsTest, AboutWindowClosesByOkEnterSpaceAndFrameOnly) {
  ConfirmSettings();
  EXPECT_EQ(AboutResultAfter([] {
              // A click needs press and release both on the button, so both go to its middle,
              // measured while the window is open.
              const Bounds ok = ClientBounds(AboutBox->OKButton);
              const LPARAM at = MAKELPARAM(ok.Width / 2, ok.Height / 2);
              PostMessageW(AboutBox->OKButton, WM_LBUTTONDOWN, MK_LBUTTON, at);
              PostMessageW(AboutBox->OKButton, WM_LBUTTONUP, 0, at);
            }),
            IDOK);
  for (const UINT key : {VK_RETURN, VK_SPACE}) {
    // Static, so that the lambda can use it without a capture.
    static UINT pressed;
    pressed = key;
    EXPECT_EQ(AboutResultAfter([] {
                PostMessageW(GetFocus(), WM_KEYDOWN, pressed, 1);
                PostMessageW(GetFocus(), WM_KEYUP, pressed, 0xC0000001);
              }),
              IDOK)
        << key;
  }
  // Closing by the frame must be told apart from OK, hence IDCANCEL here.
  EXPECT_EQ(AboutResultAfter([] { PostMessageW(AboutBox->Handle, WM_SYSCOMMAND, SC_CLOSE, 0); }),
            IDCANCEL);
}

TEST_F(WindowsTest, AboutWindowIsCentredTheFirstTimeAndThenStaysWhereItWasLeft) {
  ConfirmSettings();
  AboutResultAfter([] { PostMessageW(AboutBox->Handle, WM_CLOSE, 0, 0); });
  // Measured after closing: the window is only hidden, so it still has its place and size.
  const Bounds first = OuterBounds(AboutBox->Handle);
  EXPECT_EQ(first.Left, (GetSystemMetrics(SM_CXSCREEN) - first.Width) / 2);
  EXPECT_EQ(first.Top, (GetSystemMetrics(SM_CYSCREEN) - first.Height) / 2);
  // Moves the hidden window only; SWP_NOSIZE makes the two zeros count for nothing. The next
  // showing must keep 10, 20 and not centre again.
  SetWindowPos(AboutBox->Handle, nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  AboutResultAfter([] { PostMessageW(AboutBox->Handle, WM_CLOSE, 0, 0); });
  EXPECT_EQ(OuterBounds(AboutBox->Handle).Left, 10);
  EXPECT_EQ(OuterBounds(AboutBox->Handle).Top, 20);
}
