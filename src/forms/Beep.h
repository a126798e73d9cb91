// Every error beep of the program goes through here, so that tests can count them. The front end
// gives the system's beep at start-up; until then, and after an empty handler, a beep is silent.
#pragma once

#include <functional>

namespace zorvik {

void ErrorBeep();
// Replaces what a beep does.
void SetBeepHandler(std::function<void()> handler);

}  // namespace zorvik
