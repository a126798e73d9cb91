// The screen's density and the windows' sizes at it: Qt's device pixel ratio, the system's larger
// fonts, and the designed places scaled to both.
#pragma once

#include <QRect>
#include <QSize>

#include "forms/Layouts.h"

namespace zorvik {

// Splits the screen's density between Qt and the windows' own scaling; called before the
// application object exists. Whole device pixel ratios (a 200% screen) are Qt's: they scale
// everything, and every board pixel becomes a square block of device pixels. The rest is the
// "larger fonts" of the system (120 dpi at ratio 1, 240 at ratio 2), which FormsDpi() carries.
// The densities that Qt's variables give (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI)
// are held to those a screen may have, a factor of 0.5 to 8 and 48 to 768 pixels per inch, and
// one that is no number above 0 is refused; each change is said in a line on stderr.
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
// A designed place or size at FormsDpi(), for a window drawn at `ratio`.
QRect ScaledPlace(const Bounds& designed, int32_t ratio = ScreenRatio());

}  // namespace zorvik
