// Games for tests: generators whose layouts can be reproduced, and boards laid out by hand.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "game/Game.h"
#include "game/Geometry.h"

class SeededRandom : public zorvik::RandomSource {
 public:
  explicit SeededRandom(uint32_t seed) : engine_(seed) {}
  void SeedFromClock() override {}
  int32_t Below(int32_t bound) override {
    return std::uniform_int_distribution<int32_t>(0, bound - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

class ScriptedRandom : public zorvik::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int32_t> script) : script_(std::move(script)) {}
  void SeedFromClock() override { ++seeds; }
  int32_t Below(int32_t bound) override {
    bounds.push_back(bound);
    bool seeded = seeds > 0;
    seededBeforeDraw = seededBeforeDraw && seeded;
    return script_.at(next_++);
  }

  int seeds = 0;
  bool seededBeforeDraw = true;
  std::vector<int32_t> bounds;

 private:
  std::vector<int32_t> script_;
  size_t next_ = 0;
};

// A board with its mines where the caller says, laid out by the real new-game code.
inline zorvik::Game LaidOut(int32_t rows, int32_t cols, const std::vector<zorvik::CellPos>& mines) {
  std::vector<int32_t> script;
  for (const zorvik::CellPos& mine : mines) {
    script.push_back(mine.Row - 1);
    script.push_back(mine.Col - 1);
  }
  ScriptedRandom random(script);
  zorvik::Game game;
  zorvik::SetUpBoard(game, rows, cols, static_cast<int32_t>(mines.size()), random);
  return game;
}

// The client pixel in the middle of a cell.
inline int32_t MiddleOf(int32_t index) { return (index - 1) * zorvik::CellSize + 20; }
