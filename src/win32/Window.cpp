#include "win32/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "win32/Art.h"
#include "win32/Fonts.h"
#include "win32/Scaling.h"
#include "win32/Utf16.h"

namespace zorvik {

namespace {

// Without one of its windows the program cannot go on: the player is told, and it ends with a
// failure's exit code. At once, through ExitProcess: the windows made so far are half set up, and
// nothing of them is to be taken down on the way out.
[[noreturn]] void ExitForWantOfWindow() {
  MessageBoxW(nullptr, L"Не удалось создать окно.", ToUtf16(Form1Layout::Caption).c_str(),
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
  ExitProcess(EXIT_FAILURE);
}

// The program's icon goes to the classes of top-level windows alone: a child window shows none, and
// the system makes a small copy of a class's icon as the class is registered.
void RegisterOnce(const wchar_t* className, DWORD style, WNDPROC proc) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  if (GetClassInfoExW(GetModuleHandleW(nullptr), className, &wc)) return;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  if ((style & WS_CHILD) == 0) wc.hIcon = ProgramIcon();
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = className;
  if (RegisterClassExW(&wc) == 0) ExitForWantOfWindow();
}

bool IsTopLevel(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) == 0; }

// Sets a window's size again once the message that asked for another has been handled. Wine,
// which resizes a window as another X client resizes its X window, leaves the X window at the
// size asked for when the window holds its own.
constexpr UINT SetHeldSize = WM_APP;

// The work area of the monitor that holds the most of the window.
Bounds WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& area = monitor.rcWork;
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

}  // namespace

Window::Window(const Kind& kind, const wchar_t* caption, const Bounds& place, HWND parent,
               HMENU menu) {
  Create(kind, caption, place, parent, menu);
}

void Window::Create(const Kind& kind, const wchar_t* caption, const Bounds& place, HWND parent,
                    HMENU menu) {
  RegisterOnce(kind.ClassName, kind.Style, Dispatch);
  if (kind.FixedSize) fixedSize_ = Extent{place.Width, place.Height};
  if (CreateWindowExW(kind.ExStyle, kind.ClassName, caption, kind.Style, place.Left, place.Top,
                      place.Width, place.Height, parent, menu, GetModuleHandleW(nullptr),
                      this) == nullptr)
    ExitForWantOfWindow();
}

Window::~Window() {
  if (Handle != nullptr) DestroyWindow(Handle);
}

Extent Window::LargestSize() const {
  if (fixedSize_) return *fixedSize_;
  // A maximised window's frame lies beyond the work area's edges, where the system placed it.
  if (IsZoomed(Handle)) return {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  const Bounds area = WorkAreaOf(Handle);
  return {area.Width, area.Height};
}

void Window::HoldTracking(MINMAXINFO& limits) const {
  const Extent largest = LargestSize();
  limits.ptMaxTrackSize = {largest.Width, largest.Height};
  if (fixedSize_) limits.ptMinTrackSize = limits.ptMaxSize = limits.ptMaxTrackSize;
}

void Window::HoldSize(WINDOWPOS& pos) const {
  // A minimised window's size is the system's, its frame out of sight.
  if ((pos.flags & SWP_NOSIZE) != 0 || IsIconic(Handle)) return;
  const Extent largest = LargestSize();
  const Extent held{fixedSize_ ? largest.Width : std::min(pos.cx, largest.Width),
                    fixedSize_ ? largest.Height : std::min(pos.cy, largest.Height)};
  if (held.Width != pos.cx || held.Height != pos.cy) PostMessageW(Handle, SetHeldSize, 0, 0);
  pos.cx = held.Width;
  pos.cy = held.Height;
}

LRESULT Window::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsTopLevel(Handle)) {
    if (message == WM_GETMINMAXINFO) {
      HoldTracking(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    }
    if (message == WM_WINDOWPOSCHANGING) HoldSize(*reinterpret_cast<WINDOWPOS*>(lParam));
    if (message == SetHeldSize) {
      const Bounds outer = OuterBounds(Handle);
      SetWindowPos(Handle, nullptr, 0, 0, outer.Width, outer.Height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    // Each time it is shown, from where it was left: on the screen's available area. A maximised
    // window's frame lies beyond the area's edges, where the system placed it.
    if (message == WM_SHOWWINDOW && wParam && !IsZoomed(Handle)) KeepOnScreen(Handle);
  }
  return DefWindowProcW(Handle, message, wParam, lParam);
}

LRESULT CALLBACK Window::Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->Handle = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->Handle = nullptr;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return self->WndProc(message, wParam, lParam);
}

HWND MakeControl(HWND parent, const wchar_t* className, DWORD style, const ControlLayout& layout,
                 int id, DWORD exStyle) {
  const Bounds place = ScaledPlace(layout.Place);
  HWND control = CreateWindowExW(
      exStyle, className, ToUtf16(layout.Text).c_str(), WS_CHILD | WS_VISIBLE | style, place.Left,
      place.Top, place.Width, place.Height, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (control == nullptr) ExitForWantOfWindow();
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(layout.Font)), FALSE);
  return control;
}

namespace {

// A maximised window stays maximised: the size is the one it is restored to, at its own normal
// place. Shown or hidden, it stays so.
void SetNormalSize(HWND window, int32_t width, int32_t height) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  GetWindowPlacement(window, &placement);
  RECT& normal = placement.rcNormalPosition;
  normal.right = normal.left + width;
  normal.bottom = normal.top + height;
  placement.flags = 0;
  placement.showCmd = IsWindowVisible(window) ? SW_SHOWMAXIMIZED : SW_HIDE;
  const Bounds maximised = OuterBounds(window);
  SetWindowPlacement(window, &placement);
  // Wine moves the maximised frame onto the screen as it sets the placement; it belongs where
  // the system maximised it, its borders beyond the screen's edges.
  SetWindowPos(window, nullptr, maximised.Left, maximised.Top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetOuterSize(HWND window, int32_t width, int32_t height) {
  if (IsZoomed(window)) return SetNormalSize(window, width, height);
  SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void SetClientSize(HWND window, int32_t width, int32_t height) {
  // Twice: a menu bar may wrap onto another line at the new width, which changes the frame. A
  // maximised window's frame is the one it has restored, its menu bar on one line.
  for (int pass = 0; pass < 2; ++pass) {
    const Bounds outer = OuterBounds(window);
    const Bounds client = ClientBounds(window);
    SetOuterSize(window, outer.Width - client.Width + width, outer.Height - client.Height + height);
  }
}

Bounds OuterBounds(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

Bounds ClientBounds(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

Bounds WorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

void KeepOnScreen(HWND window) {
  const Bounds outer = OuterBounds(window);
  const Bounds placed = PlaceInside(outer, WorkArea());
  // Already there, as a window mostly is: no move, which would be a round trip to the system.
  if (placed.Left == outer.Left && placed.Top == outer.Top) return;
  SetWindowPos(window, nullptr, placed.Left, placed.Top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace zorvik
