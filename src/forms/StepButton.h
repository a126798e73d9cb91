// The numeric field's two step buttons, held down under the pointer, and where they lie (what the
// field does as a whole: NumericField.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "forms/Layouts.h"
#include "forms/NumericField.h"

namespace zorvik {

inline constexpr int32_t FieldRepeatDelayMs = 400;
inline constexpr int32_t FieldRepeatIntervalMs = 100;

// Calls back once, a given time from now; a held step button repeats through it. Each toolkit has
// one of its own, and tests a clock that they move on by hand.
class RepeatTimer {
 public:
  virtual ~RepeatTimer() = default;
  // Replaces any call still pending.
  virtual void Start(int32_t ms, std::function<void()> fire) = 0;
  virtual void Stop() = 0;
};

// One of the field's two step buttons under the pointer's left button.
class StepButton {
 public:
  StepButton(NumericField& field, int32_t delta, RepeatTimer& timer);

  // Puts the focus into its field, as a click in the field would, and steps at once, and again
  // after 400 ms and then every 100 ms while it is held with the pointer on it.
  void Press();
  void MovePointer(bool onButton);
  void Release();
  bool Held() const { return held_; }
  bool Pushed() const { return held_ && on_; }  // drawn pushed, and repeating
  int32_t Delta() const { return delta_; }
  void UseTimer(RepeatTimer& timer);

 private:
  void Repeat();

  NumericField& field_;
  int32_t delta_;
  RepeatTimer* timer_;
  bool held_ = false;
  bool on_ = false;
};

// A step button's name for a screen reader: its field's name (the field's label's text) and what
// it does to the number, as "по горизонтали, больше" and "по горизонтали, меньше".
std::string StepButtonName(std::string_view fieldName, int32_t delta);

// Where the two buttons lie inside the field's frame (`inside`, in the field's coordinates):
// stacked at its right edge, the upper one the smaller half when the height is odd. They are 15
// pixels wide as designed and scale with the form, as every control does with larger fonts.
struct FieldButtonPlaces {
  Bounds Up, Down;
};
FieldButtonPlaces PlaceFieldButtons(const Bounds& inside, int32_t dpi);

}  // namespace zorvik
