#include "Looks.h"

#include <string>
#include <utility>
#include <vector>

#include "Utf16.h"
#include "Window.h"

namespace zorvik {

namespace {

// A label's colour in its window's user data: the colour with this bit set, or 0 for none.
constexpr LONG_PTR HasColour = 0x01000000;

HICON LoadArt(const wchar_t* name) {
  // At the resource's own size (0 by 0), without LR_SHARED, which is for the system's sizes only.
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
}

}  // namespace

int32_t WindowsDpi() {
  static const int32_t dpi = [] {
    HDC screen = GetDC(nullptr);
    const int32_t pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixelsPerInch;
  }();
  return dpi;
}

Bounds PlaceOf(const Bounds& designed) { return ScaleToDpi(designed, WindowsDpi()); }

HFONT FontOf(const FontLayout& font) {
  static std::vector<std::pair<FontLayout, HFONT>> made;
  for (const auto& [layout, handle] : made)
    if (layout == font) return handle;
  HFONT handle = CreateFontW(
      -ScaleToDpi(font.Height, WindowsDpi()), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, font.Italic,
      font.Underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
      DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, ToUtf16(WindowFace).c_str());
  made.emplace_back(font, handle);
  return handle;
}

Bounds WorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

HWND MakeLabel(HWND parent, const ControlLayout& layout) {
  const DWORD wrap = layout.WordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
  HWND label = MakeControl(parent, L"STATIC", wrap | SS_NOPREFIX, layout);
  if (const std::optional<Color> c = layout.Colour)
    SetWindowLongPtrW(label, GWLP_USERDATA, HasColour | RGB(c->R, c->G, c->B));
  HDC dc = GetDC(label);
  const HGDIOBJ old = SelectObject(dc, FontOf(layout.Font));
  const std::wstring text = ToUtf16(layout.Text);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  const Bounds place = PlaceOf(layout.Place);
  SetWindowPos(label, nullptr, 0, 0, LabelWidth(layout, place.Width, extent.cx), place.Height,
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
