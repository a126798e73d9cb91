// The windows' shared looks: fonts, background and the program's art.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <string_view>

#include "forms/Layouts.h"

class QLabel;
class QWidget;

namespace zorvik {

// Splits the screen's density between Qt and the windows' own scaling; called before the
// application object exists. Whole device pixel ratios (a 200% screen) are Qt's: they scale
// everything, and every board pixel becomes a square block of device pixels. The rest is the
// "larger fonts" of the system (120 dpi at ratio 1, 240 at ratio 2), which FormsDpi() carries.
void UseGameScaling();
// The screen's whole ratio of device pixels to Qt's logical ones (of the primary screen, where
// the windows open).
int32_t ScreenRatio();
// The ratio a window is drawn at (FittingRatio) on the primary screen's available area: `drawn`
// is the part that the ratio scales, in its pixels at ratio 1, `fixed` the part drawn at the
// screen's ratio (the frame, a menu bar), in logical pixels.
int32_t RatioToFit(QSize drawn, QSize fixed);
// The pixels per inch the windows are laid out for, read from the primary screen when first
// asked: 96 at the standard font size, more with larger fonts.
int32_t FormsDpi();
// The ratio that the settings or About window is drawn at: the screen's, or a smaller one where
// the window, of that designed outer size (the frame included, or `frame` round it, in logical
// pixels), would not fit the screen at the screen's.
int32_t WindowRatio(const Bounds& designed, QSize frame);
// FormsDpi() for a window drawn at `ratio`, in Qt's logical pixels.
int32_t DpiAt(int32_t ratio);
// Plain pixels of a picture, in logical pixels, for a window drawn at `ratio`.
int32_t PixelsAt(int32_t pixels, int32_t ratio);
// A designed place, size or font at FormsDpi(), for a window drawn at `ratio`.
QRect PlaceOf(const Bounds& bounds, int32_t ratio = ScreenRatio());
QFont FontOf(const FontLayout& font, int32_t ratio = ScreenRatio());
QString TextOf(std::string_view utf8);
// Gives a control its designed name, place, text font and colour, in a window drawn at `ratio`.
void LayOut(QWidget& control, const ControlLayout& layout, int32_t ratio);
// A label laid out so, its text at its top-left, and fitted to its text in the scaled font
// (FitLabel).
QLabel* MakeLabel(QWidget* parent, const ControlLayout& layout, int32_t ratio);

// "MS Sans Serif" where the system has it; elsewhere FreeSans (GNU FreeFont), whose
// Helvetica-like shapes stay within every label's designed size at the same pixel heights.
// At FormsDpi(), like every window's font.
QFont WindowFont(int32_t ratio = ScreenRatio());
// The window font on the button-face background, the program's icon, and a size no larger than
// the screens, whoever asks for a larger one.
void ApplyWindowLooks(QWidget& window, int32_t ratio = ScreenRatio());

// Installs the application's style and font. The style is the platform's own, less the one
// picture a menu bar loads at start (the arrow shown when its items do not fit), whose loading
// pulls in every image-format plugin to read one small picture; the game draws that arrow itself.
// The font is the window font, except in the menus, which keep the platform's.
void UseGameLooks();

QPixmap ProgramPicture();  // 32 by 32 in 16 colours, transparent round the art
QIcon ProgramIcon();
QIcon CheckMarkIcon();  // 18 by 18, with a greyed form for the disabled state

}  // namespace zorvik
