/*
 * Builds the program's modal About dialog and runs it. ShowModal makes or reuses the window,
 * disables the owner and pumps messages until a result is set or the program is told to quit.
 * Commands and closing reach TAboutWindow's WndProc, which passes them to the box's behaviour;
 * EndModal stores the result that stops the loop. The window is hidden afterwards, not destroyed,
 * so the next showing finds it ready.
 */
#include "win32/Unit2.h"

#include "win32/Art.h"
#include "win32/MessageLoop.h"
#include "win32/Oleacc.h"
#include "win32/Scaling.h"
#include "win32/Utf16.h"

namespace zorvik {

TAboutBox* AboutBox = nullptr;

namespace {

namespace L = AboutBoxLayout;

// Used both to measure the frame and to create the window: were the two to differ, the client area
// would miss its designed size.
constexpr DWORD AboutStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD AboutExStyle = WS_EX_DLGMODALFRAME;

// The outer size that gives the designed client size.
Extent OuterSizeMade() {
  const Bounds client = ScaledPlace(L::Client);
  RECT r{0, 0, client.Width, client.Height};
  // Grows the rectangle outwards, so its left and top go negative: with a frame of 3 and a caption
  // of 19, a 300 by 200 client becomes {-3, -22, 303, 203}, an outer size of 306 by 225.
  AdjustWindowRectEx(&r, AboutStyle, FALSE, AboutExStyle);
  return {r.right - r.left, r.bottom - r.top};
}

// A fixed dialog frame's system menu: Move and Close only.
void KeepMoveAndClose(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  for (const UINT item : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
    DeleteMenu(menu, item, MF_BYCOMMAND);
}

}  // namespace

// Only the labels' addresses are kept, so the labels must outlive the panel.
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
    case WM_GETOBJECT:
      // A screen reader asks for the panel: its texts, drawn with no windows of their own, are its
      // objects as static texts, in their reading order.
      if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
        if (const LRESULT client = AnswerLabelledClient(Handle, wParam, labels_)) return client;
      return Window::WndProc(message, wParam, lParam);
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
      Licence(L::Licence),
      Panel1(Handle, L::Panel1, {&ProductName, &Version, &Author, &Licence}),
      ProgramIcon(Panel1.Handle, L::ProgramIcon),
      OKButton(MakeControl(Handle, L"BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, L::OKButton, IDOK)),
      box_(box) {
  KeepMoveAndClose(Handle);
}

TAboutBox::TAboutBox(zorvik::Window& owner) : owner_(owner) {}

TAboutWindow& TAboutBox::Window() {
  // The object can outlive its system window, so both are checked. Remaking it destroys the old
  // object, and references from earlier calls dangle.
  if (window_ && window_->Handle != nullptr) return *window_;
  const Extent outer = OuterSizeMade();
  window_ =
      std::make_unique<TAboutWindow>(owner_.Handle, Bounds{0, 0, outer.Width, outer.Height}, *this);
  return *window_;
}

std::optional<ModalResult> TAboutBox::ShowModal() {
  // Comes first, because the behaviour's questions about size and corner dereference window_
  // unchecked.
  const TAboutWindow& window = Window();
  // A result left from the last showing would end the loop before its first message.
  result_.reset();
  behaviour_.FormShow();
  EnableWindow(owner_.Handle, FALSE);
  ShowWindow(window.Handle, SW_SHOW);
  SetFocus(window.OKButton);
  MSG msg{};
  while (!result_) {
    if (const std::optional<int> exitCode = TakeMessage(msg)) {
      PostQuitMessage(*exitCode);  // for the program's own loop to end
      break;
    }
    ProcessMessage(msg);
  }
  // The owner is enabled first, so that it becomes the active window again.
  EnableWindow(owner_.Handle, TRUE);
  // The window may have been destroyed during the loop; its object is still there, with a null
  // handle, and with nothing to hide the owner is activated directly.
  if (window.Handle != nullptr) {
    behaviour_.FormHide();
    ShowWindow(window.Handle, SW_HIDE);
  } else {
    SetActiveWindow(owner_.Handle);
  }
  return result_;
}

Extent TAboutBox::OuterSize() const {
  const Bounds outer = OuterBounds(window_->Handle);
  return {outer.Width, outer.Height};
}

Point TAboutBox::OuterCorner() const {
  const Bounds outer = OuterBounds(window_->Handle);
  return {outer.Left, outer.Top};
}

void TAboutBox::PlaceOuterCorner(Point corner) {
  SetWindowPos(window_->Handle, nullptr, corner.X, corner.Y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Bounds TAboutBox::Screen() const {
  // The primary monitor only, whose corner is the origin of screen coordinates.
  return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Bounds TAboutBox::AvailableArea() const { return WorkArea(); }

LRESULT TAboutWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // The dialog keys give OK as IDOK, and Esc as IDCANCEL.
      if (LOWORD(wParam) == IDOK) box_.Behaviour().OKButtonClick();
      if (LOWORD(wParam) == IDCANCEL) box_.Behaviour().FormKeyDown(KeyCode::Escape);
      return 0;
    case DM_GETDEFID:
      // This window is not of the system's dialog class, so it has to name its default button
      // itself for Enter to press it.
      return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_CLOSE:
      // Not passed on to the system, whose default handling would destroy the window.
      box_.Behaviour().FormClose();
      return 0;
    case WM_DESTROY:
      // Windows destroys an owned window along with its owner, so this can arrive without any OK,
      // Esc or close before it.
      box_.Behaviour().FormDestroyed();
      return 0;
    case WM_GETOBJECT:
      // A screen reader asks for the window: a dialog, described by its texts, which its panel
      // gives one by one.
      if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
        if (const LRESULT client = AnswerDialogClient(Handle, wParam, AboutBoxText()))
          return client;
      return Window::WndProc(message, wParam, lParam);
    default:
      return Window::WndProc(message, wParam, lParam);
  }
}

}  // namespace zorvik
