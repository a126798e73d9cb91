// The settings window's numeric field, whatever toolkit shows it:
// - typed characters: digits, "+", "-", the locale's decimal separator and control characters
//   other than Enter go in; any other is refused with the error beep; pasted text is not
//   filtered, and Enter only beeps;
// - the buttons and the Up and Down keys step the number the text holds (the minimum when it holds
//   none) by one, clamped; held down, a button repeats after 400 ms and then every 100 ms while
//   the pointer stays on it (StepButton.h);
// - when the focus moves to another control of the window, a whole number outside the range
//   becomes the nearer bound, and any other text stays as typed.
// A front end's field holds the text and tells this one what the player did.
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

// The toolkit's edit control that shows the field: its text, in UTF-8, and its focus.
class FieldControl {
 public:
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view utf8) = 0;
  // The keyboard's focus goes into the field, as a click in it would put it there.
  virtual void TakeFocus() = 0;
  // The whole text selected, as the focus reached by Tab selects it: what is typed replaces it.
  virtual void SelectAll() = 0;

 protected:
  ~FieldControl() = default;
};

class NumericField {
 public:
  NumericField(const FieldLayout& layout, FieldControl& control);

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
  void TakeFocus() { control_.TakeFocus(); }

 private:
  FieldControl& control_;
  int32_t min_;
  int32_t max_;
};

}  // namespace zorvik
