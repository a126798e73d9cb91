// The game window: the board, drawn straight onto the client area, its menu and the one game
// model of the program.
#pragma once

#include <bitset>

#include "forms/Unit1.h"
#include "game/Game.h"
#include "game/Moves.h"
#include "win32/BoardReaders.h"
#include "win32/GdiCanvas.h"
#include "win32/Keys.h"
#include "win32/Window.h"

namespace zorvik {

// The model's name for the button of a mouse message; Other for any other message.
MouseButton ButtonOf(UINT message);

// The game window: the forms layer's GameWindow behind the window's messages, drawing straight
// onto the client area.
class TForm1 final : public Window, public GameForm, public GameWindowFrontEnd {
 public:
  // The model and the canvas; the window itself is made when it is first needed (MakeWindow).
  TForm1();

  // Makes the window, hidden, with its menu, at its designed corner and sized to the board, unless
  // it is made already. Until the player first confirms the settings, nothing of it is on screen:
  // the program starts on the settings window without waiting for it.
  void MakeWindow();

  // The handlers, each the forms layer's (GameWindow says what they do); those that draw, on the
  // client area at once, outside any WM_PAINT, or nowhere before the window is made.
  void FormCreate() override;
  void FormMouseDown(MouseButton Button, int X, int Y);
  // False for a key the board does not take, which goes on to the system's handling.
  bool FormKeyDown(WPARAM Key);
  void PrepareCanvas() override { behaviour_.PrepareCanvas(); }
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

  Game& game() { return behaviour_.game(); }
  const BoardCursor& cursor() const { return behaviour_.cursor(); }

  // What the behaviour asks of the window: its canvas, which draws on the screen itself, so that
  // what is drawn is shown; the client area's size; the focus, and the readers.
  Canvas& BoardCanvas() override { return canvas_; }
  void ShowChanged(const ChangedPixels&) override {}
  void SetClientSize(int32_t width, int32_t height) override;
  bool BoardHasFocus() const override;
  void TellReaders(const ReaderEvent& event) override { readers_.Relay(event); }
  // F10 goes on to the system, which opens the menu bar as it goes up.
  bool OpenMenuBar() override { return false; }

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Runs the handler with the canvas on the client area's device context, where the window is
  // made.
  template <typename Handler>
  void DrawNow(Handler handler);

  GameWindow behaviour_{*this};
  Extent board_{};  // the client area's size, the board's
  // The window's canvas: what its drawing sets stays set from one device context to the next.
  GdiCanvas canvas_;
  BoardReaders readers_{Handle, behaviour_};
  // The keys that the board took as they went down: their keys up are the board's too.
  std::bitset<256> keysTaken_;
};

extern TForm1* Form1;

}  // namespace zorvik
