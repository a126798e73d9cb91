// The windows' names for virtual keys, and for the modifiers held now.
#pragma once

#include "forms/Keys.h"
#include "win32/WinApi.h"

namespace zorvik {

KeyCode KeyCodeOf(WPARAM key);
Modifiers HeldModifiers();

}  // namespace zorvik
