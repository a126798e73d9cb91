// The settings window's numeric field, its text, keys and value, whatever toolkit shows it (what
// the field does as a whole: forms/SpinEdit.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "forms/Keys.h"
#include "forms/Layouts.h"

namespace zorvik {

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

}  // namespace zorvik
