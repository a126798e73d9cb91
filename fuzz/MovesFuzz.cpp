// Sequences of presses over the whole 32-bit range, new games and settings changes, run through
// the real model and painter (on a canvas that draws nowhere), with the game's invariants checked
// after every step.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "Invariants.h"
#include "game/Game.h"
#include "game/Moves.h"
#include "paint/NullCanvas.h"
#include "paint/Painter.h"

namespace {

// Lays out mines where the input says, falling back to a fixed generator once it runs dry (every
// cell must stay reachable, or laying the mines could never end).
class InputRandom final : public zorvik::RandomSource {
 public:
  explicit InputRandom(FuzzedDataProvider& input) : input_(input) {}
  void SeedFromClock() override {}
  int32_t Below(int32_t bound) override {
    if (input_.remaining_bytes() > 0) return input_.ConsumeIntegralInRange<int32_t>(0, bound - 1);
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(fallback_);
  }

 private:
  FuzzedDataProvider& input_;
  std::minstd_rand fallback_;
};

void Require(const std::string& error, const char* step) {
  if (error.empty()) return;
  std::fprintf(stderr, "after %s: %s\n", step, error.c_str());
  std::abort();
}

void ChangeSettings(zorvik::Game& game, FuzzedDataProvider& input, InputRandom& random) {
  const zorvik::Game before = game;
  const int32_t rows = input.ConsumeIntegralInRange<int32_t>(zorvik::MinSide, zorvik::MaxSide);
  const int32_t cols = input.ConsumeIntegralInRange<int32_t>(zorvik::MinSide, zorvik::MaxSide);
  const int32_t mines = input.ConsumeIntegralInRange<int32_t>(zorvik::MinMines, zorvik::MaxMines);
  zorvik::SetUpBoard(game, rows, cols, mines, random);
  Require(invariants::CheckSettings(before, game), "new settings");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  InputRandom random(input);
  zorvik::NullCanvas canvas;
  zorvik::Game game;
  // Whatever an earlier board left beyond the ring.
  for (auto& row : game.Field)
    for (int32_t& code : row) code = input.ConsumeIntegral<int8_t>();
  ChangeSettings(game, input, random);
  while (input.remaining_bytes() > 0) {
    const uint8_t what = input.ConsumeIntegral<uint8_t>();
    if (what < 4) {
      ChangeSettings(game, input, random);
    } else if (what < 12) {
      const zorvik::Game before = game;
      zorvik::NewGame(game, random);
      Require(invariants::CheckNewGame(before, game), "a new game");
    } else {
      const auto button = static_cast<zorvik::MouseButton>(what % 4);
      // Mostly on or near the board, sometimes anywhere in the 32-bit range.
      const bool far = input.ConsumeBool();
      const int32_t x =
          far ? input.ConsumeIntegral<int32_t>() : input.ConsumeIntegralInRange<int32_t>(-100, 700);
      const int32_t y =
          far ? input.ConsumeIntegral<int32_t>() : input.ConsumeIntegralInRange<int32_t>(-100, 700);
      const zorvik::Game before = game;
      const zorvik::Move move = zorvik::PressBoard(game, button, x, y);
      zorvik::PaintMove(canvas, game, move);
      Require(invariants::CheckPress(before, game, button, x, y) + invariants::CheckGame(game),
              "a press");
    }
  }
  return 0;
}
