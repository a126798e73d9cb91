#include "win32/SpinEdit.h"

#include <windowsx.h>

#include <optional>
#include <utility>
#include <vector>

#include "forms/Layouts.h"
#include "win32/Keys.h"
#include "win32/Oleacc.h"
#include "win32/Scaling.h"
#include "win32/Utf16.h"
#include "win32/Window.h"

namespace zorvik {

namespace {

// The locale's decimal separator, as the user set it when the program started.
char32_t DecimalSeparator() {
  static const char32_t separator = [] {
    wchar_t text[4]{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, 4);
    return static_cast<char32_t>(text[0]);
  }();
  return separator;
}

constexpr DWORD FieldStyle = WS_TABSTOP | WS_CLIPCHILDREN | ES_AUTOHSCROLL;
constexpr DWORD FieldExStyle = WS_EX_CLIENTEDGE;

// The buttons' places inside the field's sunken edge, worked out before the field is made, so
// that each button is made in its place.
FieldButtonPlaces ButtonPlaces(const FieldLayout& layout) {
  const Bounds outer = ScaledPlace(layout.Control.Place);
  RECT edge{0, 0, 0, 0};
  AdjustWindowRectEx(&edge, WS_CHILD | FieldStyle, FALSE, FieldExStyle);
  const Bounds inside{0, 0, outer.Width - (edge.right - edge.left),
                      outer.Height - (edge.bottom - edge.top)};
  return PlaceFieldButtons(inside, FormsDpi());
}

}  // namespace

void WindowTimer::Start(int32_t ms, std::function<void()> fire) {
  fire_ = std::move(fire);
  SetTimer(window_, Id, static_cast<UINT>(ms), nullptr);
}

void WindowTimer::Stop() {
  KillTimer(window_, Id);
  fire_ = nullptr;  // a WM_TIMER already queued comes all the same
}

void WindowTimer::Fire() {
  // A window timer fires again and again; the repeat asks for each call.
  KillTimer(window_, Id);
  const std::function<void()> fire = std::exchange(fire_, nullptr);  // which may start anew
  if (fire) fire();
}

namespace {

RECT RectOf(const Bounds& b) { return {b.Left, b.Top, b.Left + b.Width, b.Top + b.Height}; }

// The window round both buttons, which lie one above the other.
Bounds AroundBoth(const FieldButtonPlaces& places) {
  return {places.Up.Left, places.Up.Top, places.Up.Width,
          places.Down.Top + places.Down.Height - places.Up.Top};
}

}  // namespace

TSpinButtons::TSpinButtons(TSpinEdit& field, const FieldButtonPlaces& places)
    : Window({L"TSpinButton", WS_CHILD | WS_VISIBLE}, L"", AroundBoth(places), field.Handle),
      Up(field.Field, 1, timer_),
      Down(field.Field, -1, timer_),
      field_(field),
      places_(places),
      timer_(Handle) {}

Bounds TSpinButtons::ButtonPlace(int32_t delta) const {
  const Bounds& place = delta > 0 ? places_.Up : places_.Down;
  return {place.Left - places_.Up.Left, place.Top - places_.Up.Top, place.Width, place.Height};
}

StepButton* TSpinButtons::ButtonAt(POINT at) {
  for (StepButton* button : {&Up, &Down}) {
    const RECT r = RectOf(ButtonPlace(button->Delta()));
    if (PtInRect(&r, at)) return button;
  }
  return nullptr;
}

LRESULT TSpinButtons::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const bool upPushed = Up.Pushed();
  const bool downPushed = Down.Pushed();
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_LBUTTONDOWN:
      held_ = ButtonAt(at);
      if (held_ == nullptr) break;
      held_->Press();
      SetCapture(Handle);
      break;
    case WM_MOUSEMOVE:
      if (held_ != nullptr && held_->Held()) {
        const RECT r = RectOf(ButtonPlace(held_->Delta()));
        held_->MovePointer(PtInRect(&r, at) != 0);
      }
      break;
    case WM_LBUTTONUP:
      if (held_ != nullptr) held_->Release();
      if (GetCapture() == Handle) ReleaseCapture();
      break;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != Handle && held_ != nullptr) held_->Release();
      break;
    case WM_TIMER:
      if (wParam != WindowTimer::Id) return Window::WndProc(message, wParam, lParam);
      timer_.Fire();
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_GETOBJECT:
      // A screen reader asks for the buttons: two push buttons, drawn with no windows of their
      // own, named by the field.
      if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
        if (const LRESULT named = AnswerDrawnClient(Handle, wParam, ReaderParts())) return named;
      return Window::WndProc(message, wParam, lParam);
    default:
      return Window::WndProc(message, wParam, lParam);
  }
  if (Up.Pushed() != upPushed || Down.Pushed() != downPushed)
    InvalidateRect(Handle, nullptr, FALSE);
  return 0;
}

std::vector<DrawnPart> TSpinButtons::ReaderParts() const {
  std::vector<DrawnPart> parts;
  for (const StepButton* button : {&Up, &Down})
    parts.push_back({ToUtf16(StepButtonName(field_.Name(), button->Delta())),
                     ButtonPlace(button->Delta()), ROLE_SYSTEM_PUSHBUTTON, 0});
  return parts;
}

void TSpinButtons::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Handle, &ps);
  for (const StepButton* button : {&Up, &Down}) {
    RECT r = RectOf(ButtonPlace(button->Delta()));
    const UINT arrow = button->Delta() > 0 ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
    DrawFrameControl(dc, &r, DFC_SCROLL, arrow | (button->Pushed() ? DFCS_PUSHED : 0));
  }
  EndPaint(Handle, &ps);
}

TSpinEdit::TSpinEdit(HWND parent, const FieldLayout& layout, int32_t value)
    : Handle(MakeControl(parent, L"EDIT", FieldStyle, layout.Control, 0, FieldExStyle)),
      Field(layout, *this),
      Buttons(*this, ButtonPlaces(layout)),
      layout_(layout),
      editProc_(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Handle, GWLP_WNDPROC))),
      name_(Form3Layout::FieldName(layout.Control.Name)) {
  SetWindowLongPtrW(Handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(Handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Dispatch));
  SetText(std::to_string(value));
  // The text stops short of the buttons.
  SendMessageW(Handle, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, ButtonPlaces(layout).Up.Width));
}

TSpinEdit::~TSpinEdit() { DestroyWindow(Handle); }

void TSpinEdit::UseRepeatTimer(RepeatTimer& timer) {
  Buttons.Up.UseTimer(timer);
  Buttons.Down.UseTimer(timer);
}

std::string TSpinEdit::Text() const { return ToUtf8(WindowText(Handle)); }

void TSpinEdit::SetText(std::string_view utf8) { SetWindowTextW(Handle, ToUtf16(utf8).c_str()); }

bool TSpinEdit::TakesTyped(wchar_t unit) {
  if (IS_HIGH_SURROGATE(unit)) {
    highSurrogate_ = unit;
    return false;
  }
  char32_t c = unit;
  if (IS_LOW_SURROGATE(unit) && highSurrogate_ != 0)
    c = 0x10000 + ((char32_t{highSurrogate_} - 0xD800) << 10) + (char32_t{unit} - 0xDC00);
  highSurrogate_ = 0;
  return Field.TakeTyped(c, DecimalSeparator());
}

LRESULT CALLBACK TSpinEdit::Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TSpinEdit*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self->WndProc(message, wParam, lParam);
}

LRESULT TSpinEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: {
      // Enter comes to the field, which beeps, rather than to the window's default button.
      const auto* msg = reinterpret_cast<const MSG*>(lParam);
      const LRESULT code = CallWindowProcW(editProc_, Handle, message, wParam, lParam);
      const bool enter = msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
      return enter ? code | DLGC_WANTMESSAGE : code;
    }
    case WM_KEYDOWN:
      if (const std::optional<FieldKey> key = FieldKeyOf(KeyCodeOf(wParam))) {
        // The edit control would pass Enter on to the window's default button: Enter is taken
        // with its character, which follows.
        if (*key != FieldKey::Enter) Field.PressKey(*key);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == L'\r') {
        Field.PressKey(FieldKey::Enter);
        return 0;
      }
      if (!TakesTyped(static_cast<wchar_t>(wParam))) return 0;
      break;
    case WM_KILLFOCUS: {
      // Only the focus moving to another control of the window clamps, not another window or
      // application taking it.
      const auto next = reinterpret_cast<HWND>(wParam);
      const bool toAnotherControl =
          next != nullptr && GetAncestor(next, GA_ROOT) == GetAncestor(Handle, GA_ROOT);
      if (toAnotherControl) Field.LeaveForAnotherControl();
      break;
    }
    case WM_GETOBJECT:
      // A screen reader asks for the field: the system's own object, named by its label.
      if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
        if (const LRESULT named = AnswerNamedClient(Handle, wParam, name_)) return named;
      break;
    case WM_NCDESTROY:
      SetWindowLongPtrW(Handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc_));
      break;
    default:
      break;
  }
  return CallWindowProcW(editProc_, Handle, message, wParam, lParam);
}

}  // namespace zorvik
