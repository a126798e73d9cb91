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
// the cells renamed since, the game's end coming or going, the cursor moving, and the news of the
// handler. Readers speak what happens where the focus is, so the news is the cursor's cell's
// description: what a press made of the board, that a finished game ignored a press, or that a new
// game began. It is told once: the first question after it is answered with it, a later one with
// what the cell shows.
class ReaderNews {
 public:
  // What a handler did: moved the cursor, pressed at it, or began a new game.
  enum class Cause { Move, Press, NewGame };
  struct News {
    std::vector<CellPos> Renamed;  // row by row
    bool NewBoard = false;         // the table is another: readers read it afresh
    bool Outcome = false;
    bool FocusMoved = false;
    bool HasNews = false;  // the cursor's cell has news, its description, to be told
  };
  // A reader asks for the board: it reads the board as it is now, and hears what changes after.
  void Asked(const Game& game);
  bool Listening() const { return listening_; }
  // What a handler changed, the cursor having gone from `before` to `now`; nothing while no
  // reader listens, but a new game, which waits for the reader's first focus on the board.
  News Since(const Game& game, CellPos before, CellPos now, Cause cause);
  // The cell's description, asked: the news of the last handler where it is the cell's and not yet
  // told, the game's end first, then what the cell shows and how many cells a flood opened
  // ("Поражение, взорванная мина", "пусто, открыто 23 клетки"); empty elsewhere and once told.
  std::string TakeDescriptionOf(CellPos cell);
  // Whether news of a new game waits to be told, as the board was not in the readers' focus.
  bool NewGameWaits() const { return newGame_ && !news_.empty(); }
  // The news goes untold: a reader that comes to the cell later hears what it shows.
  void Forget() { news_.clear(); }

 private:
  void KeepNews(CellPos cell, std::string news, Cause cause);

  bool listening_ = false;
  NamesTold names_;  // as the readers were last told them
  CellPos cell_{0, 0};
  std::string news_;
  bool newGame_ = false;
};

}  // namespace zorvik
