#include "win32/Looks.h"

#include <string>
#include <utility>
#include <vector>

#include "win32/Utf16.h"
#include "win32/Window.h"

namespace zorvik {

namespace {

HICON LoadArt(const wchar_t* name) {
  // At the resource's own size (0 by 0), without LR_SHARED, which is for the system's sizes only.
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
}

// Where text is measured: a memory device context compatible with the screen, made once and
// kept, which needs no window.
HDC MeasuringDc() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

// The text measured in the font: one line's width, or the height of its lines broken at `width`.
SIZE MeasureText(const FontLayout& font, const std::wstring& text, UINT format, int32_t width) {
  HDC dc = MeasuringDc();
  const HGDIOBJ old = SelectObject(dc, FontOf(font));
  RECT r{0, 0, width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            format | DT_CALCRECT | DT_NOPREFIX);
  SelectObject(dc, old);
  return {r.right, r.bottom};
}

}  // namespace

int32_t TextWidth(const ControlLayout& layout) {
  return MeasureText(layout.Font, ToUtf16(layout.Text), DT_SINGLELINE, 0).cx;
}

int32_t WrappedHeight(const ControlLayout& layout, int32_t width) {
  return MeasureText(layout.Font, ToUtf16(layout.Text), DT_WORDBREAK, width).cy;
}

int32_t FormsDpi() {
  // The measuring context is the screen's kind: it has the screen's density.
  static const int32_t dpi = GetDeviceCaps(MeasuringDc(), LOGPIXELSY);
  return dpi;
}

Bounds PlaceOf(const Bounds& designed) { return ScaleToDpi(designed, FormsDpi()); }

HFONT MakeFont(const FontLayout& font, BYTE charset) {
  return CreateFontW(-font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, font.Italic,
                     font.Underline, FALSE, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, ToUtf16(WindowFace).c_str());
}

// In its Cyrillic character set, which the windows' texts need whatever the system's code page:
// the face's Western form has no Cyrillic letters.
HFONT FontOf(const FontLayout& font) {
  static std::vector<std::pair<FontLayout, HFONT>> made;
  for (const auto& [layout, handle] : made)
    if (layout == font) return handle;
  FontLayout scaled = font;
  scaled.Height = ScaleToDpi(font.Height, FormsDpi());
  HFONT handle = MakeFont(scaled, RUSSIAN_CHARSET);
  made.emplace_back(font, handle);
  return handle;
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

TLabel::TLabel(const ControlLayout& layout) : layout_(layout), text_(ToUtf16(layout.Text)) {
  // Measured once, as it is made: the classic labels size themselves to their text.
  const Bounds box = PlaceOf(layout.Place);
  const int32_t width = layout.WordWrap ? 0 : TextWidth(layout);
  const int32_t height = layout.WordWrap ? WrappedHeight(layout, box.Width) : 0;
  place_ = FitLabel(layout, box, width, height);
}

void TLabel::Paint(HDC dc) const {
  const Color c = layout_.Colour.value_or(Color{});
  const HGDIOBJ oldFont = SelectObject(dc, FontOf(layout_.Font));
  const COLORREF oldColour =
      SetTextColor(dc, layout_.Colour ? RGB(c.R, c.G, c.B) : GetSysColor(COLOR_WINDOWTEXT));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  RECT r{place_.Left, place_.Top, place_.Left + place_.Width, place_.Top + place_.Height};
  DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &r,
            DT_NOPREFIX | (layout_.WordWrap ? DT_WORDBREAK : DT_SINGLELINE));
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldColour);
  SelectObject(dc, oldFont);
}

void PaintLabels(HWND window, std::span<const TLabel* const> labels) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  for (const TLabel* label : labels) label->Paint(dc);
  EndPaint(window, &ps);
}

HICON ProgramIcon() {
  static HICON icon = LoadArt(L"IDI_ICON1");
  return icon;
}

HICON CheckMarkIcon() {
  static HICON icon = LoadArt(L"IDI_CHECK");
  return icon;
}

}  // namespace zorvik
