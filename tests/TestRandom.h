// Generators for tests: one whose clock seeding is a no-op, so a seed reproduces a layout, and one
// that plays back a script and records what it was asked.
#pragma once

#include <cstdint>
#include <vector>

#include "Game.h"

class SeededRandom : public zorvik::ClockRandom {
 public:
  explicit SeededRandom(uint32_t seed) { engine_.seed(seed); }
  void SeedFromClock() override {}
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
