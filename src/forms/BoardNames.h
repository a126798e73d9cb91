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

}  // namespace zorvik
