// What a screen reader says of the board, from the model alone, in the program's own language:
// each cell's name as a table's cell (its row and column are the table's), and the game's end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Geometry.h"

namespace zorvik {

// What the cell shows: covered, a flag, its count or empty, a mine, the mine that lost the game.
std::string CellName(const Game& game, CellPos cell);
// "Поражение" or "Победа" once the game is over; empty before.
std::string GameOutcome(const Game& game);

// The names last told to a reader, to tell it what changed since.
class BoardNames {
 public:
  struct Changes {
    std::vector<CellPos> Cells;  // renamed, row by row; every cell of a new board
    bool Outcome = false;        // the game's end came or went
  };
  Changes Update(const Game& game);

 private:
  int32_t rows_ = 0;
  int32_t cols_ = 0;
  std::vector<std::string> names_;
  std::string outcome_;
};

// What the screen readers are told after each handler: nothing until one asks for the board, then
// the cells renamed since, the game's end coming or going, and the cursor moving.
class ReaderNews {
 public:
  struct News {
    std::vector<CellPos> Renamed;  // row by row
    bool Outcome = false;
    bool FocusMoved = false;
  };
  // A reader asks for the board: it reads the board as it is now, and hears what changes after.
  void Asked(const Game& game);
  bool Listening() const { return listening_; }
  // What a handler changed, the cursor having gone from `before` to `now`; nothing while no
  // reader listens.
  News Since(const Game& game, CellPos before, CellPos now);

 private:
  bool listening_ = false;
  BoardNames names_;  // as the readers were last told them
};

}  // namespace zorvik
