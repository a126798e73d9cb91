// What the settings window does, whatever toolkit shows it.
#pragma once

#include "forms/FormHandlers.h"
#include "forms/Unit1.h"

namespace zorvik {

// The OK button's handler, in this order: the game window's creation handler again (it reads the
// fields afresh and lays out a game), its New game command (a second layout, painted covered on
// the still hidden window), the game window shown, the settings window hidden.
void ConfirmSettings(GameForm& Form1, Form& Form3);

}  // namespace zorvik
