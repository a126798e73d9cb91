#include "SpinEdit.h"

#include <windowsx.h>

#include "Beep.h"
#include "FieldValue.h"
#include "Looks.h"
#include "Utf16.h"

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

}  // namespace

TSpinButton::TSpinButton(TSpinEdit& field, int32_t delta)
    : Window({L"TSpinButton", WS_CHILD | WS_VISIBLE}, L"", {0, 0, 0, 0}, field.Handle),
      field_(field),
      delta_(delta) {}

LRESULT TSpinButton::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      Press();
      return 0;
    case WM_MOUSEMOVE:
      if (held_) {
        RECT r{};
        GetClientRect(Handle, &r);
        const bool on = PtInRect(&r, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != 0;
        if (on != down_) {
          down_ = on;
          InvalidateRect(Handle, nullptr, FALSE);
        }
      }
      return 0;
    case WM_LBUTTONUP:
      Release();
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != Handle) Release();
      return 0;
    case WM_TIMER:
      if (wParam != RepeatTimer) break;
      if (down_) field_.StepBy(delta_);
      SetTimer(Handle, RepeatTimer, FieldRepeatIntervalMs, nullptr);
      return 0;
    case WM_PAINT:
      Paint();
      return 0;
    default:
      break;
  }
  return Window::WndProc(message, wParam, lParam);
}

void TSpinButton::Press() {
  SetFocus(field_.Handle);
  SetCapture(Handle);
  held_ = down_ = true;
  InvalidateRect(Handle, nullptr, FALSE);
  field_.StepBy(delta_);
  SetTimer(Handle, RepeatTimer, FieldRepeatDelayMs, nullptr);
}

void TSpinButton::Release() {
  if (!held_) return;
  held_ = down_ = false;
  KillTimer(Handle, RepeatTimer);
  if (GetCapture() == Handle) ReleaseCapture();
  InvalidateRect(Handle, nullptr, FALSE);
}

void TSpinButton::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Handle, &ps);
  RECT r{};
  GetClientRect(Handle, &r);
  const UINT arrow = delta_ > 0 ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
  DrawFrameControl(dc, &r, DFC_SCROLL, arrow | (down_ ? DFCS_PUSHED : 0));
  EndPaint(Handle, &ps);
}

TSpinEdit::TSpinEdit(HWND parent, const FieldLayout& layout, int32_t value)
    : Handle(MakeControl(parent, L"EDIT", WS_TABSTOP | WS_CLIPCHILDREN | ES_AUTOHSCROLL,
                         layout.Control, 0, WS_EX_CLIENTEDGE)),
      UpButton(*this, 1),
      DownButton(*this, -1),
      min_(layout.MinValue),
      max_(layout.MaxValue),
      editProc_(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(Handle, GWLP_WNDPROC))) {
  SetWindowLongPtrW(Handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(Handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Dispatch));
  SetText(std::to_string(value));
  PlaceButtons();
}

TSpinEdit::~TSpinEdit() { DestroyWindow(Handle); }

void TSpinEdit::PlaceButtons() {
  RECT r{};
  GetClientRect(Handle, &r);
  const int width = ScaleToDpi(FieldButtonWidth, WindowsDpi());
  const int half = r.bottom / 2;
  MoveWindow(UpButton.Handle, r.right - width, 0, width, half, TRUE);
  MoveWindow(DownButton.Handle, r.right - width, half, width, r.bottom - half, TRUE);
  SendMessageW(Handle, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, width));
}

int32_t TSpinEdit::Value() const { return ReadFieldValue(Text(), min_, max_); }

void TSpinEdit::StepBy(int32_t delta) {
  SetText(std::to_string(StepFieldValue(Text(), delta, min_, max_)));
}

std::string TSpinEdit::Text() const { return ToUtf8(TextOf(Handle)); }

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
  if (IsTypeable(c, DecimalSeparator())) return true;
  ErrorBeep();
  return false;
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
      if (wParam == VK_UP || wParam == VK_DOWN) {
        StepBy(wParam == VK_UP ? 1 : -1);
        return 0;
      }
      // The edit control would pass Enter on to the window's default button; its character
      // beeps instead.
      if (wParam == VK_RETURN) return 0;
      break;
    case WM_CHAR:
      if (!TakesTyped(static_cast<wchar_t>(wParam))) return 0;
      break;
    case WM_KILLFOCUS: {
      // Only the focus moving to another control of the window clamps, not another window or
      // application taking it.
      const auto next = reinterpret_cast<HWND>(wParam);
      const bool toAnotherControl =
          next != nullptr && GetAncestor(next, GA_ROOT) == GetAncestor(Handle, GA_ROOT);
      if (toAnotherControl)
        if (const std::optional<int32_t> bound = BoundOnLeaving(Text(), min_, max_))
          SetText(std::to_string(*bound));
      break;
    }
    case WM_NCDESTROY:
      SetWindowLongPtrW(Handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc_));
      break;
    default:
      break;
  }
  return CallWindowProcW(editProc_, Handle, message, wParam, lParam);
}

}  // namespace zorvik
