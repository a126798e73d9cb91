#include "win32/Unit2.h"

#include <memory>

#include "win32/Forms.h"
#include "win32/Looks.h"
#include "win32/Utf16.h"

namespace zorvik {

TAboutBox* AboutBox = nullptr;

namespace {

namespace L = AboutBoxLayout;

constexpr DWORD AboutStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD AboutExStyle = WS_EX_DLGMODALFRAME;

// The outer size that gives the designed client size, at the screen's position 0, 0.
Bounds OuterPlace() {
  const Bounds client = PlaceOf({0, 0, L::ClientWidth, L::ClientHeight});
  RECT r{0, 0, client.Width, client.Height};
  AdjustWindowRectEx(&r, AboutStyle, FALSE, AboutExStyle);
  return {0, 0, r.right - r.left, r.bottom - r.top};
}

// A fixed dialog frame's system menu: Move and Close only.
void KeepMoveAndClose(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  for (const UINT item : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
    DeleteMenu(menu, item, MF_BYCOMMAND);
}

}  // namespace

TPanel::TPanel(HWND parent, const ControlLayout& layout)
    : Window({L"TPanel", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN}, L"", PlaceOf(layout.Place),
             parent) {}

LRESULT TPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle, &ps);
      RECT r{};
      GetClientRect(Handle, &r);
      DrawEdge(dc, &r, BDR_SUNKENOUTER | BDR_RAISEDINNER, BF_RECT);
      EndPaint(Handle, &ps);
      return 0;
    }
    case WM_CTLCOLORSTATIC:
      return LabelColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    default:
      return Window::WndProc(message, wParam, lParam);
  }
}

TImage::TImage(HWND parent, const ControlLayout& layout)
    : Window({L"TImage", WS_CHILD | WS_VISIBLE}, L"", PlaceOf(layout.Place), parent) {}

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

TAboutBox::TAboutBox(HWND owner)
    : Window({L"TAboutBox", AboutStyle, AboutExStyle}, ToUtf16(L::Caption).c_str(), OuterPlace(),
             owner),
      Panel1(Handle, L::Panel1),
      ProgramIcon(Panel1.Handle, L::ProgramIcon),
      ProductName(MakeLabel(Panel1.Handle, L::ProductName)),
      Version(MakeLabel(Panel1.Handle, L::Version)),
      Author(MakeLabel(Panel1.Handle, L::Author)),
      Town(MakeLabel(Panel1.Handle, L::Town)),
      OKButton(MakeControl(Handle, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, L::OKButton, IDOK)),
      owner_(owner) {
  KeepMoveAndClose(Handle);
}

void TAboutBox::CentreOnScreen() {
  const Bounds outer = OuterBounds(Handle);
  const Bounds centred =
      CentreIn(outer.Width, outer.Height,
               {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  SetWindowPos(Handle, nullptr, centred.Left, centred.Top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TAboutBox::ShowModal() {
  // Centred the first time; afterwards it opens where it was left.
  if (!placed_) CentreOnScreen();
  placed_ = true;
  modalResult_ = 0;
  HWND owner = GetWindow(Handle, GW_OWNER);
  EnableWindow(owner, FALSE);
  ShowWindow(Handle, SW_SHOW);
  SetFocus(OKButton);
  MSG msg;
  while (modalResult_ == 0) {
    if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the program's own loop to end
      break;
    }
    ProcessMessage(msg);
  }
  // The owner is enabled first, so that it becomes the active window again.
  EnableWindow(owner, TRUE);
  if (Handle != nullptr)
    ShowWindow(Handle, SW_HIDE);
  else
    SetActiveWindow(owner);
  return modalResult_;
}

void TAboutBox::RemakeIfDestroyed(TAboutBox*& box) {
  if (box->Handle != nullptr) return;
  const std::unique_ptr<TAboutBox> destroyed(box);
  box = new TAboutBox(destroyed->owner_);
  // Where the destroyed window was left; on the screen, as any showing puts it.
  if (destroyed->placed_) {
    box->placed_ = true;
    SetWindowPos(box->Handle, nullptr, destroyed->lastCorner_.x, destroyed->lastCorner_.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

LRESULT TAboutBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // Esc comes as IDCANCEL and is ignored.
      if (LOWORD(wParam) == IDOK) modalResult_ = IDOK;
      return 0;
    case DM_GETDEFID:
      return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CLOSE:
      modalResult_ = IDCANCEL;
      return 0;
    case WM_DESTROY: {
      // Destroyed by something other than its close, it is closed all the same: its modal loop
      // ends, rather than wait for a window that is gone with the game window disabled.
      modalResult_ = IDCANCEL;
      RECT r{};
      GetWindowRect(Handle, &r);
      lastCorner_ = {r.left, r.top};
      return 0;
    }
    default:
      return Window::WndProc(message, wParam, lParam);
  }
}

}  // namespace zorvik
