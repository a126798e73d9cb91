// What the settings window does and decides, whatever toolkit shows it.
#pragma once

#include <functional>

#include "forms/FormHandlers.h"
#include "forms/NumericField.h"

namespace zorvik {

// The OK button's handler, in this order: the game window's creation handler again (it reads the
// fields afresh and lays out a game), its New game command (a second layout, painted covered on
// the game window's canvas, which draws on the still hidden window, or nowhere where the front end
// makes the window only as it first shows), the game window shown, the settings window hidden.
void ConfirmSettings(GameForm& Form1, Form& Form3);

// What the settings window's behaviour asks of the window that shows it.
class SettingsWindowFrontEnd {
 public:
  // Runs `run` once, after the frame just painted has reached the screen, when the program next
  // waits for the player.
  virtual void AfterFrame(std::function<void()> run) = 0;
  // The field that has the window's focus, or is given it as the window is activated; none where
  // the focus is elsewhere.
  virtual FieldControl* FocusedField() = 0;

 protected:
  ~SettingsWindowFrontEnd() = default;
};

class SettingsWindow {
 public:
  explicit SettingsWindow(SettingsWindowFrontEnd& frontEnd) : frontEnd_(frontEnd) {}

  // The window is about to show. At its first showing the field that has the focus has its whole
  // text selected, as a field that Tab reaches has, so that the first number typed replaces the
  // initial one rather than joining it; later showings keep the text as the player left it.
  void FormShow();
  // The window painted. Its first frame is the program's: while the player reads it, the game
  // window readies its canvas for the first open.
  void FormPaint(GameForm& Form1);

 private:
  SettingsWindowFrontEnd& frontEnd_;
  bool shown_ = false;
  bool painted_ = false;
};

}  // namespace zorvik
