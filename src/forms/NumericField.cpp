#include "forms/NumericField.h"

#include "forms/Beep.h"
#include "game/FieldValue.h"

namespace zorvik {

bool IsTypeable(char32_t c, char32_t decimalSeparator) {
  const bool control = (c < 0x20 || c == 0x7f) && c != U'\r';
  return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == decimalSeparator || control;
}

NumericField::NumericField(const FieldLayout& layout, FieldControl& control)
    : control_(control), min_(layout.MinValue), max_(layout.MaxValue) {}

int32_t NumericField::Value() const { return ReadFieldValue(control_.Text(), min_, max_); }

std::optional<FieldKey> FieldKeyOf(KeyCode key) {
  switch (key) {
    case KeyCode::Up:
      return FieldKey::StepUp;
    case KeyCode::Down:
      return FieldKey::StepDown;
    case KeyCode::Enter:
      return FieldKey::Enter;
    default:
      return std::nullopt;
  }
}

void NumericField::PressKey(FieldKey key) {
  if (key == FieldKey::Enter) {
    PressEnter();
    return;
  }
  StepBy(key == FieldKey::StepUp ? 1 : -1);
}

void NumericField::StepBy(int32_t delta) {
  control_.SetText(std::to_string(StepFieldValue(control_.Text(), delta, min_, max_)));
}

bool NumericField::TakeTyped(char32_t c, char32_t decimalSeparator) const {
  if (IsTypeable(c, decimalSeparator)) return true;
  ErrorBeep();
  return false;
}

void NumericField::PressEnter() const { ErrorBeep(); }

void NumericField::LeaveForAnotherControl() {
  if (const std::optional<int32_t> bound = BoundOnLeaving(control_.Text(), min_, max_))
    control_.SetText(std::to_string(*bound));
}

}  // namespace zorvik
