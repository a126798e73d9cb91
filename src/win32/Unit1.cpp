#include "win32/Unit1.h"

#include <windowsx.h>

#include "forms/Layouts.h"
#include "win32/Scaling.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/Utf16.h"

namespace zorvik {

TForm1* Form1 = nullptr;

namespace {

namespace L = Form1Layout;

// The menu bar's items as the system's menus, each item's command its number.
class Win32MenuBuilder final : public MenuBuilder {
 public:
  void AddSubmenu(const MenuItemLayout& item) override {
    submenu_ = CreatePopupMenu();
    AppendMenuW(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu_), ToUtf16(item.Caption).c_str());
  }
  void AddSeparator(const MenuItemLayout& item) override {
    AppendMenuW(submenu_, MF_SEPARATOR, static_cast<UINT_PTR>(item.Number), nullptr);
  }
  void AddCommand(const MenuItemLayout& item) override {
    AppendMenuW(submenu_, MF_STRING, static_cast<UINT_PTR>(item.Number),
                ToUtf16(item.Caption).c_str());
  }

  HMENU Bar = CreateMenu();

 private:
  HMENU submenu_ = nullptr;
};

HMENU MakeMainMenu() {
  Win32MenuBuilder builder;
  BuildMainMenu(builder);
  return builder.Bar;
}

// At its designed corner; FormCreate gives it its size.
Bounds InitialPlace() { return ScaledPlace(L::Corner); }

}  // namespace

MouseButton ButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return MouseButton::Left;
    case WM_RBUTTONDOWN:
      return MouseButton::Right;
    case WM_MBUTTONDOWN:
      return MouseButton::Middle;
    default:
      return MouseButton::Other;
  }
}

TForm1::TForm1() { canvas_.SetPixelsPerInch(FormsDpi()); }

void TForm1::MakeWindow() {
  if (Handle != nullptr) return;
  Create({L"TForm1", WS_OVERLAPPEDWINDOW}, ToUtf16(L::Caption).c_str(), InitialPlace(), nullptr,
         MakeMainMenu());
  MainMenu1 = GetMenu(Handle);
  N1 = GetSubMenu(MainMenu1, 0);
  N5 = GetSubMenu(MainMenu1, 1);
  zorvik::SetClientSize(Handle, board_.Width, board_.Height);
}

template <typename Handler>
void TForm1::DrawNow(Handler handler) {
  HDC dc = Handle != nullptr ? GetDC(Handle) : nullptr;
  canvas_.Use(dc);
  handler();
  canvas_.Use(nullptr);
  if (dc != nullptr) ReleaseDC(Handle, dc);
}

void TForm1::FormCreate() { behaviour_.FormCreate(*Form3); }

void TForm1::SetClientSize(int32_t width, int32_t height) {
  board_ = {width, height};
  if (Handle != nullptr) zorvik::SetClientSize(Handle, width, height);
}

bool TForm1::BoardHasFocus() const { return Handle != nullptr && GetFocus() == Handle; }

void TForm1::FormMouseDown(MouseButton Button, int X, int Y) {
  DrawNow([&] { behaviour_.FormMouseDown(Button, X, Y); });
}

bool TForm1::FormKeyDown(WPARAM Key) {
  const bool cueShown = cursor().CueShown;
  bool taken = false;
  DrawNow([&] { taken = behaviour_.FormKeyDown(KeyCodeOf(Key), HeldModifiers()); });
  if (Key < keysTaken_.size()) keysTaken_[Key] = taken;
  // The first key of the board: the system's focus cues are shown in this window from now on,
  // as Windows shows them once the keyboard is used.
  if (taken && !cueShown)
    SendMessageW(Handle, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  return taken;
}

void TForm1::N2Click() {
  DrawNow([this] { behaviour_.N2Click(); });
}

void TForm1::N4Click() { PostQuitMessage(0); }

void TForm1::N6Click() { AboutBox->ShowModal(); }

void TForm1::N7Click() { ShowSettingsWindow(*Form3, *this); }

void TForm1::ShowForm() {
  MakeWindow();
  ShowWindow(Handle, SW_SHOW);
}

void TForm1::HideForm() {
  if (Handle != nullptr) ShowWindow(Handle, SW_HIDE);
}

LRESULT TForm1::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      canvas_.Use(BeginPaint(Handle, &ps));
      behaviour_.FormPaint();
      canvas_.Use(nullptr);
      EndPaint(Handle, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      FormMouseDown(ButtonOf(message), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return message == WM_XBUTTONDOWN ? TRUE : 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Shift+F10 comes as a system key, as F10 alone, which opens the menu bar.
      if (FormKeyDown(wParam)) return 0;
      return Window::WndProc(message, wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP:
      // A key the board took at its key down, the keyboard's right click among them: its key up
      // makes no context menu and opens no menu bar.
      if (wParam < keysTaken_.size() && keysTaken_[wParam]) {
        keysTaken_[wParam] = false;
        return 0;
      }
      return Window::WndProc(message, wParam, lParam);
    case WM_CONTEXTMENU:
      // From the keyboard (at no point of the screen) there is no menu to show: the right press
      // was made at the key down. A right click in the frame still gets the system menu.
      if (lParam == -1) return 0;
      return Window::WndProc(message, wParam, lParam);
    case WM_SETFOCUS:
      behaviour_.BoardEnter();
      return Window::WndProc(message, wParam, lParam);
    case WM_GETOBJECT:
      // The board is the client object; the window's other objects are the system's.
      if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
        if (const LRESULT board = readers_.AnswerClientObject(wParam)) return board;
      return Window::WndProc(message, wParam, lParam);
    case WM_COMMAND:
      ClickMenuItem(*this, LOWORD(wParam));
      return 0;
    case WM_CLOSE:
      CloseMainWindow(*this);
      return 0;
    default:
      return Window::WndProc(message, wParam, lParam);
  }
}

}  // namespace zorvik
