// What only the Windows front end has: the menu as Windows holds it, characters beyond the basic
// plane as two UTF-16 units, the focus leaving the program, the end of a program whose window
// cannot be made, and the dpi awareness its manifest declares. The windows' other behaviour is in
// the shared scenarios.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "forms/Layouts.h"
#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/Utf16.h"
#include "win32/Window.h"

using namespace zorvik;
using namespace zorvik::testing;

namespace {

void CALLBACK DestroyAboutBox(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  DestroyWindow(AboutBox->Handle());
}

void CALLBACK CloseAboutBox(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  PostMessageW(AboutBox->Handle(), WM_CLOSE, 0, 0);
}

// A modal loop left open ends after a few seconds, so that a failing test cannot hang.
void CALLBACK EndLoopLeftOpen(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  PostQuitMessage(1);
}

// Opens the About window from the menu, and `whileOpen` runs inside its modal loop.
void RunAbout(TIMERPROC whileOpen) {
  SetTimer(nullptr, 0, 0, whileOpen);
  const UINT_PTR limit = SetTimer(nullptr, 0, 5000, EndLoopLeftOpen);
  Form1->N6Click();
  KillTimer(nullptr, limit);
  Pump();
  TakeExitCode();
}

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

std::wstring MenuText(HMENU menu, UINT position) {
  wchar_t text[64]{};
  GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
  return text;
}

}  // namespace

TEST_F(FormsTest, MenuHoldsTheLayoutsItemsWithTheirNumbersAndNoShortcuts) {
  EXPECT_EQ(Form1->Handle, nullptr);  // made when first shown
  Form1->MakeWindow();
  HMENU bar = GetMenu(Form1->Handle);
  ASSERT_EQ(bar, Form1->MainMenu1);
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  EXPECT_EQ(GetSubMenu(bar, 0), Form1->N1);
  EXPECT_EQ(GetSubMenu(bar, 1), Form1->N5);
  int top = -1;
  UINT position = 0;
  for (const MenuItemLayout& item : Form1Layout::MainMenu1) {
    SCOPED_TRACE(std::string(item.Name));
    if (item.TopLevel) {
      EXPECT_EQ(MenuText(bar, static_cast<UINT>(++top)), ToUtf16(item.Caption));
      position = 0;
      continue;
    }
    HMENU submenu = GetSubMenu(bar, top);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_ID;
    ASSERT_TRUE(GetMenuItemInfoW(submenu, position, TRUE, &info));
    EXPECT_EQ(info.wID, static_cast<UINT>(item.Number));
    EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, item.IsSeparator());
    if (!item.IsSeparator()) {
      const std::wstring caption = MenuText(submenu, position);
      EXPECT_EQ(caption, ToUtf16(item.Caption));
      EXPECT_EQ(caption.find_first_of(L"&\t"), caption.npos);  // no access letter, no shortcut
    }
    ++position;
  }
  EXPECT_EQ(GetMenuItemCount(Form1->N1), 4);
  EXPECT_EQ(GetMenuItemCount(Form1->N5), 1);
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

// Only the focus moving to another control of the window clamps.
TEST_F(FormsTest, TheFocusLeavingTheWindowKeepsTheText) {
  HWND elsewhere = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                                   nullptr, nullptr, nullptr);
  for (HWND next : {elsewhere, static_cast<HWND>(nullptr)}) {
    SetActiveWindow(Form3->Handle);
    SetFocus(Form3->SpinEdit1.Handle);
    Form3->SpinEdit1.SetText("99");
    SetFocus(next);
    EXPECT_NE(GetFocus(), Form3->SpinEdit1.Handle);
    EXPECT_EQ(Form3->SpinEdit1.Text(), "99");
  }
  DestroyWindow(elsewhere);
}

// Another program, or the system, asks for a window far larger than the screens: the window is
// held to the largest a framed window may be on them.
TEST_F(FormsTest, AWindowAskedForAHugeSizeStaysWithinTheScreens) {
  ConfirmSettings();
  for (HWND window : {Form3->Handle, Form1->Handle, AboutBox->Window().Handle}) {
    SetWindowPos(window, nullptr, 0, 0, 32767, 32767, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const Bounds outer = OuterBounds(window);
    EXPECT_LE(outer.Width, GetSystemMetrics(SM_CXMAXTRACK));
    EXPECT_LE(outer.Height, GetSystemMetrics(SM_CYMAXTRACK));
  }
}

// The open About window destroyed by something other than its close: its modal loop ends as by
// the frame's close button, the game window takes input again, and the About window opens again
// where it was.
TEST_F(FormsTest, ADestroyedAboutWindowClosesAsCancelledAndOpensAgain) {
  ConfirmSettings();
  RunAbout(DestroyAboutBox);
  EXPECT_EQ(AboutBox->ModalResult(), IDCANCEL);
  EXPECT_EQ(AboutBox->Handle(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(Form1->Handle));
  RunAbout(CloseAboutBox);
  ASSERT_NE(AboutBox->Handle(), nullptr);
  EXPECT_EQ(AboutBox->ModalResult(), IDCANCEL);
  const Bounds outer = OuterBounds(AboutBox->Handle());
  EXPECT_EQ(outer, CentreIn(outer.Width, outer.Height,
                            {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}));
  EXPECT_TRUE(IsWindowEnabled(Form1->Handle));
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
