// A repeat timer whose time moves only when a test moves it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "forms/StepButton.h"

class ManualClock final : public zorvik::RepeatTimer {
 public:
  void Start(int32_t ms, std::function<void()> fire) override {
    due_ = now_ + ms;
    fire_ = std::move(fire);
  }
  void Stop() override { due_.reset(); }

  // Moves the time on by `ms`, firing what falls due on the way, each at its own time.
  void Advance(int32_t ms) {
    const int64_t end = now_ + ms;
    while (due_ && *due_ <= end) {
      now_ = *due_;
      due_.reset();
      const std::function<void()> fire = fire_;
      fire();
    }
    now_ = end;
  }

 private:
  int64_t now_ = 0;
  std::optional<int64_t> due_;
  std::function<void()> fire_;
};
