// The settings window's numeric field (forms/NumericField.h says what it does): an edit control
// with an up and a down button inside its right edge. The system's up-down control keeps a position
// of its own and repeats on its own timing, so the buttons are ours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/NumericField.h"
#include "forms/StepButton.h"
#include "win32/Window.h"

namespace zorvik {

struct DrawnPart;
class TSpinEdit;

// A repeat timer of a window's own: its WM_TIMER messages call Fire.
class WindowTimer final : public RepeatTimer {
 public:
  explicit WindowTimer(const HWND& window) : window_(window) {}
  void Start(int32_t ms, std::function<void()> fire) override;
  void Stop() override;
  void Fire();

  static constexpr UINT_PTR Id = 1;

 private:
  const HWND& window_;
  std::function<void()> fire_;
};

// The field's two buttons, the up button above the down one, in one window: each drawn pushed
// while it is held with the pointer on it.
class TSpinButtons final : public Window {
 public:
  // At `places`, in the field's coordinates.
  TSpinButtons(TSpinEdit& field, const FieldButtonPlaces& places);

  StepButton Up;
  StepButton Down;
  // The button's place in this window's client area: the up button's for a delta of 1, the down
  // button's for -1.
  Bounds ButtonPlace(int32_t delta) const;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The button at the client point; none between them.
  StepButton* ButtonAt(POINT at);
  void Paint();
  // The buttons as a screen reader is told them.
  std::vector<DrawnPart> ReaderParts() const;

  TSpinEdit& field_;
  FieldButtonPlaces places_;  // in the field's coordinates
  WindowTimer timer_;         // the held button's, one at a time
  StepButton* held_ = nullptr;
};

class TSpinEdit final : public FieldControl {
 public:
  TSpinEdit(HWND parent, const FieldLayout& layout, int32_t value);
  ~TSpinEdit();
  TSpinEdit(const TSpinEdit&) = delete;
  TSpinEdit& operator=(const TSpinEdit&) = delete;

  int32_t Value() const { return Field.Value(); }
  std::string Text() const override;
  void SetText(std::string_view utf8) override;
  void TakeFocus() override { SetFocus(Handle); }
  void SelectAll() override { SendMessageW(Handle, EM_SETSEL, 0, -1); }
  // The held buttons repeat through `timer` from now on.
  void UseRepeatTimer(RepeatTimer& timer);
  // For a screen reader: its label's text.
  std::string_view Name() const { return name_; }
  const FieldLayout& Layout() const { return layout_; }

  HWND Handle;
  NumericField Field;
  TSpinButtons Buttons;

 private:
  static LRESULT CALLBACK Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A typed UTF-16 unit; false when it is refused. A character beyond the basic plane comes as
  // two units and is judged, and refused, once.
  bool TakesTyped(wchar_t unit);

  const FieldLayout& layout_;
  WNDPROC editProc_;
  std::string_view name_;
  wchar_t highSurrogate_ = 0;
};

}  // namespace zorvik
