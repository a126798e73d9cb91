#include "forms/Unit1.h"

#include <algorithm>

#include "forms/BoardNames.h"
#include "forms/Layouts.h"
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

void PaintBoard(Canvas& canvas, const Game& game, const BoardCursor& cursor) {
  DrawBoard(canvas, game, game.GameState);
  if (cursor.CueShown) ToggleCue(canvas, cursor.Cell);
}

ChangedPixels PressCellAndPaint(Canvas& canvas, Game& game, BoardCursor& cursor, MouseButton button,
                                std::optional<CellPos> cell) {
  const Move move = PressCell(game, button, cell);
  PaintMove(canvas, game, move);
  ChangedPixels changed =
      MoveCursor(canvas, cursor, cell.value_or(cursor.Cell), !Repainted(move, cursor.Cell));
  changed.Drawn = Union(MoveRect(game, move), changed.Drawn);
  return changed;
}

ChangedPixels PressKeyAndPaint(Canvas& canvas, Game& game, BoardCursor& cursor, BoardKey key) {
  const bool cueDrawn = cursor.CueShown;
  cursor.CueShown = true;
  if (key == BoardKey::Open || key == BoardKey::Flag) {
    const MouseButton button = key == BoardKey::Open ? MouseButton::Left : MouseButton::Right;
    if (!cueDrawn) ToggleCue(canvas, cursor.Cell);
    ChangedPixels changed = PressCellAndPaint(canvas, game, cursor, button, cursor.Cell);
    changed.Drawn = Union(CueRect(cursor.Cell), changed.Drawn);
    return changed;
  }
  return MoveCursor(canvas, cursor, CursorTarget(game, cursor.Cell, key), cueDrawn);
}

void NewGameAndPaint(Canvas& canvas, Game& game, RandomSource& random, BoardCursor& cursor) {
  NewGame(game, random);
  cursor.Cell = {1, 1};
  PaintBoard(canvas, game, cursor);
}

void GameWindow::FormCreate(const SettingsForm& Form3) {
  const CellPos before = cursor_.Cell;
  // The first field holds the cells across, the columns; the second the cells down, the rows.
  const int32_t cols = Form3.ValueOf(Form3Layout::SpinEdit1);
  const int32_t rows = Form3.ValueOf(Form3Layout::SpinEdit2);
  SetUpBoard(game_, rows, cols, Form3.ValueOf(Form3Layout::SpinEdit3), random_);
  cursor_.Cell = {1, 1};
  frontEnd_.SetClientSize(BoardPixels(game_.ColCount), BoardPixels(game_.RowCount));
  TellReaders(readers_.Since(game_, before, cursor_.Cell, ReaderNews::Cause::NewGame));
}

void GameWindow::FormPaint() { PaintBoard(frontEnd_.BoardCanvas(), game_, cursor_); }

void GameWindow::FormMouseDown(MouseButton button, int32_t X, int32_t Y) {
  const CellPos before = cursor_.Cell;
  Show(PressCellAndPaint(frontEnd_.BoardCanvas(), game_, cursor_, button,
                         CellUnderPixel(game_, X, Y)),
       before, ReaderNews::Cause::Press);
}

bool GameWindow::FormKeyDown(KeyCode key, Modifiers held) {
  if (key == KeyCode::F10 && held == Modifiers{}) return frontEnd_.OpenMenuBar();
  const std::optional<BoardKey> board = BoardKeyOf(key, held);
  if (!board) return false;
  const CellPos before = cursor_.Cell;
  const bool press = *board == BoardKey::Open || *board == BoardKey::Flag;
  Show(PressKeyAndPaint(frontEnd_.BoardCanvas(), game_, cursor_, *board), before,
       press ? ReaderNews::Cause::Press : ReaderNews::Cause::Move);
  return true;
}

void GameWindow::N2Click() {
  const CellPos before = cursor_.Cell;
  NewGameAndPaint(frontEnd_.BoardCanvas(), game_, random_, cursor_);
  Show({BoardRect(game_.RowCount, game_.ColCount)}, before, ReaderNews::Cause::NewGame);
}

void GameWindow::BoardEnter() {
  if (!readers_.Listening() || !frontEnd_.BoardHasFocus()) return;
  frontEnd_.TellReaders({ReaderEvent::Kind::Focus, cursor_.Cell});
  if (readers_.NewGameWaits()) frontEnd_.TellReaders({ReaderEvent::Kind::News, cursor_.Cell});
}

void GameWindow::PrepareCanvas() { PrepareDigits(frontEnd_.BoardCanvas()); }

std::string GameWindow::ReaderName(std::optional<CellPos> cell) const {
  return cell ? CellName(game_, *cell) : std::string(BoardName);
}

std::string GameWindow::ReaderDescription(std::optional<CellPos> cell) {
  return cell ? readers_.TakeDescriptionOf(*cell) : GameOutcome(game_);
}

std::optional<CellPos> GameWindow::ReaderFocus() const {
  if (!frontEnd_.BoardHasFocus()) return std::nullopt;
  return cursor_.Cell;
}

void GameWindow::Show(const ChangedPixels& changed, CellPos before, ReaderNews::Cause cause) {
  frontEnd_.ShowChanged(changed);
  TellReaders(readers_.Since(game_, before, cursor_.Cell, cause));
}

void GameWindow::TellReaders(const ReaderNews::News& news) {
  using Kind = ReaderEvent::Kind;
  if (news.NewBoard) frontEnd_.TellReaders({Kind::NewTable});
  for (const CellPos cell : news.Renamed) frontEnd_.TellReaders({Kind::Renamed, cell});
  if (news.Outcome) frontEnd_.TellReaders({Kind::Outcome});
  if (!frontEnd_.BoardHasFocus()) {
    // A new game is told as the board takes the focus; a press's news is of that moment.
    if (!readers_.NewGameWaits()) readers_.Forget();
    return;
  }
  if (news.FocusMoved) frontEnd_.TellReaders({Kind::Focus, cursor_.Cell});
  if (news.HasNews) frontEnd_.TellReaders({Kind::News, cursor_.Cell});
}

void ShowSettingsWindow(Form& Form3, Form& Form1) {
  Form3.ShowForm();
  Form1.HideForm();
}

void BuildMainMenu(MenuBuilder& builder) {
  for (const MenuItemLayout& item : Form1Layout::MainMenu1) {
    if (item.TopLevel)
      builder.AddSubmenu(item);
    else if (item.IsSeparator())
      builder.AddSeparator(item);
    else
      builder.AddCommand(item);
  }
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
