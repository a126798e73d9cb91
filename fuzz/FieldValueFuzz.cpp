// The settings fields' reader against a second reader written another way: any bytes, any
// length, several ranges. Both must agree, and the real one must be total.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "game/FieldValue.h"

namespace {

// Deliberately plain: strip, split off the sign and the prefix, insist on digits, drop leading
// zeros and judge the length before any arithmetic.
std::optional<int64_t> ReferenceParse(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string_view rest = text.substr(i);
  int base = 10;
  if (rest.substr(0, 1) == "$") {
    base = 16;
    rest.remove_prefix(1);
  } else if (rest.substr(0, 2) == "0x" || rest.substr(0, 2) == "0X") {
    base = 16;
    rest.remove_prefix(2);
  }
  if (rest.empty()) return std::nullopt;
  const std::string_view digits = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
  if (rest.find_first_not_of(digits) != std::string_view::npos) return std::nullopt;
  while (rest.size() > 1 && rest.front() == '0') rest.remove_prefix(1);
  if (rest.size() > (base == 16 ? 8u : 10u)) return std::nullopt;
  const int64_t magnitude = std::strtoll(std::string(rest).c_str(), nullptr, base);
  const int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return value;
}

int64_t ReferenceClamp(int64_t v, int64_t min, int64_t max) {
  return v < min ? min : v > max ? max : v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int64_t> expected = ReferenceParse(text);
  const std::optional<int32_t> parsed = zorvik::ParseWholeNumber(text);
  if (expected.has_value() != parsed.has_value() || (parsed && *parsed != *expected)) std::abort();
  const int32_t ranges[][2] = {{6, 16}, {1, 20}, {INT32_MIN, INT32_MAX}, {-5, -5}};
  for (const auto& [min, max] : ranges) {
    const int64_t value = expected.value_or(min);
    if (zorvik::ReadFieldValue(text, min, max) != ReferenceClamp(value, min, max)) std::abort();
    for (const int32_t delta : {1, -1}) {
      if (zorvik::StepFieldValue(text, delta, min, max) != ReferenceClamp(value + delta, min, max))
        std::abort();
    }
  }
  return 0;
}
