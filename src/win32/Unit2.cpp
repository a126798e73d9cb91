#include "win32/Unit2.h"

#include "win32/Art.h"
#include "win32/Forms.h"
#include "win32/Scaling.h"
#include "win32/Utf16.h"

namespace zorvik {

TAboutBox* AboutBox = nullptr;

namespace {

namespace L = AboutBoxLayout;

constexpr DWORD AboutStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD AboutExStyle = WS_EX_DLGMODALFRAME;

// The outer size that gives the designed client size, centred on the primary screen and on its
// available area: where the window opens the first time.
Bounds CentredPlace() {
  const Bounds client = ScaledPlace(L::Client);
  RECT r{0, 0, client.Width, client.Height};
  AdjustWindowRectEx(&r, AboutStyle, FALSE, AboutExStyle);
  const Bounds screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return PlaceInside(CentreIn(r.right - r.left, r.bottom - r.top, screen), WorkArea());
}

// A fixed dialog frame's system menu: Move and Close only.
void KeepMoveAndClose(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  for (const UINT item : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
    DeleteMenu(menu, item, MF_BYCOMMAND);
}

}  // namespace

TPanel::TPanel(HWND parent, const ControlLayout& layout,
               std::initializer_list<const TLabel*> labels)
    : Window({L"TPanel", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN}, L"", ScaledPlace(layout.Place),
             parent),
      labels_(labels) {}

LRESULT TPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle, &ps);
      RECT r{};
      GetClientRect(Handle, &r);
      DrawEdge(dc, &r, BDR_SUNKENOUTER | BDR_RAISEDINNER, BF_RECT);
      for (const TLabel* label : labels_) label->Paint(dc);
      EndPaint(Handle, &ps);
      return 0;
    }
    default:
      return Window::WndProc(message, wParam, lParam);
  }
}

TImage::TImage(HWND parent, const ControlLayout& layout)
    : Window({L"TImage", WS_CHILD | WS_VISIBLE}, L"", ScaledPlace(layout.Place), parent) {}

LRESULT TImage::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return Window::WndProc(message, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Handle, &ps);
  RECT r{};
  GetClientRect(Handle, &r);
  DrawIconEx(dc, 0, 0, zorvik::ProgramIcon(), r.right, r.bottom, 0, nullptr, DI_NORMAL);
  EndPaint(Handle, &ps);
  return 0;
}

TAboutWindow::TAboutWindow(HWND owner, const Bounds& place, TAboutBox& box)
    : Window({.ClassName = L"TAboutBox",
              .Style = AboutStyle,
              .ExStyle = AboutExStyle,
              .FixedSize = true},
             ToUtf16(L::Caption).c_str(), place, owner),
      ProductName(L::ProductName),
      Version(L::Version),
      Author(L::Author),
      Town(L::Town),
      Panel1(Handle, L::Panel1, {&ProductName, &Version, &Author, &Town}),
      ProgramIcon(Panel1.Handle, L::ProgramIcon),
      OKButton(MakeControl(Handle, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, L::OKButton, IDOK)),
      box_(box) {
  KeepMoveAndClose(Handle);
}

TAboutBox::TAboutBox(zorvik::Window& owner) : owner_(owner) {}

TAboutWindow& TAboutBox::Window() {
  if (window_ && window_->Handle != nullptr) return *window_;
  Bounds place = CentredPlace();
  if (window_) place = {lastCorner_.x, lastCorner_.y, place.Width, place.Height};
  window_ = std::make_unique<TAboutWindow>(owner_.Handle, place, *this);
  return *window_;
}

int TAboutBox::ShowModal() {
  const TAboutWindow& window = Window();
  modalResult_ = 0;
  EnableWindow(owner_.Handle, FALSE);
  ShowWindow(window.Handle, SW_SHOW);
  SetFocus(window.OKButton);
  MSG msg{};
  while (modalResult_ == 0) {
    if (const std::optional<int> exitCode = TakeMessage(msg)) {
      PostQuitMessage(*exitCode);  // for the program's own loop to end
      break;
    }
    ProcessMessage(msg);
  }
  // The owner is enabled first, so that it becomes the active window again.
  EnableWindow(owner_.Handle, TRUE);
  if (window.Handle != nullptr)
    ShowWindow(window.Handle, SW_HIDE);
  else
    SetActiveWindow(owner_.Handle);
  return modalResult_;
}

LRESULT TAboutWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Esc comes as IDCANCEL and is ignored.
      if (LOWORD(wParam) == IDOK) box_.modalResult_ = IDOK;
      return 0;
    case DM_GETDEFID:
      return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CLOSE:
      box_.modalResult_ = IDCANCEL;
      return 0;
    case WM_DESTROY: {
      // Destroyed by something other than its close, it is closed all the same: its modal loop
      // ends, rather than wait for a window that is gone with the game window disabled.
      box_.modalResult_ = IDCANCEL;
      RECT r{};
      GetWindowRect(Handle, &r);
      box_.lastCorner_ = {r.left, r.top};
      return 0;
    }
    default:
      return Window::WndProc(message, wParam, lParam);
  }
}

}  // namespace zorvik
