#include "forms/StepButton.h"

namespace zorvik {

namespace {

constexpr int32_t FieldButtonWidth = 15;

}  // namespace

StepButton::StepButton(NumericField& field, int32_t delta, RepeatTimer& timer)
    : field_(field), delta_(delta), timer_(&timer) {}

void StepButton::Press() {
  held_ = on_ = true;
  field_.TakeFocus();
  field_.StepBy(delta_);
  timer_->Start(FieldRepeatDelayMs, [this] { Repeat(); });
}

void StepButton::MovePointer(bool onButton) { on_ = onButton; }

void StepButton::Release() {
  if (!held_) return;
  held_ = on_ = false;
  timer_->Stop();
}

void StepButton::UseTimer(RepeatTimer& timer) {
  timer_->Stop();
  timer_ = &timer;
}

void StepButton::Repeat() {
  // Off the button, the repeat only pauses: back on it, the next step comes at the interval.
  if (on_) field_.StepBy(delta_);
  timer_->Start(FieldRepeatIntervalMs, [this] { Repeat(); });
}

std::string StepButtonName(std::string_view fieldName, int32_t delta) {
  return std::string(fieldName) + (delta > 0 ? ", больше" : ", меньше");
}

FieldButtonPlaces PlaceFieldButtons(const Bounds& inside, int32_t dpi) {
  const int32_t width = ScaleToDpi(FieldButtonWidth, dpi);
  const int32_t left = inside.Left + inside.Width - width;
  const int32_t upper = inside.Height / 2;
  return {{left, inside.Top, width, upper},
          {left, inside.Top + upper, width, inside.Height - upper}};
}

}  // namespace zorvik
