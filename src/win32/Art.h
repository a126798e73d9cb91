// The program's pictures, from its resources.
#pragma once

#include "win32/WinApi.h"

namespace zorvik {

HICON ProgramIcon();    // 32 by 32 in 16 colours, with its transparency mask
HICON CheckMarkIcon();  // the OK button's glyph, 18 by 18

}  // namespace zorvik
