#include "win32/Unit1.h"

#include <windowsx.h>

#include "forms/Layouts.h"
#include "forms/Unit3.h"
#include "win32/Looks.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/Utf16.h"

namespace zorvik {

TForm1* Form1 = nullptr;

namespace {

namespace L = Form1Layout;

// The menu bar of the layout, each item's command its number.
HMENU MakeMainMenu() {
  HMENU bar = CreateMenu();
  HMENU submenu = nullptr;
  for (const MenuItemLayout& item : L::MainMenu1) {
    const std::wstring caption = ToUtf16(item.Caption);
    if (item.TopLevel) {
      submenu = CreatePopupMenu();
      AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
    } else if (item.IsSeparator()) {
      AppendMenuW(submenu, MF_SEPARATOR, static_cast<UINT_PTR>(item.Number), nullptr);
    } else {
      AppendMenuW(submenu, MF_STRING, static_cast<UINT_PTR>(item.Number), caption.c_str());
    }
  }
  return bar;
}

// At its designed corner; FormCreate gives it its size.
Bounds InitialPlace() { return PlaceOf({L::Left, L::Top, 0, 0}); }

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

TForm1::TForm1()
    : Window({L"TForm1", WS_OVERLAPPEDWINDOW}, ToUtf16(L::Caption).c_str(), InitialPlace(), nullptr,
             MakeMainMenu()),
      MainMenu1(GetMenu(Handle)),
      N1(GetSubMenu(MainMenu1, 0)),
      N5(GetSubMenu(MainMenu1, 1)) {
  canvas_.SetPixelsPerInch(FormsDpi());
}

template <typename Paint>
void TForm1::PaintNow(Paint paint) {
  HDC dc = GetDC(Handle);
  canvas_.Use(dc);
  paint();
  canvas_.Use(nullptr);
  ReleaseDC(Handle, dc);
}

void TForm1::FormCreate() {
  const Rect board = SetUpFromFields(game_, random_, Form3->SpinEdit1.Value(),
                                     Form3->SpinEdit2.Value(), Form3->SpinEdit3.Value());
  SetClientSize(Handle, board.X2, board.Y2);
}

void TForm1::FormPaint() { PaintBoard(canvas_, game_); }

void TForm1::FormMouseDown(MouseButton Button, WPARAM, int X, int Y) {
  PaintNow([&] { PressBoardAndPaint(canvas_, game_, Button, X, Y); });
}

void TForm1::N2Click() {
  PaintNow([this] { NewGameAndPaint(canvas_, game_, random_); });
}

void TForm1::N4Click() { PostQuitMessage(0); }

void TForm1::N6Click() { AboutBox->ShowModal(); }

void TForm1::N7Click() { ShowSettings(*Form3, *this); }

void TForm1::ShowForm() { ShowWindow(Handle, SW_SHOW); }

void TForm1::HideForm() { ShowWindow(Handle, SW_HIDE); }

LRESULT TForm1::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      canvas_.Use(BeginPaint(Handle, &ps));
      FormPaint();
      canvas_.Use(nullptr);
      EndPaint(Handle, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      FormMouseDown(ButtonOf(message), wParam, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return message == WM_XBUTTONDOWN ? TRUE : 0;
    case WM_COMMAND:
      ClickMenuItem(*this, LOWORD(wParam));
      return 0;
    case WM_SHOWWINDOW:
      // Shown, with the board's size, from where it was (first at its designed corner): on the
      // screen's available area.
      if (wParam) KeepOnScreen(Handle);
      return 0;
    case WM_CLOSE:
      // Closing the game window ends the program: hidden, it would leave the program running with
      // no window to reach it by.
      PostQuitMessage(0);
      return 0;
    default:
      return Window::WndProc(message, wParam, lParam);
  }
}

}  // namespace zorvik
