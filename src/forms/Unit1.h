// What the game window does, whatever toolkit shows it. A front end's handler unpacks its event,
// calls one of these with the window's model and canvas, and shows the client pixels it returns.
#pragma once

#include <cstdint>

#include "forms/Form.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "game/Moves.h"
#include "paint/Canvas.h"

namespace zorvik {

// The game window's handlers, as its menu and the settings window call them.
class GameForm : public Form {
 public:
  virtual void FormCreate() = 0;
  virtual void N2Click() = 0;  // "Новая игра"
  virtual void N4Click() = 0;  // "Выход"
  virtual void N6Click() = 0;  // "О программе"
  virtual void N7Click() = 0;  // "Настройка"

 protected:
  ~GameForm() = default;
};

// The board set up afresh from the settings window's three fields, as the creation handler does:
// SpinEdit1 holds the cells across, SpinEdit2 the cells down, SpinEdit3 the mines. A first game is
// laid out; the client area takes the size returned, the board's.
Rect SetUpFromFields(Game& game, RandomSource& random, int32_t SpinEdit1, int32_t SpinEdit2,
                     int32_t SpinEdit3);

// The whole board repainted from the model, in the mode of the game's state.
Rect PaintBoard(Canvas& canvas, const Game& game);

// A press of `button` at client pixel (X, Y): the move, drawn at once. The pixels it changed,
// empty when it changed none.
Rect PressBoardAndPaint(Canvas& canvas, Game& game, MouseButton button, int32_t X, int32_t Y);

// A new layout on the current board, every cell drawn covered.
Rect NewGameAndPaint(Canvas& canvas, Game& game, RandomSource& random);

// Runs the handler of the menu item with that number (MainMenu1's); false when the item has none,
// as a submenu or the separator.
bool ClickMenuItem(GameForm& form, int32_t number);

}  // namespace zorvik
