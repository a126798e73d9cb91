#include "forms/Unit1.h"

#include "paint/Painter.h"

namespace zorvik {

Rect SetUpFromFields(Game& game, RandomSource& random, int32_t SpinEdit1, int32_t SpinEdit2,
                     int32_t SpinEdit3) {
  SetUpBoard(game, SpinEdit2, SpinEdit1, SpinEdit3, random);
  return BoardRect(game.RowCount, game.ColCount);
}

Rect PaintBoard(Canvas& canvas, const Game& game) {
  DrawBoard(canvas, game, game.GameState);
  return BoardRect(game.RowCount, game.ColCount);
}

Rect PressBoardAndPaint(Canvas& canvas, Game& game, MouseButton button, int32_t X, int32_t Y) {
  const Move move = PressBoard(game, button, X, Y);
  PaintMove(canvas, game, move);
  return MoveRect(game, move);
}

Rect NewGameAndPaint(Canvas& canvas, Game& game, RandomSource& random) {
  NewGame(game, random);
  return PaintBoard(canvas, game);
}

bool ClickMenuItem(GameForm& form, int32_t number) {
  switch (number) {
    case 2:
      form.N2Click();
      return true;
    case 4:
      form.N4Click();
      return true;
    case 6:
      form.N6Click();
      return true;
    case 7:
      form.N7Click();
      return true;
    default:
      return false;
  }
}

}  // namespace zorvik
