#include "forms/Unit1.h"

#include <algorithm>

#include "paint/Painter.h"

namespace zorvik {

namespace {

// Whether the move drew over the cell, taking its cue away.
bool Repainted(const Move& move, CellPos cell) {
  return move.kind == Move::Kind::Ended ||
         std::find(move.cells.begin(), move.cells.end(), cell) != move.cells.end();
}

// Draws the cue on the cell, or takes it away where it is drawn: it inverts its pixels.
Rect ToggleCue(Canvas& canvas, CellPos cell) {
  const Rect r = CueRect(cell);
  canvas.FocusRect(r.X1, r.Y1, r.X2, r.Y2);
  return r;
}

// Moves the cursor to `to`, its cue with it where it shows; `cueDrawn` says whether the cue is
// still on the cursor's cell, which a drawing over that cell takes away.
ChangedPixels MoveCursor(Canvas& canvas, BoardCursor& cursor, CellPos to, bool cueDrawn) {
  ChangedPixels changed;
  if (cursor.CueShown && !(cueDrawn && to == cursor.Cell)) {
    if (cueDrawn) changed.CueTakenOff = ToggleCue(canvas, cursor.Cell);
    changed.Drawn = ToggleCue(canvas, to);
  }
  cursor.Cell = to;
  return changed;
}

CellPos CursorTarget(const Game& game, CellPos at, BoardKey key) {
  switch (key) {
    case BoardKey::Left:
      return {at.Row, std::max(at.Col - 1, 1)};
    case BoardKey::Right:
      return {at.Row, std::min(at.Col + 1, game.ColCount)};
    case BoardKey::Up:
      return {std::max(at.Row - 1, 1), at.Col};
    case BoardKey::Down:
      return {std::min(at.Row + 1, game.RowCount), at.Col};
    case BoardKey::RowStart:
      return {at.Row, 1};
    case BoardKey::RowEnd:
      return {at.Row, game.ColCount};
    case BoardKey::BoardStart:
      return {1, 1};
    case BoardKey::BoardEnd:
      return {game.RowCount, game.ColCount};
    default:
      return at;
  }
}

// A press on the cell, or on none off the cells: the move drawn, and the cursor moved to the cell
// pressed.
ChangedPixels PressAt(Canvas& canvas, Game& game, BoardCursor& cursor, MouseButton button,
                      std::optional<CellPos> cell) {
  const Move move = PressCell(game, button, cell);
  PaintMove(canvas, game, move);
  ChangedPixels changed =
      MoveCursor(canvas, cursor, cell.value_or(cursor.Cell), !Repainted(move, cursor.Cell));
  changed.Drawn = Union(MoveRect(game, move), changed.Drawn);
  return changed;
}

}  // namespace

std::optional<BoardKey> BoardKeyOf(KeyCode key, Modifiers held) {
  struct Binding {
    KeyCode Key;
    Modifiers Held;
    BoardKey Board;
  };
  constexpr Modifiers None{};
  constexpr Modifiers Shift{true, false, false, false};
  constexpr Modifiers Control{false, true, false, false};
  static constexpr Binding Bindings[]{
      {KeyCode::Left, None, BoardKey::Left},
      {KeyCode::Right, None, BoardKey::Right},
      {KeyCode::Up, None, BoardKey::Up},
      {KeyCode::Down, None, BoardKey::Down},
      {KeyCode::Home, None, BoardKey::RowStart},
      {KeyCode::End, None, BoardKey::RowEnd},
      {KeyCode::Home, Control, BoardKey::BoardStart},
      {KeyCode::End, Control, BoardKey::BoardEnd},
      {KeyCode::Space, None, BoardKey::Open},
      {KeyCode::ContextMenu, None, BoardKey::Flag},
      {KeyCode::F10, Shift, BoardKey::Flag},
  };
  for (const Binding& binding : Bindings)
    if (binding.Key == key && binding.Held == held) return binding.Board;
  return std::nullopt;
}

Rect CueRect(CellPos cell) {
  const Rect r = CellRect(cell.Row, cell.Col);
  return {r.X1 + 2, r.Y1 + 2, r.X2 - 2, r.Y2 - 2};
}

Rect SetUpFromFields(Game& game, RandomSource& random, BoardCursor& cursor, int32_t cellsAcross,
                     int32_t cellsDown, int32_t mines) {
  SetUpBoard(game, cellsDown, cellsAcross, mines, random);
  cursor.Cell = {1, 1};
  return BoardRect(game.RowCount, game.ColCount);
}

Rect PaintBoard(Canvas& canvas, const Game& game, const BoardCursor& cursor) {
  DrawBoard(canvas, game, game.GameState);
  if (cursor.CueShown) ToggleCue(canvas, cursor.Cell);
  return BoardRect(game.RowCount, game.ColCount);
}

ChangedPixels PressBoardAndPaint(Canvas& canvas, Game& game, BoardCursor& cursor,
                                 MouseButton button, int32_t X, int32_t Y) {
  return PressAt(canvas, game, cursor, button, CellUnderPixel(game, X, Y));
}

ChangedPixels PressKeyAndPaint(Canvas& canvas, Game& game, BoardCursor& cursor, BoardKey key) {
  const bool cueDrawn = cursor.CueShown;
  cursor.CueShown = true;
  if (key == BoardKey::Open || key == BoardKey::Flag) {
    const MouseButton button = key == BoardKey::Open ? MouseButton::Left : MouseButton::Right;
    if (!cueDrawn) ToggleCue(canvas, cursor.Cell);
    ChangedPixels changed = PressAt(canvas, game, cursor, button, cursor.Cell);
    changed.Drawn = Union(CueRect(cursor.Cell), changed.Drawn);
    return changed;
  }
  return MoveCursor(canvas, cursor, CursorTarget(game, cursor.Cell, key), cueDrawn);
}

Rect NewGameAndPaint(Canvas& canvas, Game& game, RandomSource& random, BoardCursor& cursor) {
  NewGame(game, random);
  cursor.Cell = {1, 1};
  return PaintBoard(canvas, game, cursor);
}

GameWindow::Shown GameWindow::Tell(ChangedPixels changed, CellPos before) {
  return {changed, readers_.Since(game_, before, cursor_.Cell)};
}

GameWindow::Shown GameWindow::FormCreate(int32_t cellsAcross, int32_t cellsDown, int32_t mines) {
  const CellPos before = cursor_.Cell;
  return Tell({SetUpFromFields(game_, random_, cursor_, cellsAcross, cellsDown, mines)}, before);
}

GameWindow::Shown GameWindow::FormPaint(Canvas& canvas) {
  return {{PaintBoard(canvas, game_, cursor_)}, {}};
}

GameWindow::Shown GameWindow::FormMouseDown(Canvas& canvas, MouseButton button, int32_t X,
                                            int32_t Y) {
  const CellPos before = cursor_.Cell;
  return Tell(PressBoardAndPaint(canvas, game_, cursor_, button, X, Y), before);
}

std::optional<GameWindow::Shown> GameWindow::FormKeyDown(Canvas& canvas, KeyCode key,
                                                         Modifiers held) {
  const std::optional<BoardKey> board = BoardKeyOf(key, held);
  if (!board) return std::nullopt;
  const CellPos before = cursor_.Cell;
  return Tell(PressKeyAndPaint(canvas, game_, cursor_, *board), before);
}

GameWindow::Shown GameWindow::N2Click(Canvas& canvas) {
  const CellPos before = cursor_.Cell;
  return Tell({NewGameAndPaint(canvas, game_, random_, cursor_)}, before);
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
