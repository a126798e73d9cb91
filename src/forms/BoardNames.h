// What a screen reader says of the board, from the model alone, in the program's own language:
// each cell's name as a table's cell (its row and column are the table's), the game's end, and
// what a press at the cursor's cell made of the board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.h"
#include "game/Geometry.h"

namespace zorvik {

// The board as readers meet it, a table of the playing cells: its name, and its cells in reading
// order, row by row, indexed from 0.
inline constexpr std::string_view BoardName = "Поле";
int32_t CellCount(const Game& game);
int32_t IndexOfCell(const Game& game, CellPos cell);
// None for an index that names no cell.
std::optional<CellPos> CellOfIndex(const Game& game, int32_t index);
// The cell under the client pixel (X, Y), as a press there would land; none off the cells.
std::optional<CellPos> CellUnderPixel(const Game& game, int32_t X, int32_t Y);
// A step from a cell as readers walk a table: to a neighbour by the arrows, stopping at the
// board's edges, or to the next or previous cell in reading order. None past the edge.
enum class CellStep { Left, Right, Up, Down, Next, Previous };
std::optional<CellPos> StepFrom(const Game& game, CellPos cell, CellStep step);

// What the cell shows: covered, a flag, its count or empty, a mine, the mine that lost the game.
std::string CellName(const Game& game, CellPos cell);
// "Поражение" or "Победа" once the game is over; empty before.
std::string GameOutcome(const Game& game);
// The cells a flood opened, as said after it: "открыто 23 клетки", "открыта 21 клетка".
std::string CellsOpened(int32_t count);

// The names last told to a reader, to tell it what changed since.
class BoardNames {
 public:
  struct Changes {
    std::vector<CellPos> Cells;  // renamed, row by row; every cell of a new board
    bool Outcome = false;        // the game's end came or went
    int32_t Opened = 0;          // covered cells that now show their count or are empty
  };
  Changes Update(const Game& game);

 private:
  int32_t rows_ = 0;
  int32_t cols_ = 0;
  std::vector<std::string> names_;
  std::string outcome_;
};

// What the screen readers are told after each handler: nothing until one asks for the board, then
// the cells renamed since, the game's end coming or going, the cursor moving, and what a press
// made of the board. Readers speak what happens where the focus is, so that last is news of the
// cursor's cell: its description, until the cursor moves or a new game begins.
class ReaderNews {
 public:
  struct News {
    std::vector<CellPos> Renamed;  // row by row
    bool Outcome = false;
    bool FocusMoved = false;
    bool Pressed = false;  // the cursor's cell has news of a press: its description is to be told
  };
  // A reader asks for the board: it reads the board as it is now, and hears what changes after.
  void Asked(const Game& game);
  bool Listening() const { return listening_; }
  // What a handler changed, the cursor having gone from `before` to `now`; nothing while no
  // reader listens.
  News Since(const Game& game, CellPos before, CellPos now);
  // The cell's description: the news of the last press where the cursor still stands on the cell
  // pressed, the game's end first, then what the cell shows and how many cells a flood opened
  // ("Поражение, взорванная мина", "пусто, открыто 23 клетки"); empty elsewhere.
  const std::string& DescriptionOf(CellPos cell) const;

 private:
  bool listening_ = false;
  BoardNames names_;  // as the readers were last told them
  CellPos pressed_{0, 0};
  std::string pressNews_;
};

}  // namespace zorvik
