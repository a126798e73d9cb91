#include "win32/Fonts.h"

#include <string>
#include <utility>
#include <vector>

#include "win32/Scaling.h"
#include "win32/Utf16.h"

namespace zorvik {

namespace {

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

int32_t TextWidth(const ControlLayout& layout) {
  return MeasureText(layout.Font, ToUtf16(layout.Text), DT_SINGLELINE, 0).cx;
}

int32_t WrappedHeight(const ControlLayout& layout, int32_t width) {
  return MeasureText(layout.Font, ToUtf16(layout.Text), DT_WORDBREAK, width).cy;
}

}  // namespace zorvik
