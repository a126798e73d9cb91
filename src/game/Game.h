// The model of the one game that exists at a time: the settings values, the grid of cell codes,
// the flag counters and the state. Plain C++; the windows own one instance, tests make their own.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "game/Geometry.h"

namespace zorvik {

inline constexpr int32_t GridSize = 18;  // rows and columns of Field, indices 0 to 17
inline constexpr int32_t RingCode =
    -3;  // cells round the board, so that no move needs a bounds test
inline constexpr int32_t MineCode = 9;
inline constexpr int32_t OpenedAdd = 100;  // added to a code when its cell is opened
inline constexpr int32_t FlagAdd = 200;    // added to a code while its cell carries a flag

inline constexpr int32_t MinSide = 6;
inline constexpr int32_t MaxSide = 16;
inline constexpr int32_t MinMines = 1;
inline constexpr int32_t MaxMines = 20;

inline constexpr int32_t StateFresh = 0;
inline constexpr int32_t StatePlaying = 1;
inline constexpr int32_t StateOver = 2;

struct Game {
  // Row-major: Field[row][col]. Playing cells are rows 1..RowCount, columns 1..ColCount.
  std::array<std::array<int32_t, GridSize>, GridSize> Field{};
  int32_t RowCount = 10;
  int32_t ColCount = 10;
  int32_t MineCount = 10;
  int32_t FlagCount = 0;
  int32_t MinesFlagged = 0;
  int32_t GameState = StateFresh;
};

// The generator a new game draws its layout from. NewGame reseeds it from the clock every time,
// so tests pass one whose seeding they control.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void SeedFromClock() = 0;
  // A uniform integer in 0..bound-1; bound is at least 1.
  virtual int32_t Below(int32_t bound) = 0;
};

// Draws from a std engine; SeedFromClock uses the nanosecond clock, so two games started within
// the same millisecond still get independent layouts.
class ClockRandom : public RandomSource {
 public:
  void SeedFromClock() override;
  int32_t Below(int32_t bound) override;

 private:
  std::mt19937 engine_;
};

// Rows 1 to RowCount and columns 1 to ColCount; the ring and what lies beyond it are not.
constexpr bool IsPlayingCell(const Game& game, CellPos cell) {
  return cell.Row >= 1 && cell.Row <= game.RowCount && cell.Col >= 1 && cell.Col <= game.ColCount;
}

// Sets the board size and mine count, rewrites the ring of -3 round the new board and lays out a
// first game. The values are within MinSide..MaxSide and MinMines..MaxMines (the fields clamp
// them).
void SetUpBoard(Game& game, int32_t rows, int32_t cols, int32_t mines, RandomSource& random);

// Lays out a new game on the current board: clears the playing cells, reseeds the generator, lays
// the mines, counts the neighbours and resets the counters and the state. The ring is left alone.
void NewGame(Game& game, RandomSource& random);

}  // namespace zorvik
