// What the game window does and decides, whatever toolkit shows it. Each front end's window
// implements GameWindowFrontEnd, the few things that this asks of a window (as a mid-end asks its
// front end to draw and show), and each of its handlers unpacks its toolkit's event into one call
// of GameWindow's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "forms/FormHandlers.h"
#include "forms/Keys.h"
#include "forms/Layouts.h"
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

// The whole board repainted from the model, in the mode of the game's state, with the cue.
void PaintBoard(Canvas& canvas, const Game& game, const BoardCursor& cursor);

// A press of `button` on a playing cell, or on none where it landed off them: the move, drawn at
// once, and the cursor moved to the cell pressed. The pixels it changed, empty when it changed
// none.
ChangedPixels PressCellAndPaint(Canvas& canvas, Game& game, BoardCursor& cursor, MouseButton button,
                                std::optional<CellPos> cell);

// A key of the board: the cursor moved, stopping at the edges, or a press on its cell, as the
// mouse would make it; the first key shows the cue. The pixels it changed.
ChangedPixels PressKeyAndPaint(Canvas& canvas, Game& game, BoardCursor& cursor, BoardKey key);

// A new layout on the current board, every cell drawn covered, the cursor at the top-left cell.
void NewGameAndPaint(Canvas& canvas, Game& game, RandomSource& random, BoardCursor& cursor);

// One thing for the screen readers to hear, which each front end tells on its toolkit's own path.
struct ReaderEvent {
  enum class Kind {
    NewTable,  // the board is another table, of another size: readers read it afresh
    Renamed,   // the cell's name changed
    Outcome,   // the board's description, the game's end, came or went
    Focus,     // the readers' focus is on the cell
    News,      // the cell has news of a press, its description
  };
  Kind What;
  CellPos Cell{};  // of Renamed, Focus and News
  bool operator==(const ReaderEvent&) const = default;
};

// What the game window's behaviour asks of the window that shows it.
class GameWindowFrontEnd {
 public:
  // The canvas that draws on what the client area shows, for the handler that runs now.
  virtual Canvas& BoardCanvas() = 0;
  // Shows at once the pixels a handler drew: a toolkit that keeps the window's pixels copies them
  // to the screen; one that drew on the screen itself has nothing left to do.
  virtual void ShowChanged(const ChangedPixels& changed) = 0;
  // The client area takes the board's size.
  virtual void SetClientSize(int32_t width, int32_t height) = 0;
  // Whether the board has the keyboard's focus, which the readers' focus follows.
  virtual bool BoardHasFocus() const = 0;
  // Tells the screen readers one event.
  virtual void TellReaders(const ReaderEvent& event) = 0;
  // Opens the menu bar for the keyboard, its first menu open; false where the system opens it as
  // the key goes on to the window.
  virtual bool OpenMenuBar() = 0;

 protected:
  ~GameWindowFrontEnd() = default;
};

// The game window's state and handlers: the program's one game, the random source its layouts
// come from, the keyboard's cursor and what the screen readers have been told. Every handler draws
// what it changes at once on the front end's canvas and shows it, and then tells the readers.
class GameWindow {
 public:
  explicit GameWindow(GameWindowFrontEnd& frontEnd) : frontEnd_(frontEnd) {}

  // The board set up afresh from the settings window's fields (SpinEdit1 the cells across,
  // SpinEdit2 the cells down, SpinEdit3 the mines): a first game laid out, the cursor at the
  // top-left cell and the client area sized to the board, which is painted whole before it shows.
  void FormCreate(const SettingsForm& Form3);
  // The whole board repainted from the model, as the window system asks.
  void FormPaint();
  // A press of `button` at client pixel (X, Y): the player's move on the cell under it.
  void FormMouseDown(MouseButton button, int32_t X, int32_t Y);
  // A key on the board: the cursor moved, or a press at it; F10 alone opens the menu bar, as on
  // the desktops' windows. False for a key the board does not take, which goes on to the window.
  bool FormKeyDown(KeyCode key, Modifiers held);
  void N2Click();  // "Новая игра"
  // The board has taken the keyboard's focus: so has the cursor's cell, for the readers, who then
  // hear of the new game that began while the board was not in their focus.
  void BoardEnter();
  // Readies the canvas for the digits of the first open, drawing nothing: done once where no one
  // waits for it, the first press that opens a digit costs what a later one does.
  void PrepareCanvas();

  // The board as the readers read it. Their first question makes them listeners, told from now
  // on what changes. Each text is the board's, or with a cell the cell's: the names are "Поле" and
  // what each cell shows; the board's description is the game's end, a cell's the news of the
  // last handler there, once (ReaderNews says which).
  void ReaderAsked() { readers_.Asked(game_); }
  std::string ReaderName(std::optional<CellPos> cell = std::nullopt) const;
  std::string ReaderDescription(std::optional<CellPos> cell = std::nullopt);
  // The cell with the readers' focus: the cursor's, while the board has the keyboard's focus.
  std::optional<CellPos> ReaderFocus() const;
  // The cell that a reader's point at client pixel (X, Y) hits, as a press would land there; none
  // off the cells.
  std::optional<CellPos> ReaderCellAt(int32_t X, int32_t Y) const {
    return CellUnderPixel(game_, X, Y);
  }

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  const BoardCursor& cursor() const { return cursor_; }

 private:
  // Shows what a handler drew, and tells the readers what it changed, the cursor having been at
  // `before`.
  void Show(const ChangedPixels& changed, CellPos before, ReaderNews::Cause cause);
  // What the readers hear of a handler, in this order: a new table, the cells renamed, the game's
  // end coming or going; then, only while the board has the focus, the focus moving to the cursor
  // and the news there.
  void TellReaders(const ReaderNews::News& news);

  GameWindowFrontEnd& frontEnd_;
  Game game_;
  ClockRandom random_;
  BoardCursor cursor_;
  ReaderNews readers_;
};

// Closing the settings window or the game window through its frame: "Выход". The settings window
// is the main window; the game window, hidden, would leave the program running with no window to
// reach it by.
inline void CloseMainWindow(GameForm& Form1) { Form1.N4Click(); }

// "Настройка": the settings window shown, then the game window hidden. The game stays in the model
// as it is until the settings are confirmed again.
void ShowSettingsWindow(Form& Form3, Form& Form1);

// Runs the handler of the menu item with that number (MainMenu1's); false when the item has none,
// as a submenu or the separator.
bool ClickMenuItem(GameForm& form, int32_t number);

// A menu bar as a toolkit makes it, item by item.
class MenuBuilder {
 public:
  // A top-level item, whose submenu the items after it go into.
  virtual void AddSubmenu(const MenuItemLayout& item) = 0;
  virtual void AddSeparator(const MenuItemLayout& item) = 0;
  // An item that runs its handler when chosen (ClickMenuItem with its number).
  virtual void AddCommand(const MenuItemLayout& item) = 0;

 protected:
  ~MenuBuilder() = default;
};

// Makes the game window's menu bar, MainMenu1, as designed (Form1Layout), through `builder`.
void BuildMainMenu(MenuBuilder& builder);

}  // namespace zorvik
