// What the game window does, whatever toolkit shows it. A front end's handler unpacks its event,
// calls one of these with the window's model and canvas, and shows the client pixels it returns.
#pragma once

#include <cstdint>
#include <optional>

#include "forms/FormHandlers.h"
#include "forms/Keys.h"
#include "forms/ReaderNews.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "game/Moves.h"
#include "paint/Canvas.h"

namespace zorvik {

// The keyboard's cursor on the board: a playing cell, and whether its focus cue shows, which it
// does, for the window's life, once the player has used a key of the board. Until then the board's
// pixels are a mouse player's.
struct BoardCursor {
  CellPos Cell{1, 1};
  bool CueShown = false;
};

// The keys of the board: the arrows, Home and End within the row, Ctrl+Home and Ctrl+End to the
// board's first and last cell, Space for a left press at the cursor, and the context-menu key or
// Shift+F10 (the keyboard's right click) for a right press.
enum class BoardKey { Left, Right, Up, Down, RowStart, RowEnd, BoardStart, BoardEnd, Open, Flag };

// What the key does on the board; nothing with any modifier but those named above.
std::optional<BoardKey> BoardKeyOf(KeyCode key, Modifiers held);

// The cue's rectangle: the focus rectangle inside the cell's black border, a pixel apart from it.
Rect CueRect(CellPos cell);

// The pixels a handler changed: what it drew, and apart from that the cue it took off the cell the
// cursor left, so that a long move shows the two cues and not the board between them.
struct ChangedPixels {
  Rect Drawn{};
  Rect CueTakenOff{};
  bool operator==(const ChangedPixels&) const = default;
};

// The board set up afresh from the settings fields' values, as the creation handler does: a first
// game is laid out and the cursor goes to the top-left cell. The client area takes the size
// returned, the board's, which is painted whole before it shows.
Rect SetUpFromFields(Game& game, RandomSource& random, BoardCursor& cursor, int32_t cellsAcross,
                     int32_t cellsDown, int32_t mines);

// The whole board repainted from the model, in the mode of the game's state, with the cue.
Rect PaintBoard(Canvas& canvas, const Game& game, const BoardCursor& cursor);

// A press of `button` at client pixel (X, Y): the move, drawn at once, and the cursor moved to the
// cell pressed. The pixels it changed, empty when it changed none.
ChangedPixels PressBoardAndPaint(Canvas& canvas, Game& game, BoardCursor& cursor,
                                 MouseButton button, int32_t X, int32_t Y);

// A key of the board: the cursor moved, stopping at the edges, or a press at its cell's centre,
// as the mouse would make it; the first key shows the cue. The pixels it changed.
ChangedPixels PressKeyAndPaint(Canvas& canvas, Game& game, BoardCursor& cursor, BoardKey key);

// A new layout on the current board, every cell drawn covered, the cursor at the top-left cell.
Rect NewGameAndPaint(Canvas& canvas, Game& game, RandomSource& random, BoardCursor& cursor);

// The game window's state and handlers, whatever toolkit shows it: the program's one game, the
// random source its layouts come from, the keyboard's cursor and what the screen readers have been
// told. A front end's TForm1 unpacks its toolkit's event, calls the handler with the window's
// canvas, and shows what it returns.
class GameWindow {
 public:
  // What a handler leaves to show: the client pixels it changed, and the news for the readers.
  struct Shown {
    ChangedPixels Changed{};
    ReaderNews::News News;
  };

  // The board set up afresh from the settings fields' values; what it returns to show, as drawn,
  // is the whole board, the client area's size.
  Shown FormCreate(int32_t cellsAcross, int32_t cellsDown, int32_t mines);
  Shown FormPaint(Canvas& canvas);
  Shown FormMouseDown(Canvas& canvas, MouseButton button, int32_t X, int32_t Y);
  // Nothing for a key the board does not take, which goes on to the window.
  std::optional<Shown> FormKeyDown(Canvas& canvas, KeyCode key, Modifiers held);
  Shown N2Click(Canvas& canvas);  // "Новая игра"

  // A screen reader asks for the board: from now on it is told what changes.
  void ReaderAsked() { readers_.Asked(game_); }
  bool ReadersListening() const { return readers_.Listening(); }
  const std::string& ReaderDescriptionOf(CellPos cell) const {
    return readers_.DescriptionOf(cell);
  }

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  const BoardCursor& cursor() const { return cursor_; }

 private:
  // The handler's pixels, with the news of what it changed, the cursor having been at `before`.
  Shown Tell(ChangedPixels changed, CellPos before);

  Game game_;
  ClockRandom random_;
  BoardCursor cursor_;
  ReaderNews readers_;
};

// Closing the settings window or the game window through its frame: "Выход". The settings window
// is the main window; the game window, hidden, would leave the program running with no window to
// reach it by.
inline void CloseMainWindow(GameForm& Form1) { Form1.N4Click(); }

// Runs the handler of the menu item with that number (MainMenu1's); false when the item has none,
// as a submenu or the separator.
bool ClickMenuItem(GameForm& form, int32_t number);

}  // namespace zorvik
