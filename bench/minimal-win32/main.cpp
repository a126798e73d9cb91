// The yardstick the Windows start-up is measured against, written as a plain Win32 program would
// be: a window "minimal" of the settings window's outer size with a menu bar, three EDIT controls
// and a button where that window has its fields and its OK button, on a light grey client area;
// behind the button a window "minimal board" with a menu bar and a 10 by 10 grid of 40-pixel
// cells. A left press or Space opens a cell (white), a right press or the context-menu key flags
// it (red) or takes the flag off, the arrow keys move a focus rectangle; each repaints the cells it
// changed.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <array>

namespace {

constexpr int Cells = 10;
constexpr int Cell = 40;
constexpr int OkId = 1;
constexpr int QuitId = 2;

enum class Look { Covered, Opened, Flagged };

struct Board {
  HWND window = nullptr;
  std::array<std::array<Look, Cells>, Cells> looks{};
  POINT cursor{0, 0};  // (column, row)
  bool cursorShown = false;
};
Board board;
HWND settings = nullptr;

RECT CellRect(POINT cell) {
  return {cell.x * Cell, cell.y * Cell, cell.x * Cell + Cell + 1, cell.y * Cell + Cell + 1};
}

void RepaintCell(POINT cell) {
  const RECT r = CellRect(cell);
  InvalidateRect(board.window, &r, FALSE);
}

void MoveCursor(int column, int row) {
  RepaintCell(board.cursor);
  board.cursor = {std::clamp(column, 0, Cells - 1), std::clamp(row, 0, Cells - 1)};
  board.cursorShown = true;
  RepaintCell(board.cursor);
}

void Press(Look look) {
  Look& shown = board.looks[board.cursor.y][board.cursor.x];
  shown = shown == Look::Flagged && look == Look::Flagged ? Look::Covered : look;
  RepaintCell(board.cursor);
}

void PaintBoard(HDC dc) {
  static const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  for (int row = 0; row < Cells; ++row)
    for (int col = 0; col < Cells; ++col) {
      RECT r = CellRect({col, row});
      FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      InflateRect(&r, -1, -1);
      const Look look = board.looks[row][col];
      const HBRUSH face = look == Look::Opened ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))
                          : look == Look::Flagged
                              ? red
                              : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
      FillRect(dc, &r, face);
    }
  if (board.cursorShown) {
    RECT focus = CellRect(board.cursor);
    InflateRect(&focus, -2, -2);
    DrawFocusRect(dc, &focus);
  }
}

LRESULT CALLBACK BoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      PaintBoard(BeginPaint(window, &ps));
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
          MoveCursor(board.cursor.x - 1, board.cursor.y);
          break;
        case VK_RIGHT:
          MoveCursor(board.cursor.x + 1, board.cursor.y);
          break;
        case VK_UP:
          MoveCursor(board.cursor.x, board.cursor.y - 1);
          break;
        case VK_DOWN:
          MoveCursor(board.cursor.x, board.cursor.y + 1);
          break;
        case VK_SPACE:
          Press(Look::Opened);
          break;
        case VK_APPS:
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
void MakeControl(const wchar_t* kind, const wchar_t* text, DWORD style, Place place, int id) {
  HWND control = CreateWindowW(kind, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, place.left,
                               place.top, place.width, place.height, settings,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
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

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  Register(L"Minimal", SettingsProc, LTGRAY_BRUSH);
  Register(L"MinimalBoard", BoardProc, NULL_BRUSH);
  settings = CreateWindowW(L"Minimal", L"minimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                           CW_USEDEFAULT, 470, 404, nullptr, MakeMenu(), instance, nullptr);
  for (const Place place : {Place{40, 152, 121, 22}, Place{280, 152, 121, 22}})
    MakeControl(L"EDIT", L"10", WS_BORDER | ES_NUMBER, place, 0);
  MakeControl(L"BUTTON", L"OK", BS_DEFPUSHBUTTON, {168, 336, 75, 25}, OkId);
  MakeControl(L"EDIT", L"10", WS_BORDER | ES_NUMBER, {144, 272, 121, 22}, 0);
  ShowWindow(settings, show);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(settings, &msg)) continue;  // Tab between the controls
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
