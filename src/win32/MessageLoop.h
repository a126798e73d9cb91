// The program's message loop, which the About window's modal loop runs as well.
#pragma once

#include "win32/WinApi.h"

#include <optional>

namespace zorvik {

// Dispatches one message of the program's queue. In the settings and About windows the keys of
// a dialog work as in one: Tab and Shift+Tab move the focus, Enter presses the default button
// (where the control with the focus does not take Enter itself), Space the focused button.
void ProcessMessage(MSG& msg);
// Takes the queue's next message into msg; once the program is to end, its exit code instead:
// the quit message's, or a failure's when the queue cannot be read.
std::optional<int> TakeMessage(MSG& msg);
// Runs the message loop until the program is asked to end; its exit code.
int RunMessageLoop();

}  // namespace zorvik
