#include "forms/Unit2.h"

#include <utility>

namespace zorvik {

std::string AboutBoxText() {
  std::string text;
  for (const ControlLayout* label : AboutBoxLayout::Texts)
    text.append(text.empty() ? "" : ". ").append(label->Text);
  return text;
}

void AboutBox::FormShow() {
  if (!std::exchange(shownBefore_, true)) {
    firstShowing_ = true;
    frontEnd_.PlaceOuterCorner(centredAt_ = CentredCorner());
  } else if (destroyedAt_) {
    frontEnd_.PlaceOuterCorner(*std::exchange(destroyedAt_, std::nullopt));
  }
}

void AboutBox::Framed() {
  // Unless the player has moved it meanwhile.
  if (!firstShowing_ || frontEnd_.OuterCorner() != centredAt_) return;
  const Point centred = CentredCorner();
  if (centred != centredAt_) frontEnd_.PlaceOuterCorner(centredAt_ = centred);
}

void AboutBox::OKButtonClick() { frontEnd_.EndModal(ModalResult::Ok); }

void AboutBox::FormClose() { frontEnd_.EndModal(ModalResult::Cancel); }

void AboutBox::FormDestroyed() {
  destroyedAt_ = frontEnd_.OuterCorner();
  frontEnd_.EndModal(ModalResult::Cancel);
}

bool AboutBox::FormKeyDown(KeyCode key) { return key == KeyCode::Escape; }

Point AboutBox::CentredCorner() const {
  const Extent outer = frontEnd_.OuterSize();
  const Bounds centred = PlaceInside(CentreIn(outer.Width, outer.Height, frontEnd_.Screen()),
                                     frontEnd_.AvailableArea());
  return {centred.Left, centred.Top};
}

}  // namespace zorvik
