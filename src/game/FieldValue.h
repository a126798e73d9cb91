// How the game reads the text of a settings field. Total for any bytes of any length.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvik {

// The text as a 32-bit signed whole number: leading blanks, then an optional sign, then decimal
// digits or hexadecimal digits after "$" or "0x". Nothing may follow. Empty when the text is not
// such a number or the number does not fit in 32 bits.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

// The value the game takes from a field: the number clamped to min..max, or min when the text
// holds no number.
int32_t ReadFieldValue(std::string_view text, int32_t min, int32_t max);

// The bound that replaces a field's text when the focus leaves it: the nearer one when the text is
// a whole number outside min..max. Empty when the text stays as it is, a number within the range
// or any text that is not a whole number.
std::optional<int32_t> BoundOnLeaving(std::string_view text, int32_t min, int32_t max);

// The value after one step of the up or down button: from the number the text holds (min when it
// holds none), moved by delta and clamped to min..max.
int32_t StepFieldValue(std::string_view text, int32_t delta, int32_t min, int32_t max);

}  // namespace zorvik
