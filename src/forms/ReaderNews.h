// What the screen readers are told after each of the game window's handlers, from the model: the
// cells renamed, the game's end, the cursor's move and the news of a press.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/BoardNames.h"
#include "game/Game.h"
#include "game/Geometry.h"

namespace zorvik {

// The names last told to a reader, to tell it what changed since.
class NamesTold {
 public:
  struct Changes {
    std::vector<CellPos> Cells;  // renamed, row by row; none of a new board, whose cells all are
    bool Outcome = false;        // the game's end came or went
    int32_t Opened = 0;          // covered cells that now show their count or are empty
    bool NewBoard = false;       // of another size: every cell is another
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
    bool NewBoard = false;         // the table is another: readers read it afresh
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
  NamesTold names_;  // as the readers were last told them
  CellPos pressed_{0, 0};
  std::string pressNews_;
};

}  // namespace zorvik
