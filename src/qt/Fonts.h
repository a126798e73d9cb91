// The windows' fonts: the designed face at the windows' density.
#pragma once

#include <QFont>

#include "forms/Layouts.h"
#include "qt/Scaling.h"

namespace zorvik {

// "MS Sans Serif" where the system has it; elsewhere FreeSans (GNU FreeFont), whose
// Helvetica-like shapes stay within every label's designed size at the same pixel heights.
// A designed font at FormsDpi(), for a window drawn at `ratio`.
QFont FontOf(const FontLayout& font, int32_t ratio = ScreenRatio());
// The windows' own font, in which every control starts.
QFont WindowFont(int32_t ratio = ScreenRatio());

}  // namespace zorvik
