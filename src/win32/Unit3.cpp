#include "win32/Unit3.h"

#include <array>
#include <string>
#include <utility>

#include "forms/Unit3.h"
#include "win32/Art.h"
#include "win32/Fonts.h"
#include "win32/Oleacc.h"
#include "win32/Scaling.h"
#include "win32/Unit1.h"
#include "win32/Utf16.h"

namespace zorvik {

TForm3* Form3 = nullptr;

namespace {

namespace L = Form3Layout;

// Between the OK button's glyph and its caption. The glyph is a picture: its pixels, and the gap
// beside it, stay as they are with larger fonts.
constexpr int32_t GlyphSpacing = 4;

// The OK button draws itself: the system's push button with the glyph beside the caption. It
// takes the focus and tells the window so, which keeps the focus to give back.
HWND MakeOkButton(HWND parent) {
  return MakeControl(parent, L"BUTTON", WS_TABSTOP | BS_OWNERDRAW | BS_NOTIFY, L::BitBtn1, IDOK);
}

Bounds InitialPlace() { return PlaceInside(ScaledPlace(L::Place), WorkArea()); }

// Its one timer: what runs once a frame is on the screen.
constexpr UINT_PTR AfterFrameTimer = 1;

}  // namespace

TForm3::TForm3()
    : Window({L"TForm3", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN}, ToUtf16(L::Caption).c_str(),
             InitialPlace(), nullptr),
      Label1(L::Label1),
      Label2(L::Label2),
      Label3(L::Label3),
      Label4(L::Label4),
      SpinEdit1(Handle, L::SpinEdit1, L::InitialValue),
      SpinEdit2(Handle, L::SpinEdit2, L::InitialValue),
      BitBtn1(MakeOkButton(Handle)),
      SpinEdit3(Handle, L::SpinEdit3, L::InitialValue),
      lastFocus_(SpinEdit1.Handle) {}

// Tab takes the focus through the controls in their order among the window's children, the order
// they are made in, which is the members' order.
static_assert(L::TabOrder == std::array{L::SpinEdit1.Control.Name, L::SpinEdit2.Control.Name,
                                        L::BitBtn1.Name, L::SpinEdit3.Control.Name});

void TForm3::BitBtn1Click() { ConfirmSettings(*Form1, *this); }

void TForm3::ShowForm() { ShowWindow(Handle, SW_SHOW); }

void TForm3::AfterFrame(std::function<void()> run) {
  afterFrame_ = std::move(run);
  SetTimer(Handle, AfterFrameTimer, USER_TIMER_MINIMUM, nullptr);
}

int32_t TForm3::ValueOf(const FieldLayout& field) const {
  for (const TSpinEdit* edit : {&SpinEdit1, &SpinEdit2, &SpinEdit3})
    if (edit->Layout().Control.Name == field.Control.Name) return edit->Value();
  return field.MinValue;
}

FieldControl* TForm3::FocusedField() {
  for (TSpinEdit* edit : {&SpinEdit1, &SpinEdit2, &SpinEdit3})
    if (edit->Handle == lastFocus_) return edit;
  return nullptr;
}

void TForm3::HideForm() { ShowWindow(Handle, SW_HIDE); }

void TForm3::DrawBitBtn1(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const bool pushed = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  // The default button's black outline, round the push button.
  FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  InflateRect(&r, -1, -1);
  DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  // The glyph and the caption side by side, centred together; pressed, they move down and right.
  const std::wstring caption = ToUtf16(L::BitBtn1.Text);
  const HGDIOBJ oldFont = SelectObject(dc, FontOf(L::BitBtn1.Font));
  SIZE text{};
  GetTextExtentPoint32W(dc, caption.data(), static_cast<int>(caption.size()), &text);
  constexpr int glyph = L::GlyphSize;
  const int shift = pushed ? 1 : 0;
  const int left = (item.rcItem.right - (glyph + GlyphSpacing + text.cx)) / 2 + shift;
  const int glyphTop = (item.rcItem.bottom - glyph) / 2 + shift;
  const int textTop = (item.rcItem.bottom - text.cy) / 2 + shift;
  DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(CheckMarkIcon()), 0, left, glyphTop,
             glyph, glyph, DST_ICON | (disabled ? DSS_DISABLED : DSS_NORMAL));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
  TextOutW(dc, left + glyph + GlyphSpacing, textTop, caption.data(),
           static_cast<int>(caption.size()));
  SelectObject(dc, oldFont);
  if ((item.itemState & ODS_FOCUS) != 0) {
    RECT focus = r;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

LRESULT TForm3::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED) {
        BitBtn1Click();
      } else if (HIWORD(wParam) == EN_SETFOCUS || HIWORD(wParam) == BN_SETFOCUS) {
        lastFocus_ = reinterpret_cast<HWND>(lParam);
      }
      return 0;
    case DM_GETDEFID:
      return MAKELRESULT(IDOK, DC_HASDEFID);
    case WM_SHOWWINDOW:
      if (wParam) behaviour_.FormShow();
      return Window::WndProc(message, wParam, lParam);
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(lastFocus_);
      return 0;
    case WM_PAINT:
      PaintLabels(Handle, Labels());
      behaviour_.FormPaint(*Form1);
      return 0;
    case WM_TIMER:
      if (wParam != AfterFrameTimer) return Window::WndProc(message, wParam, lParam);
      KillTimer(Handle, AfterFrameTimer);
      if (const std::function<void()> run = std::exchange(afterFrame_, nullptr)) run();
      return 0;
    case WM_GETOBJECT:
      // A screen reader asks for the window: the labels, drawn with no windows of their own, are
      // among its objects as static texts.
      if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
        if (const LRESULT client = AnswerLabelledClient(Handle, wParam, Labels())) return client;
      return Window::WndProc(message, wParam, lParam);
    case WM_DRAWITEM:
      DrawBitBtn1(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CLOSE:
      CloseMainWindow(*Form1);
      return 0;
    default:
      return Window::WndProc(message, wParam, lParam);
  }
}

}  // namespace zorvik
