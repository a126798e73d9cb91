// The yardstick the Windows start-up is measured against, written as a plain Win32 program would
// be: a window "minimal" of the settings window's outer size with a menu bar, three numeric fields
// (EDIT controls, each with its step buttons in a window within it, at the right) and a button
// where that window has its fields and its OK button, on a light grey client area, the first field
// focused; behind the button a window "minimal board" with a menu bar and a 10 by 10 grid of
// 40-pixel cells. A left press or Space opens a cell (white), a right press or the context-menu
// key flags it (red) or takes the flag off, the arrow keys move the cursor; each repaints the
// cells it changed. The cursor shows as a focus rectangle once a key of the board has been used,
// as in the game.
//
//   zorvik_minimal_win32 [LEFT UP RIGHT DOWN]
//
// The first open opens, with the cell pressed, as many cells to its left, above it, to its right
// and below it, and repaints them: the rectangle that the game drew for its first open, so that
// the two draw the same.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cwchar>

namespace {

constexpr int Cells = 10;
constexpr int Cell = 40;
constexpr int OkId = 1;
constexpr int QuitId = 2;

enum class Look { Covered, Opened, Flagged };

// The cells round the pressed one that the first open opens with it.
struct Reach {
  int left = 0, up = 0, right = 0, down = 0;
};

struct Board {
  HWND window = nullptr;
  std::array<std::array<Look, Cells>, Cells> looks{};
  POINT cursor{0, 0};  // (column, row)
  bool cueShown = false;
  Reach firstOpen;
  bool opened = false;
};
Board board;
HWND settings = nullptr;

// The cells from `first` to `last` (columns and rows from the top-left cell, counted from 0) to
// the pixels they cover, neighbours sharing their border line.
RECT Pixels(POINT first, POINT last) {
  return {first.x * Cell, first.y * Cell, last.x * Cell + Cell + 1, last.y * Cell + Cell + 1};
}

void Repaint(POINT first, POINT last) {
  const RECT r = Pixels(first, last);
  InvalidateRect(board.window, &r, FALSE);
}

void ShowCue() {
  if (board.cueShown) return;
  board.cueShown = true;
  Repaint(board.cursor, board.cursor);
}

void MoveCursor(int column, int row) {
  if (board.cueShown) Repaint(board.cursor, board.cursor);
  board.cursor = {std::clamp(column, 0, Cells - 1), std::clamp(row, 0, Cells - 1)};
  if (board.cueShown) Repaint(board.cursor, board.cursor);
}

void MoveCursorByKey(int column, int row) {
  MoveCursor(column, row);
  ShowCue();
}

void Press(Look look) {
  POINT first = board.cursor, last = board.cursor;
  if (look == Look::Opened && !board.opened) {
    board.opened = true;
    const Reach& reach = board.firstOpen;
    first = {std::max(0L, first.x - reach.left), std::max(0L, first.y - reach.up)};
    last = {std::min(Cells - 1L, last.x + reach.right), std::min(Cells - 1L, last.y + reach.down)};
  }
  for (LONG row = first.y; row <= last.y; ++row)
    for (LONG col = first.x; col <= last.x; ++col) {
      Look& shown = board.looks[row][col];
      shown = shown == Look::Flagged && look == Look::Flagged ? Look::Covered : look;
    }
  Repaint(first, last);
}

void PaintBoard(HDC dc, const RECT& dirty) {
  static const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  for (LONG row = 0; row < Cells; ++row)
    for (LONG col = 0; col < Cells; ++col) {
      RECT r = Pixels({col, row}, {col, row}), shared;
      if (!IntersectRect(&shared, &r, &dirty)) continue;
      FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      InflateRect(&r, -1, -1);
      const Look look = board.looks[row][col];
      const HBRUSH face = look == Look::Opened ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))
                          : look == Look::Flagged
                              ? red
                              : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
      FillRect(dc, &r, face);
    }
  if (board.cueShown) {
    RECT focus = Pixels(board.cursor, board.cursor);
    InflateRect(&focus, -2, -2);
    DrawFocusRect(dc, &focus);
  }
}

LRESULT CALLBACK BoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      PaintBoard(BeginPaint(window, &ps), ps.rcPaint);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      MoveCursor(GET_X_LPARAM(lParam) / Cell, GET_Y_LPARAM(lParam) / Cell);
      Press(message == WM_RBUTTONDOWN ? Look::Flagged : Look::Opened);
      return 0;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_LEFT:
          MoveCursorByKey(board.cursor.x - 1, board.cursor.y);
          break;
        case VK_RIGHT:
          MoveCursorByKey(board.cursor.x + 1, board.cursor.y);
          break;
        case VK_UP:
          MoveCursorByKey(board.cursor.x, board.cursor.y - 1);
          break;
        case VK_DOWN:
          MoveCursorByKey(board.cursor.x, board.cursor.y + 1);
          break;
        case VK_SPACE:
          ShowCue();
          Press(Look::Opened);
          break;
        case VK_APPS:
          ShowCue();
          Press(Look::Flagged);
          break;
        default:
          break;
      }
      return 0;
    case WM_COMMAND:
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

HMENU MakeMenu() {
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, QuitId, L"Quit");
  HMENU bar = CreateMenu();
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"File");
  return bar;
}

void ShowBoard() {
  if (board.window == nullptr) {
    RECT outer{0, 0, Cells * Cell + 1, Cells * Cell + 1};
    AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, TRUE);
    board.window =
        CreateWindowW(L"MinimalBoard", L"minimal board", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                      CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                      MakeMenu(), GetModuleHandleW(nullptr), nullptr);
  }
  ShowWindow(board.window, SW_SHOW);
  ShowWindow(settings, SW_HIDE);
}

LRESULT CALLBACK SettingsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == OkId) {
        ShowBoard();
        return 0;
      }
      if (LOWORD(wParam) == QuitId) PostQuitMessage(0);
      return 0;
    case WM_ACTIVATE:
      // As a dialog does: the keyboard's focus on the first control, the first field.
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(GetNextDlgTabItem(window, nullptr, FALSE));
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// A place in the settings window's client area.
struct Place {
  int left, top, width, height;
};

// A control of the class at its place in the settings window, in the GUI font.
HWND MakeControl(const wchar_t* kind, const wchar_t* text, DWORD style, Place place, int id) {
  HWND control = CreateWindowW(kind, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, place.left,
                               place.top, place.width, place.height, settings,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  return control;
}

// A field's step buttons, one window at the right of its edit control: the upper half steps the
// number up, the lower half down, from 1 to 20.
LRESULT CALLBACK StepsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  RECT up, down;
  GetClientRect(window, &up);
  down = up;
  up.bottom = down.top = up.bottom / 2;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP);
      DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_LBUTTONDOWN: {
      HWND field = GetParent(window);
      wchar_t text[8];
      GetWindowTextW(field, text, 8);
      const int step = GET_Y_LPARAM(lParam) < up.bottom ? 1 : -1;
      const int value = std::clamp(static_cast<int>(wcstol(text, nullptr, 10)) + step, 1, 20);
      swprintf(text, 8, L"%d", value);
      SetWindowTextW(field, text);
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// A numeric field: an edit control, and its step buttons within it, at the right.
void MakeField(Place place) {
  constexpr int Width = 15;
  HWND field = MakeControl(L"EDIT", L"10", WS_BORDER | ES_NUMBER | WS_CLIPCHILDREN, place, 0);
  SendMessageW(field, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, Width));
  RECT inside;
  GetClientRect(field, &inside);
  CreateWindowW(L"MinimalSteps", L"", WS_CHILD | WS_VISIBLE, inside.right - Width, 0, Width,
                inside.bottom, field, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void Register(const wchar_t* name, WNDPROC procedure, int background) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(background));
  wc.lpszClassName = name;
  RegisterClassW(&wc);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int show) {
  Reach& reach = board.firstOpen;
  if (swscanf(arguments, L"%d %d %d %d", &reach.left, &reach.up, &reach.right, &reach.down) != 4)
    reach = {};
  Register(L"Minimal", SettingsProc, LTGRAY_BRUSH);
  Register(L"MinimalBoard", BoardProc, NULL_BRUSH);
  Register(L"MinimalSteps", StepsProc, NULL_BRUSH);
  settings = CreateWindowW(L"Minimal", L"minimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                           CW_USEDEFAULT, 470, 404, nullptr, MakeMenu(), instance, nullptr);
  for (const Place place : {Place{40, 152, 121, 22}, Place{280, 152, 121, 22}}) MakeField(place);
  MakeControl(L"BUTTON", L"OK", BS_DEFPUSHBUTTON, {168, 336, 75, 25}, OkId);
  MakeField({144, 272, 121, 22});
  ShowWindow(settings, show);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(settings, &msg)) continue;  // Tab between the controls
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
