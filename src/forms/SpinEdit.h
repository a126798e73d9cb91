// What the settings window's numeric field does, whatever toolkit shows it:
// - typed characters: digits, "+", "-", the locale's decimal separator and control characters
//   other than Enter go in; any other is refused with the error beep; pasted text is not
//   filtered, and Enter only beeps;
// - the buttons and the Up and Down keys step the number the text holds (the minimum when it holds
//   none) by one, clamped; held down, a button repeats after 400 ms and then every 100 ms while
//   the pointer stays on it;
// - when the focus moves to another control of the window, a whole number outside the range
//   becomes the nearer bound, and any other text stays as typed.
// A front end's field holds the text and tells this one what the player did.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/Keys.h"
#include "forms/Layouts.h"

namespace zorvik {

inline constexpr int32_t FieldRepeatDelayMs = 400;
inline constexpr int32_t FieldRepeatIntervalMs = 100;

// Whether a field takes a character the player types.
bool IsTypeable(char32_t c, char32_t decimalSeparator);

// The keys a field takes itself, whatever is held with them: Up and Down step its number, and
// Enter only beeps, rather than pressing the window's default button.
enum class FieldKey { StepUp, StepDown, Enter };
std::optional<FieldKey> FieldKeyOf(KeyCode key);

// The field's text as the toolkit's edit control holds it, in UTF-8.
class FieldText {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view utf8) = 0;

 protected:
  ~FieldText() = default;
};

// Calls back once, a given time from now; a held step button repeats through it. Each toolkit has
// one of its own, and tests a clock that they move on by hand.
class RepeatTimer {
 public:
  virtual ~RepeatTimer() = default;
  // Replaces any call still pending.
  virtual void Start(int32_t ms, std::function<void()> fire) = 0;
  virtual void Stop() = 0;
};

class NumericField {
 public:
  NumericField(const FieldLayout& layout, FieldText& text);

  // The value as the game reads it: the text's number clamped to the range, or the minimum.
  int32_t Value() const;
  int32_t MinValue() const { return min_; }
  int32_t MaxValue() const { return max_; }
  void StepBy(int32_t delta);
  void PressKey(FieldKey key);
  // Whether a typed character goes in; a refused one beeps.
  bool TakeTyped(char32_t c, char32_t decimalSeparator) const;
  // Enter in the field: the error beep, and nothing else.
  void PressEnter() const;
  // The focus has moved to another control of the same window.
  void LeaveForAnotherControl();

 private:
  FieldText& text_;
  int32_t min_;
  int32_t max_;
};

// One of the field's two step buttons under the pointer's left button.
class StepButton {
 public:
  StepButton(NumericField& field, int32_t delta, RepeatTimer& timer);

  // Steps at once, and again after 400 ms and then every 100 ms while it is held with the
  // pointer on it.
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

// Where the two buttons lie inside the field's frame (`inside`, in the field's coordinates):
// stacked at its right edge, the upper one the smaller half when the height is odd. They are 15
// pixels wide as designed and scale with the form, as every control does with larger fonts.
struct FieldButtonPlaces {
  Bounds Up, Down;
};
FieldButtonPlaces PlaceFieldButtons(const Bounds& inside, int32_t dpi);

}  // namespace zorvik
