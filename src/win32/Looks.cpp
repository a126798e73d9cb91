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

// The window's text measured in its font: one line's width, or the height of its lines broken
// at `width`.
SIZE MeasureText(HWND window, UINT format, int32_t width) {
  HDC dc = GetDC(window);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
  const std::wstring text = TextOf(window);
  RECT r{0, 0, width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
            format | DT_CALCRECT | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return {r.right, r.bottom};
}

}  // namespace

int32_t TextWidth(HWND window) { return MeasureText(window, DT_SINGLELINE, 0).cx; }

int32_t WrappedHeight(HWND window, int32_t width) {
  return MeasureText(window, DT_WORDBREAK, width).cy;
}

int32_t FormsDpi() {
  static const int32_t dpi = [] {
    HDC screen = GetDC(nullptr);
    const int32_t pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixelsPerInch;
  }();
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
  const DWORD wrap = layout.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
  HWND label = MakeControl(parent, L"STATIC", wrap | SS_NOPREFIX, layout);
  if (const std::optional<Color> c = layout.Colour)
    SetWindowLongPtrW(label, GWLP_USERDATA, HasColour | RGB(c->R, c->G, c->B));
  const Bounds box = PlaceOf(layout.Place);
  const Bounds fitted = FitLabel(layout, box, TextWidth(label), WrappedHeight(label, box.Width));
  SetWindowPos(label, nullptr, 0, 0, fitted.Width, fitted.Height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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
