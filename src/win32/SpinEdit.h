// The settings window's numeric field (forms/SpinEdit.h says what it does): an edit control with
// an up and a down button inside its right edge. The system's up-down control keeps a position of
// its own and repeats on its own timing, so the buttons are ours.
#pragma once

#include <cstdint>
#include <string>

#include "forms/SpinEdit.h"
#include "win32/Window.h"

namespace zorvik {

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

// One of the field's two buttons, drawn pushed while it is held with the pointer on it.
class TSpinButton final : public Window {
 public:
  TSpinButton(TSpinEdit& field, int32_t delta, const Bounds& place);

  StepButton Hold;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint();

  TSpinEdit& field_;
  WindowTimer timer_;
};

class TSpinEdit final : public FieldText {
 public:
  TSpinEdit(HWND parent, const FieldLayout& layout, int32_t value);
  ~TSpinEdit();
  TSpinEdit(const TSpinEdit&) = delete;
  TSpinEdit& operator=(const TSpinEdit&) = delete;

  int32_t Value() const { return Field.Value(); }
  std::string Text() const override;
  void SetText(std::string_view utf8) override;
  // The held buttons repeat through `timer` from now on.
  void UseRepeatTimer(RepeatTimer& timer);

  HWND Handle;
  NumericField Field;
  TSpinButton UpButton;
  TSpinButton DownButton;

 private:
  static LRESULT CALLBACK Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A typed UTF-16 unit; false when it is refused. A character beyond the basic plane comes as
  // two units and is judged, and refused, once.
  bool TakesTyped(wchar_t unit);

  WNDPROC editProc_;
  wchar_t highSurrogate_ = 0;
};

}  // namespace zorvik
