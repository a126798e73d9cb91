/*
 * Drives the program's real windows from a test and reads back what they show. Input is posted or
 * sent as window messages, and Pump hands what is queued to the program's own ProcessMessage, so
 * most helpers here end in a pump or wait by pumping. Pictures go through a Dib, copied from a
 * window or painted afresh from the game. The fixture creates the forms before a test and destroys
 * them after it; the helpers reach them through the global form pointers, so they need that set-up
 * first.
 */
#include "WindowFixture.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "forms/Beep.h"
#include "forms/Unit1.h"
#include "win32/Forms.h"
#include "win32/GdiCanvas.h"
#include "win32/MessageLoop.h"
#include "win32/Scaling.h"
#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/Window.h"

namespace zorvik::testing {

namespace {

// Kept apart from Pump's result because PumpUntil and the input helpers drop that result;
// TakeExitCode still finds the code afterwards.
std::optional<int> lastExitCode;

// A timer procedure gets no argument of the caller's, so RunAbout passes its action through here.
// It points at the caller's function and is set only while RunAbout waits for the window.
const std::function<void()>* aboutAction = nullptr;

void CALLBACK RunWhileAboutOpen(HWND, UINT, UINT_PTR id, DWORD) {
  // A timer repeats until killed, so it goes first: an action that pumps would otherwise be
  // entered again.
  KillTimer(nullptr, id);
  (*aboutAction)();
}

void CALLBACK CloseAboutLeftOpen(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  if (AboutBox->Handle() != nullptr) PostMessageW(AboutBox->Handle(), WM_CLOSE, 0, 0);
}

}  // namespace

std::optional<int> Pump() {
  std::optional<int> exitCode;
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT does not end the loop; the rest of the queue is still handled, and a later quit's
    // code replaces an earlier one.
    if (msg.message == WM_QUIT)
      exitCode = lastExitCode = static_cast<int>(msg.wParam);
    else
      ProcessMessage(msg);
  }
  return exitCode;
}

std::optional<int> TakeExitCode() { return std::exchange(lastExitCode, std::nullopt); }

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  // GetTickCount64 came with Vista; the difference of two DWORD counts is right across a wrap.
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > timeoutMs) return false;
    // Wakes on input or after 10 ms, so a condition that changes without a message is still
    // noticed.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    Pump();
  }
  return true;
}

void PumpUntilQuiet(DWORD quietMs, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (MsgWaitForMultipleObjects(0, nullptr, FALSE, quietMs, QS_ALLINPUT) != WAIT_TIMEOUT &&
         GetTickCount() - start <= timeoutMs)
    Pump();
  Pump();
}

void PressKeyOn(HWND window, UINT key, const std::vector<UINT>& held) {
  BYTE keys[256]{};
  GetKeyboardState(keys);
  for (const UINT modifier : held) keys[modifier] = 0x80;
  // Posted keys leave the keyboard state alone, so held keys are marked down (high bit, 0x80) and
  // must stay so until Pump has handled the messages.
  SetKeyboardState(keys);
  const bool alt = std::find(held.begin(), held.end(), UINT{VK_MENU}) != held.end();
  const bool system = alt || key == VK_F10;
  const LPARAM context = alt ? 1 << 29 : 0;
  PostMessageW(window, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | context);
  // Repeat count 1, with bits 30 and 31 set: the key was down and is being released. Bit 29 is
  // added when Alt is held.
  PostMessageW(window, system ? WM_SYSKEYUP : WM_KEYUP, key, 0xC0000001 | context);
  Pump();
  for (const UINT modifier : held) keys[modifier] = 0;
  SetKeyboardState(keys);
}

void PressKey(UINT key, UINT modifier) {
  PressKeyOn(GetFocus(), key, modifier == 0 ? std::vector<UINT>{} : std::vector<UINT>{modifier});
}

void Type(std::wstring_view text) {
  for (const wchar_t unit : text) PostMessageW(GetFocus(), WM_CHAR, unit, 1);
  Pump();
}

void Click(HWND window, int x, int y, UINT down) {
  // The WORD casts let a negative coordinate through: -1 travels as 0xFFFF and reads back as -1
  // when taken as signed.
  const LPARAM at = MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
  const WPARAM keys = down == WM_LBUTTONDOWN   ? MK_LBUTTON
                      : down == WM_RBUTTONDOWN ? MK_RBUTTON
                                               : MK_MBUTTON;
  SendMessageW(window, down, keys, at);
  SendMessageW(window, down + 1, 0, at);  // the button's WM_..BUTTONUP
  Pump();
}

void ConfirmSettings() {
  const Bounds ok = ClientBounds(Form3->BitBtn1);
  Click(Form3->BitBtn1, ok.Width / 2, ok.Height / 2);
}

reference::Image ClientPicture(HWND window, int32_t width, int32_t height) {
  Dib dib(width, height);
  HDC dc = GetDC(window);
  // Copies what is already drawn; a pending repaint must be carried out beforehand to be seen.
  BitBlt(dib.Dc(), 0, 0, width, height, dc, 0, 0, SRCCOPY);
  ReleaseDC(window, dc);
  return dib.Read();
}

reference::Image BoardShown() {
  const Game& game = Form1->game();
  return ClientPicture(Form1->Handle, BoardPixels(game.ColCount), BoardPixels(game.RowCount));
}

reference::Image BoardRepainted() {
  const Game& game = Form1->game();
  Dib dib(BoardPixels(game.ColCount), BoardPixels(game.RowCount));
  GdiCanvas canvas(dib.Dc());
  canvas.SetPixelsPerInch(FormsDpi());
  PaintBoard(canvas, game, Form1->cursor());
  return dib.Read();
}

void SaveLooks(HWND window, const std::string& name) {
  std::filesystem::create_directories("looks");
  const Bounds outer = OuterBounds(window);
  Dib dib(outer.Width, outer.Height);
  HDC dc = GetWindowDC(window);
  BitBlt(dib.Dc(), 0, 0, outer.Width, outer.Height, dc, 0, 0, SRCCOPY);
  ReleaseDC(window, dc);
  const reference::Image image = dib.Read();
  reference::SavePng("looks/" + name + ".png", reference::ViewOf(image));
}

Bounds PlaceInParent(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

int32_t SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int32_t dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

void OpenSettingsWindow() {
  CreateForms();
  ShowWindow(Form3->Handle, SW_SHOW);
  UpdateWindow(Form3->Handle);
  // Wine activates a window once the display has shown it.
  PumpUntil([] { return GetActiveWindow() == Form3->Handle; }, 5000);
}

void RunAbout(const std::function<void()>& whileOpen) {
  aboutAction = &whileOpen;
  // Both timers are set before the command is sent, since SendMessageW returns only after the
  // modal loop, which runs them, has ended.
  SetTimer(nullptr, 0, 0, RunWhileAboutOpen);
  const UINT_PTR limit = SetTimer(nullptr, 0, 5000, CloseAboutLeftOpen);
  SendMessageW(Form1->Handle, WM_COMMAND, 6, 0);  // N6, "О программе"
  KillTimer(nullptr, limit);
  aboutAction = nullptr;
  PumpUntil([] { return GetActiveWindow() == Form1->Handle; }, 2000);
  PumpUntilQuiet();
}

void FormsTest::SetUp() {
  SetBeepHandler([this] { ++beeps_; });
  OpenSettingsWindow();
}

void FormsTest::TearDown() {
  Pump();
  DestroyForms();
  // The handler holds this fixture's address, so it is replaced before the fixture goes, but after
  // the windows that might beep.
  SetBeepHandler({});
}

}  // namespace zorvik::testing
