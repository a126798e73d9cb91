// The windows' shared looks: the windows' density, the designed places and fonts at it, the
// labels' colours and the program's pictures.
#pragma once

#include "win32/WinApi.h"

#include <span>
#include <string>
#include <string_view>

#include "forms/Layouts.h"

namespace zorvik {

// The pixels per inch the windows are laid out for: the system's, 96 at the standard font size
// and more with larger fonts (the program is dpi-aware, so Windows does not stretch it).
int32_t FormsDpi();
// A designed place, size or font at FormsDpi().
Bounds PlaceOf(const Bounds& designed);
// The windows' face ("MS Sans Serif") at the font's character height in pixels, in its style and
// the character set; the caller deletes it. The windows' fonts and the board's digits are made so.
HFONT MakeFont(const FontLayout& font, BYTE charset);
// The face in the layout's height at FormsDpi() and its style, with its Cyrillic letters; made
// once for each layout and kept.
HFONT FontOf(const FontLayout& font);
// The system's available area of the primary screen, without the taskbar.
Bounds WorkArea();
// Moves the window as little as it must to lie in the available area (PlaceInside).
void KeepOnScreen(HWND window);

// A label as the classic toolkit has it: no window of its own, drawn by its parent's paint
// message, its designed text in its font and colour at its place fitted to the text (FitLabel).
class TLabel {
 public:
  explicit TLabel(const ControlLayout& layout);
  std::string_view Text() const { return layout_.Text; }
  // Its place in its parent's client area.
  const Bounds& Place() const { return place_; }
  void Paint(HDC dc) const;

 private:
  const ControlLayout& layout_;
  std::wstring text_;
  Bounds place_;
};
// The window's paint message: its background, then the labels on it.
void PaintLabels(HWND window, std::span<const TLabel* const> labels);

// A control's designed text in its font: the width of one line, and the height of its lines broken
// at the width.
int32_t TextWidth(const ControlLayout& layout);
int32_t WrappedHeight(const ControlLayout& layout, int32_t width);

HICON ProgramIcon();    // 32 by 32 in 16 colours, with its transparency mask
HICON CheckMarkIcon();  // the OK button's glyph, 18 by 18

}  // namespace zorvik
