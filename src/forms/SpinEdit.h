// What the settings window's numeric field does, whatever toolkit shows it:
// - typed characters: digits, "+", "-", the locale's decimal separator and control characters
//   other than Enter go in; any other is refused with the error beep; pasted text is not
//   filtered, and Enter only beeps;
// - the buttons and the Up and Down keys step the number the text holds (the minimum when it holds
//   none) by one, clamped; held down, a button repeats after 400 ms and then every 100 ms while
//   the pointer stays on it;
// - when the focus moves to another control of the window, a whole number outside the range
//   becomes the nearer bound, and any other text stays as typed.
// A front end's field holds the text and tells this one what the player did.
#pragma once

#include "forms/NumericField.h"
#include "forms/StepButton.h"
