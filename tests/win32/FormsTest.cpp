// What only the Windows front end has: the menu's command numbers and F10, characters beyond the
// basic plane as two UTF-16 units, the focus going to no window, the end of a program whose window
// cannot be made, and the dpi awareness and Windows versions its manifest declares. The windows'
// other behaviour is in the shared scenarios.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "forms/Layouts.h"
#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/Utf16.h"
#include "win32/Window.h"

namespace zorvik {

// For the failures' messages.
void PrintTo(const Bounds& b, std::ostream* out) {
  *out << '(' << b.Left << ", " << b.Top << ") " << b.Width << " by " << b.Height;
}

}  // namespace zorvik

using namespace zorvik;
using namespace zorvik::testing;

namespace {

// The thread's message box, once it shows: its caption and text go to the error stream, where
// the death test reads them, and it is closed as by its OK button.
BOOL CALLBACK ReportMessageBox(HWND window, LPARAM) {
  wchar_t className[16]{};
  GetClassNameW(window, className, 16);
  if (std::wstring_view(className) != L"#32770") return TRUE;
  wchar_t text[128]{};
  GetDlgItemTextW(window, 0xFFFF, text, 128);  // the static text that every message box has
  std::fprintf(stderr, "%s: %s\n", ToUtf8(WindowText(window)).c_str(), ToUtf8(text).c_str());
  EndDialog(window, IDOK);
  return FALSE;
}

void CALLBACK CloseMessageBox(HWND, UINT, UINT_PTR, DWORD) {
  EnumThreadWindows(GetCurrentThreadId(), ReportMessageBox, 0);
}

// A child window of a class of our own, made at once, with no parent.
struct Orphan : zorvik::Window {
  Orphan() : Window({L"TOrphan", WS_CHILD}, L"", {}, nullptr) {}
};

void ExpectEndsTheProgram(void (*makeWindow)()) {
  EXPECT_EXIT(
      {
        SetTimer(nullptr, 0, 10, CloseMessageBox);
        makeWindow();
      },
      ::testing::ExitedWithCode(EXIT_FAILURE), "Зорвик: Не удалось создать окно");
}

// What the system's menu mode was while a key was handled: checked from a timer, which the
// mode's own loop runs, and ended there.
struct MenuMode {
  bool On = false;
  HWND Owner = nullptr;
};
MenuMode seenMenuMode;

void CALLBACK SeeAndEndMenuMode(HWND, UINT, UINT_PTR timer, DWORD) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE) != 0) {
    seenMenuMode = {true, info.hwndMenuOwner};
    EndMenu();
  }
  KillTimer(nullptr, timer);
}

MenuMode MenuModeAfterKey(HWND window, UINT key, const std::vector<UINT>& held) {
  seenMenuMode = {};
  const UINT_PTR timer = SetTimer(nullptr, 0, 200, SeeAndEndMenuMode);
  PressKeyOn(window, key, held);
  PumpUntil([] { return seenMenuMode.On; }, 1000);
  KillTimer(nullptr, timer);
  return seenMenuMode;
}

}  // namespace

// F10 opens the game window's menu bar, as the system has it do, and Shift+F10 does not (the
// board's flag, the shared scenarios').
TEST_F(FormsTest, F10OpensTheGameWindowsMenuBar) {
  ConfirmSettings();
  ASSERT_TRUE(PumpUntil([] { return GetForegroundWindow() == Form1->Handle; }, 5000));
  const MenuMode f10 = MenuModeAfterKey(Form1->Handle, VK_F10, {});
  EXPECT_TRUE(f10.On);
  EXPECT_EQ(f10.Owner, Form1->Handle);
  EXPECT_FALSE(MenuModeAfterKey(Form1->Handle, VK_F10, {VK_SHIFT}).On);
}

// The items' captions and order are the shared scenarios'; here, what Windows holds of them: each
// command's identifier is its number, and the designer's submenus are the bar's.
TEST_F(FormsTest, MenuCommandsCarryTheirNumbers) {
  EXPECT_EQ(Form1->Handle, nullptr);  // made when first shown
  Form1->MakeWindow();
  HMENU bar = GetMenu(Form1->Handle);
  ASSERT_EQ(bar, Form1->MainMenu1);
  EXPECT_EQ(GetSubMenu(bar, 0), Form1->N1);
  EXPECT_EQ(GetSubMenu(bar, 1), Form1->N5);
  const std::vector<std::vector<UINT>> commands{{2, 7, 3, 4},
                                                {6}};  // N2, N7, N3 (the separator), N4; N6
  for (int top = 0; top < 2; ++top) {
    HMENU submenu = GetSubMenu(bar, top);
    std::vector<UINT> ids;
    for (int item = 0; item < GetMenuItemCount(submenu); ++item)
      ids.push_back(GetMenuItemID(submenu, item));
    EXPECT_EQ(ids, commands[top]);
  }
}

TEST_F(FormsTest, ACharacterBeyondTheBasicPlaneIsRefusedWithOneBeep) {
  SetFocus(Form3->SpinEdit1.Handle);
  Form3->SpinEdit1.SetText("");
  Type(
      L"\U0001F642"
      L"7");
  EXPECT_EQ(Form3->SpinEdit1.Text(), "7");
  EXPECT_EQ(beeps_, 1);
}

// Windows' own way for the focus to leave: to no window at all. It does not clamp either.
TEST_F(FormsTest, TheFocusGoingToNoWindowKeepsTheText) {
  SetFocus(Form3->SpinEdit1.Handle);
  Form3->SpinEdit1.SetText("99");
  SetFocus(nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(Form3->SpinEdit1.Text(), "99");
}

// The sizes that another program asks for are the shared scenarios'; here, what the system's own
// dragging of a frame may give: a window far larger than the screens comes back within the work
// area, and the About window, of a fixed size, keeps its own in its tracking limits as well.
TEST_F(FormsTest, AWindowIsHeldToTheWorkAreaAndTheAboutWindowToItsOwnSize) {
  ConfirmSettings();
  const Bounds area = WorkArea();  // of the one monitor here
  for (HWND window : {Form1->Handle, Form3->Handle}) {
    SetWindowPos(window, nullptr, area.Left, area.Top, 32767, 32767, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(OuterBounds(window), area);
  }
  HWND about = AboutBox->Window().Handle;
  const Bounds before = OuterBounds(about);
  MINMAXINFO limits{};
  SendMessageW(about, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_EQ((std::vector<LONG>{limits.ptMinTrackSize.x, limits.ptMinTrackSize.y,
                               limits.ptMaxTrackSize.x, limits.ptMaxTrackSize.y}),
            (std::vector<LONG>{before.Width, before.Height, before.Width, before.Height}));
}

// A window that cannot be made ends the program with a failure's exit code, the player told why,
// rather than leave it running with no window: a control of a class that no one registered, and a
// child window without its parent.
TEST(WindowDeathTest, AWindowThatCannotBeMadeEndsTheProgram) {
  ExpectEndsTheProgram([] { MakeControl(nullptr, L"NoSuchClass", 0, Form3Layout::BitBtn1); });
  ExpectEndsTheProgram([] { Orphan(); });
}

// The program's resources, which this test program carries, declare it dpi-aware in the manifest
// that Windows reads that from (Vista on; Wine answers IsProcessDPIAware with true either way). The
// function that reads the manifest's settings is asked for by name: it came with Windows 7.
TEST(ManifestTest, DeclaresTheProgramDpiAware) {
  using QuerySettings = BOOL(WINAPI*)(DWORD, HANDLE, PCWSTR, PCWSTR, PWSTR, SIZE_T, SIZE_T*);
  // Through void(*)(), the type that converts to any function's without a warning.
  const auto querySettings = reinterpret_cast<QuerySettings>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "QueryActCtxSettingsW")));
  if (!querySettings) GTEST_SKIP() << "this Windows cannot read a manifest's settings";
  wchar_t value[16]{};
  SIZE_T written = 0;
  ASSERT_TRUE(querySettings(0, nullptr, L"http://schemas.microsoft.com/SMI/2005/WindowsSettings",
                            L"dpiAware", value, std::size(value), &written));
  EXPECT_EQ(std::wstring(value), L"true");
}

// The manifest names every Windows up to 10 as one the program was made for, so that each tells
// it its own version, as the system's layer below that compatibility does (ntdll's RtlGetVersion);
// without it, Windows 10, and Wine set to it, say they are Windows 8.
TEST(ManifestTest, LetsWindowsTellItsOwnVersion) {
  OSVERSIONINFOW told{};
  told.dwOSVersionInfoSize = sizeof told;
  ASSERT_TRUE(GetVersionExW(&told));
  using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
  const auto getVersion = reinterpret_cast<GetVersion>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  ASSERT_NE(getVersion, nullptr);
  OSVERSIONINFOW own{};
  own.dwOSVersionInfoSize = sizeof own;
  ASSERT_EQ(getVersion(&own), 0);
  EXPECT_EQ(told.dwMajorVersion, own.dwMajorVersion);
  EXPECT_EQ(told.dwMinorVersion, own.dwMinorVersion);
}
