// The windows' looks: the application's style, the controls' designed places, fonts and colours,
// and the windows' font, background and icon.
#pragma once

#include "forms/Layouts.h"
#include "qt/Fonts.h"
#include "qt/Scaling.h"

class QLabel;
class QWidget;

namespace zorvik {

// Installs the application's style and font. The style is the platform's own, less the one
// picture a menu bar loads at start (the arrow shown when its items do not fit), whose loading
// pulls in every image-format plugin to read one small picture; the game draws that arrow itself.
// The font is the window font, except in the menus, which keep the platform's.
void UseGameLooks();

// Gives a control its designed name, place, text font and colour, in a window drawn at `ratio`.
void LayOut(QWidget& control, const ControlLayout& layout, int32_t ratio);
// A label laid out so, its text at its top-left, and fitted to its text in the scaled font
// (FitLabel).
QLabel* MakeLabel(QWidget* parent, const ControlLayout& layout, int32_t ratio);

// The window font on the button-face background, and the program's icon.
void ApplyWindowLooks(QWidget& window, int32_t ratio = ScreenRatio());

}  // namespace zorvik
