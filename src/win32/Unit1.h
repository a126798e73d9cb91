// The game window: the board, drawn straight onto the client area, its menu and the one game
// model of the program.
#pragma once

#include "forms/Unit1.h"
#include "game/Game.h"
#include "game/Moves.h"
#include "win32/BoardAccessible.h"
#include "win32/GdiCanvas.h"
#include "win32/Keys.h"
#include "win32/Window.h"

namespace zorvik {

// The model's name for the button of a mouse message; Other for any other message.
MouseButton ButtonOf(UINT message);

class TForm1 final : public Window, public GameForm {
 public:
  // The model and the canvas; the window itself is made when it is first needed (MakeWindow).
  TForm1();

  // Makes the window, hidden, with its menu, at its designed corner and sized to the board, unless
  // it is made already. Until the player first confirms the settings, nothing of it is on screen:
  // the program starts on the settings window without waiting for it.
  void MakeWindow();

  // Sets up the board from the settings window's fields, lays out a game and sizes the client
  // area to the board.
  void FormCreate() override;
  // Repaints the whole board from the model on the window's canvas.
  void FormPaint();
  // A mouse press in the client area: the player's move, painted at once.
  void FormMouseDown(MouseButton Button, int X, int Y);
  // A key down: the cursor moved or a press at it, painted at once. False for a key the board
  // does not take, which goes on to the system's handling.
  bool FormKeyDown(WPARAM Key);
  // Readies the window's canvas for the digits of the first open, drawing nothing: done once,
  // after the program's first frame, the first press that opens a digit costs what a later one
  // does.
  void PrepareCanvas();
  void N2Click() override;
  void N4Click() override;
  void N6Click() override;
  void N7Click() override;
  void ShowForm() override;
  void HideForm() override;

  // The menu items' commands are their designer's numbers (N2 is 2). Made with the window.
  HMENU MainMenu1 = nullptr;  // destroyed with the window
  HMENU N1 = nullptr;
  HMENU N5 = nullptr;

  Game& game() { return window_.game(); }
  const BoardCursor& cursor() const { return window_.cursor(); }

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Runs the handler with the window's canvas, drawing at once on the client area outside any
  // WM_PAINT, and tells the screen readers its news; before the window is made, the model alone
  // changes.
  template <typename Handler>
  void PaintNow(Handler handler);

  GameWindow window_;
  Rect board_{};  // the client area's size, the board's
  // The window's canvas: what its drawing sets stays set from one device context to the next.
  GdiCanvas canvas_;
  BoardReaders readers_{Handle, window_};
};

extern TForm1* Form1;

}  // namespace zorvik
