#include "game/Game.h"

#include <chrono>

namespace zorvik {
namespace {

void ClearPlayingCells(Game& game) {
  for (int32_t row = 1; row <= game.RowCount; ++row)
    for (int32_t col = 1; col <= game.ColCount; ++col) game.Field[row][col] = 0;
}

void LayMines(Game& game, RandomSource& random) {
  int32_t laid = 0;
  while (laid != game.MineCount) {
    const int32_t row = random.Below(game.RowCount) + 1;
    const int32_t col = random.Below(game.ColCount) + 1;
    if (game.Field[row][col] != MineCode) {
      game.Field[row][col] = MineCode;
      ++laid;
    }
  }
}

int32_t CountMinedNeighbours(const Game& game, int32_t row, int32_t col) {
  int32_t count = 0;
  for (const CellPos n : Neighbours)
    if (game.Field[row + n.Row][col + n.Col] == MineCode) ++count;
  return count;
}

void CountNeighbours(Game& game) {
  for (int32_t row = 1; row <= game.RowCount; ++row)
    for (int32_t col = 1; col <= game.ColCount; ++col)
      if (game.Field[row][col] != MineCode)
        game.Field[row][col] = CountMinedNeighbours(game, row, col);
}

}  // namespace

void ClockRandom::SeedFromClock() {
  const auto ticks =
      static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
  engine_.seed(seed);
}

int32_t ClockRandom::Below(int32_t bound) {
  return std::uniform_int_distribution<int32_t>(0, bound - 1)(engine_);
}

void SetUpBoard(Game& game, int32_t rows, int32_t cols, int32_t mines, RandomSource& random) {
  game.RowCount = rows;
  game.ColCount = cols;
  game.MineCount = mines;
  for (int32_t row = 0; row <= rows + 1; ++row)
    for (int32_t col = 0; col <= cols + 1; ++col) game.Field[row][col] = RingCode;
  NewGame(game, random);
}

void NewGame(Game& game, RandomSource& random) {
  ClearPlayingCells(game);
  random.SeedFromClock();
  LayMines(game, random);
  CountNeighbours(game);
  game.GameState = StateFresh;
  game.MinesFlagged = 0;
  game.FlagCount = 0;
}

}  // namespace zorvik
