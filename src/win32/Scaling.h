// The windows' density and the designed places at it.
#pragma once

#include "forms/Layouts.h"

namespace zorvik {

// The pixels per inch the windows are laid out for: the system's, 96 at the standard font size
// and more with larger fonts (the program is dpi-aware, so Windows does not stretch it).
int32_t FormsDpi();
// A designed place or size at FormsDpi().
Bounds ScaledPlace(const Bounds& designed);

}  // namespace zorvik
