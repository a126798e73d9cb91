#include "win32/Labels.h"

#include "win32/Fonts.h"
#include "win32/Scaling.h"
#include "win32/Utf16.h"

namespace zorvik {

TLabel::TLabel(const ControlLayout& layout) : layout_(layout), text_(ToUtf16(layout.Text)) {
  // Measured once, as it is made: the classic labels size themselves to their text.
  const Bounds box = ScaledPlace(layout.Place);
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

}  // namespace zorvik
