#include "Unit1.h"

#include <windowsx.h>

#include "Looks.h"
#include "Painter.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Utf16.h"

namespace zorvik {

TForm1* Form1 = nullptr;

namespace {

namespace L = Form1Layout;

// The menu bar "Файл" ("Новая игра", "Настройка", a separator, "Выход") and "Справка" ("О
// программе"), with no shortcut keys and no access letters.
HMENU MakeMainMenu() {
  HMENU bar = CreateMenu();
  HMENU N1 = CreatePopupMenu();
  AppendMenuW(N1, MF_STRING, TForm1::N2, ToUtf16(L::N2).c_str());
  AppendMenuW(N1, MF_STRING, TForm1::N7, ToUtf16(L::N7).c_str());
  AppendMenuW(N1, MF_SEPARATOR, TForm1::N3, nullptr);
  AppendMenuW(N1, MF_STRING, TForm1::N4, ToUtf16(L::N4).c_str());
  HMENU N5 = CreatePopupMenu();
  AppendMenuW(N5, MF_STRING, TForm1::N6, ToUtf16(L::N6).c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(N1), ToUtf16(L::N1).c_str());
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(N5), ToUtf16(L::N5).c_str());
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
  canvas_.SetPixelsPerInch(WindowsDpi());
}

template <typename Paint>
void TForm1::PaintOn(HDC dc, Paint paint) {
  canvas_.Use(dc);
  paint();
  canvas_.Use(nullptr);
}

template <typename Paint>
void TForm1::PaintNow(Paint paint) {
  HDC dc = GetDC(Handle);
  PaintOn(dc, paint);
  ReleaseDC(Handle, dc);
}

void TForm1::FormCreate() {
  SetUpBoard(game_, Form3->SpinEdit2.Value(), Form3->SpinEdit1.Value(), Form3->SpinEdit3.Value(),
             random_);
  SetClientSize(Handle, BoardPixels(game_.ColCount), BoardPixels(game_.RowCount));
}

void TForm1::FormPaint() { DrawBoard(canvas_, game_, game_.GameState); }

void TForm1::FormMouseDown(MouseButton Button, WPARAM, int X, int Y) {
  const Move move = PressBoard(game_, Button, X, Y);
  if (MoveRect(game_, move).IsEmpty()) return;
  PaintNow([&] { PaintMove(canvas_, game_, move); });
}

void TForm1::N2Click() {
  NewGame(game_, random_);
  PaintNow([this] { FormPaint(); });
}

void TForm1::N4Click() { PostQuitMessage(0); }

void TForm1::N6Click() { AboutBox->ShowModal(); }

void TForm1::N7Click() {
  ShowWindow(Form3->Handle, SW_SHOW);
  ShowWindow(Handle, SW_HIDE);
}

LRESULT TForm1::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle, &ps);
      PaintOn(dc, [this] { FormPaint(); });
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
      switch (LOWORD(wParam)) {
        case N2:
          N2Click();
          break;
        case N4:
          N4Click();
          break;
        case N6:
          N6Click();
          break;
        case N7:
          N7Click();
          break;
        default:
          break;
      }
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
