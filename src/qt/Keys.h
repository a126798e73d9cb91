// The windows' names for Qt's keys, by their codes, and for the modifiers held with them.
#pragma once

#include <Qt>

#include "forms/Keys.h"

namespace zorvik {

KeyCode KeyCodeOf(int key);
Modifiers ModifiersOf(Qt::KeyboardModifiers held);

}  // namespace zorvik
