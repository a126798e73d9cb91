#include "game/FieldValue.h"

#include <algorithm>

namespace zorvik {
namespace {

int DigitValue(char c, int base) {
  int value = base;
  if (c >= '0' && c <= '9')
    value = c - '0';
  else if (c >= 'a' && c <= 'f')
    value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    value = c - 'A' + 10;
  return value < base ? value : -1;
}

// Takes a radix prefix off the front of the digits and returns the base it names.
int TakeBase(std::string_view& digits) {
  if (digits.starts_with('$')) {
    digits.remove_prefix(1);
    return 16;
  }
  if (digits.starts_with("0x") || digits.starts_with("0X")) {
    digits.remove_prefix(2);
    return 16;
  }
  return 10;
}

}  // namespace

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  bool negative = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const int base = TakeBase(text);
  if (text.empty()) return std::nullopt;
  // The magnitude may reach 2^31 for a negative number; stop as soon as it passes that, so that
  // any run of digits is read in one pass without overflow.
  constexpr int64_t Limit = int64_t{1} << 31;
  int64_t magnitude = 0;
  for (const char c : text) {
    const int digit = DigitValue(c, base);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + digit;
    if (magnitude > Limit) return std::nullopt;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t ReadFieldValue(std::string_view text, int32_t min, int32_t max) {
  return std::clamp(ParseWholeNumber(text).value_or(min), min, max);
}

std::optional<int32_t> BoundOnLeaving(std::string_view text, int32_t min, int32_t max) {
  const std::optional<int32_t> number = ParseWholeNumber(text);
  if (!number || (*number >= min && *number <= max)) return std::nullopt;
  return std::clamp(*number, min, max);
}

int32_t StepFieldValue(std::string_view text, int32_t delta, int32_t min, int32_t max) {
  const int64_t from = ParseWholeNumber(text).value_or(min);
  return static_cast<int32_t>(std::clamp<int64_t>(from + delta, min, max));
}

}  // namespace zorvik
