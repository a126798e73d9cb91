// Every error beep of the program goes through here, so that tests can count them.
#pragma once

#include <functional>

namespace zorvik {

void ErrorBeep();
// Replaces what a beep does; an empty function restores the system's beep.
void SetBeepHandler(std::function<void()> handler);

}  // namespace zorvik
