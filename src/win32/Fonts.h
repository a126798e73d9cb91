// The windows' fonts, and their texts measured in them.
#pragma once

#include "win32/WinApi.h"

#include "forms/Layouts.h"

namespace zorvik {

// The windows' face ("MS Sans Serif") at the font's character height in pixels, in its style and
// the character set; the caller deletes it. The windows' fonts and the board's digits are made so.
HFONT MakeFont(const FontLayout& font, BYTE charset);
// The face in the layout's height at FormsDpi() and its style, with its Cyrillic letters; made
// once for each layout and kept.
HFONT FontOf(const FontLayout& font);

// A control's designed text in its font: the width of one line, and the height of its lines broken
// at the width.
int32_t TextWidth(const ControlLayout& layout);
int32_t WrappedHeight(const ControlLayout& layout, int32_t width);

}  // namespace zorvik
