// The game window: the board, drawn straight onto the client area, its menu and the one game
// model of the program.
#pragma once

#include "Game.h"
#include "GdiCanvas.h"
#include "Moves.h"
#include "Window.h"

namespace zorvik {

// The model's name for the button of a mouse message; Other for any other message.
MouseButton ButtonOf(UINT message);

class TForm1 final : public Window {
 public:
  TForm1();

  // Sets up the board from the settings window's fields, lays out a game and sizes the client
  // area to the board.
  void FormCreate();
  // Repaints the whole board from the model on the window's canvas.
  void FormPaint();
  // A mouse press in the client area: the player's move, painted at once.
  void FormMouseDown(MouseButton Button, WPARAM Shift, int X, int Y);
  void N2Click();  // "Новая игра"
  void N4Click();  // "Выход"
  void N6Click();  // "О программе"
  void N7Click();  // "Настройка"

  // The menu items' commands carry their designer's numbers.
  static constexpr UINT N2 = 2;
  static constexpr UINT N3 = 3;
  static constexpr UINT N4 = 4;
  static constexpr UINT N6 = 6;
  static constexpr UINT N7 = 7;
  HMENU MainMenu1;  // destroyed with the window
  HMENU N1;
  HMENU N5;

  Game& game() { return game_; }

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Runs `paint` with the window's canvas on the device context, for the length of the call.
  template <typename Paint>
  void PaintOn(HDC dc, Paint paint);
  // Runs `paint` at once on the window's client area, outside any WM_PAINT.
  template <typename Paint>
  void PaintNow(Paint paint);

  Game game_;
  ClockRandom random_;
  // The window's canvas: what its drawing sets stays set from one device context to the next.
  GdiCanvas canvas_;
};

extern TForm1* Form1;

}  // namespace zorvik
