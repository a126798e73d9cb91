// The windows' shared looks: the windows' density, the designed places and fonts at it, the
// labels' colours and the program's pictures.
#pragma once

#include "win32/WinApi.h"

#include "forms/Layouts.h"

namespace zorvik {

// The pixels per inch the windows are laid out for: the system's, 96 at the standard font size
// and more with larger fonts (the program is dpi-aware, so Windows does not stretch it).
int32_t FormsDpi();
// A designed place, size or font at FormsDpi().
Bounds PlaceOf(const Bounds& designed);
// "MS Sans Serif" in the layout's height and style, with its Cyrillic letters; made once for each
// layout and kept.
HFONT FontOf(const FontLayout& font);
// The system's available area of the primary screen, without the taskbar.
Bounds WorkArea();
// Moves the window as little as it must to lie in the available area (PlaceInside).
void KeepOnScreen(HWND window);

// A label: its designed place, text, font and colour, fitted to its text (FitLabel). Its parent
// answers WM_CTLCOLORSTATIC with LabelColours.
HWND MakeLabel(HWND parent, const ControlLayout& layout);
// Sets a static control's text colour (its label's, or the window-text colour) on the window's
// background; the brush to return for WM_CTLCOLORSTATIC.
LRESULT LabelColours(HDC dc, HWND label);
// A control's designed text in its font: the width of one line, and the height of its lines broken
// at the width.
int32_t TextWidth(const ControlLayout& layout);
int32_t WrappedHeight(const ControlLayout& layout, int32_t width);

HICON ProgramIcon();    // 32 by 32 in 16 colours, with its transparency mask
HICON CheckMarkIcon();  // the OK button's glyph, 18 by 18

}  // namespace zorvik
