// What must hold of a game after every step, whatever the player did: shared by the fuzz targets
// and the soak test. Each check returns an empty string when all is well, else what went wrong.
#pragma once

#include <sstream>
#include <string>

#include "game/Game.h"
#include "game/Moves.h"

namespace invariants {

using zorvik::Game;

inline bool IsPlaying(const Game& game, int row, int col) {
  return row >= 1 && row <= game.RowCount && col >= 1 && col <= game.ColCount;
}

inline bool InsideRing(const Game& game, int row, int col) {
  return row >= 0 && row <= game.RowCount + 1 && col >= 0 && col <= game.ColCount + 1;
}

inline bool AllowedCode(int code) {
  return (code >= 0 && code <= 9) || (code >= 100 && code <= 109) || (code >= 200 && code <= 209) ||
         (code >= 300 && code <= 308);
}

inline bool HoldsMine(int code) { return code % 10 == 9; }

// The neighbour count a safe cell's code carries, whatever lies on it.
inline int CountOf(int code) { return code % 100; }

inline std::string CheckGame(const Game& game) {
  std::ostringstream error;
  int flags = 0, flaggedMines = 0, mines = 0, openedMines = 0;
  for (int row = 0; row < zorvik::GridSize; ++row) {
    for (int col = 0; col < zorvik::GridSize; ++col) {
      const int code = game.Field[row][col];
      if (!IsPlaying(game, row, col)) {
        if (InsideRing(game, row, col) && code != zorvik::RingCode)
          error << "ring cell " << row << "," << col << " holds " << code << "; ";
        continue;
      }
      if (!AllowedCode(code)) error << "cell " << row << "," << col << " holds " << code << "; ";
      flags += code >= 200;
      flaggedMines += code == 209;
      mines += HoldsMine(code);
      openedMines += code == 109;
      if (HoldsMine(code)) continue;
      int around = 0;
      for (int r = row - 1; r <= row + 1; ++r)
        for (int c = col - 1; c <= col + 1; ++c)
          around += IsPlaying(game, r, c) && HoldsMine(game.Field[r][c]);
      if (CountOf(code) != around) error << "cell " << row << "," << col << " miscounts; ";
    }
  }
  if (flags != game.FlagCount) error << "FlagCount " << game.FlagCount << " for " << flags << "; ";
  if (flaggedMines != game.MinesFlagged) error << "MinesFlagged " << game.MinesFlagged << "; ";
  if (mines != game.MineCount) error << mines << " mines for " << game.MineCount << "; ";
  if (openedMines > 1 || (openedMines == 1 && game.GameState != zorvik::StateOver))
    error << "an opened mine while the state is " << game.GameState << "; ";
  if (game.GameState < 0 || game.GameState > 2) error << "state " << game.GameState << "; ";
  return error.str();
}

inline bool SameOutside(const Game& a, const Game& b, bool (*inside)(const Game&, int, int)) {
  for (int row = 0; row < zorvik::GridSize; ++row)
    for (int col = 0; col < zorvik::GridSize; ++col)
      if (!inside(a, row, col) && a.Field[row][col] != b.Field[row][col]) return false;
  return true;
}

inline bool HasOpenedMine(const Game& game) {
  for (int row = 1; row <= game.RowCount; ++row)
    for (int col = 1; col <= game.ColCount; ++col)
      if (game.Field[row][col] == 109) return true;
  return false;
}

// A press, from the game before it to the game after it.
inline std::string CheckPress(const Game& before, const Game& after, zorvik::MouseButton button,
                              int x, int y) {
  std::ostringstream error;
  if (!SameOutside(before, after, IsPlaying)) error << "a cell off the board changed; ";
  if (before.GameState == zorvik::StateOver) {
    if (after.Field != before.Field || after.FlagCount != before.FlagCount ||
        after.GameState != zorvik::StateOver)
      error << "a finished game changed; ";
    return error.str();
  }
  if (after.GameState == zorvik::StateFresh) error << "a press left the game fresh; ";
  const zorvik::CellPos cell = zorvik::MapPress(x, y);
  if (!IsPlaying(before, cell.Row, cell.Col) && after.Field != before.Field)
    error << "a press off the playing cells changed the board; ";
  const bool lost = HasOpenedMine(after);
  const bool flagPlaced =
      button == zorvik::MouseButton::Right && after.FlagCount == before.FlagCount + 1;
  const bool flagsOnMines =
      after.MinesFlagged == after.MineCount && after.FlagCount == after.MineCount;
  const bool won = flagPlaced && flagsOnMines;
  const bool over = after.GameState == zorvik::StateOver;
  if (over != (lost || won)) error << "the game ended " << over << " (lost " << lost << "); ";
  if (lost && !(button == zorvik::MouseButton::Left && before.Field[cell.Row][cell.Col] == 9))
    error << "lost without opening a mine; ";
  return error.str();
}

// A game just laid out: fresh, no flags, and sound.
inline std::string CheckFreshStart(const Game& game) {
  const bool fresh = game.GameState == 0 && game.FlagCount == 0 && game.MinesFlagged == 0;
  return (fresh ? "" : "a new layout kept the counters or the state; ") + CheckGame(game);
}

// A new game on the same board.
inline std::string CheckNewGame(const Game& before, const Game& after) {
  const bool kept = SameOutside(before, after, IsPlaying);
  return (kept ? "" : "a new game changed a cell off the board; ") + CheckFreshStart(after);
}

// New settings: only the new board and its ring are written.
inline std::string CheckSettings(const Game& before, const Game& after) {
  const bool kept = SameOutside(after, before, InsideRing);
  return (kept ? "" : "a cell beyond the new ring changed; ") + CheckFreshStart(after);
}

}  // namespace invariants
