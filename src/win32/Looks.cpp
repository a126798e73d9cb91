#include "win32/Looks.h"

#include <string>
#include <utility>
#include <vector>

#include "win32/Utf16.h"
#include "win32/Window.h"

namespace zorvik {

namespace {

// A label's colour in its window's user data: the colour with this bit set, or 0 for none.
constexpr LONG_PTR HasColour = 0x01000000;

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

// In its Cyrillic character set, which the windows' texts need whatever the system's code page:
// the face's Western form has no Cyrillic letters.
HFONT FontOf(const FontLayout& font) {
  static std::vector<std::pair<FontLayout, HFONT>> made;
  for (const auto& [layout, handle] : made)
    if (layout == font) return handle;
  HFONT handle = CreateFontW(
      -ScaleToDpi(font.Height, FormsDpi()), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, font.Italic,
      font.Underline, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
      DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, ToUtf16(WindowFace).c_str());
  made.emplace_back(font, handle);
  return handle;
}

Bounds WorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

void KeepOnScreen(HWND window) {
  const Bounds placed = PlaceInside(OuterBounds(window), WorkArea());
  SetWindowPos(window, nullptr, placed.Left, placed.Top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND MakeLabel(HWND parent, const ControlLayout& layout) {
  // Made at its fitted size, measured before: a label resized once made would be laid out twice.
  const Bounds box = PlaceOf(layout.Place);
  const int32_t width = layout.WordWrap ? 0 : TextWidth(layout);
  const int32_t height = layout.WordWrap ? WrappedHeight(layout, box.Width) : 0;
  const DWORD wrap = layout.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
  HWND label = MakeControl(parent, L"STATIC", wrap | SS_NOPREFIX, layout,
                           FitLabel(layout, box, width, height));
  if (const std::optional<Color> c = layout.Colour)
    SetWindowLongPtrW(label, GWLP_USERDATA, HasColour | RGB(c->R, c->G, c->B));
  return label;
}

LRESULT LabelColours(HDC dc, HWND label) {
  const LONG_PTR colour = GetWindowLongPtrW(label, GWLP_USERDATA);
  SetTextColor(dc, (colour & HasColour) != 0 ? static_cast<COLORREF>(colour & 0xffffff)
                                             : GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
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
