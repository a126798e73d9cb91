// The settings window's numeric field: an edit control with an up and a down button inside its
// right edge. The system's up-down control keeps a position of its own and repeats on its own
// timing, so the buttons are ours:
// - typed characters: digits, "+", "-", the locale's decimal separator and control characters
//   other than Enter go in; any other is refused with the error beep; pasted text is not
//   filtered, and Enter only beeps;
// - the buttons and the Up and Down keys step the number the text holds (the minimum when it holds
//   none) by one, clamped; held down, a button repeats after 400 ms and then every 100 ms;
// - when the focus moves to another control of the window, a whole number outside the range
//   becomes the nearer bound, and any other text stays as typed.
#pragma once

#include <cstdint>
#include <string>

#include "Layouts.h"
#include "Window.h"

namespace zorvik {

class TSpinEdit;

// One of the field's two buttons. A press steps at once and puts the focus into the field; held
// down, it steps again after 400 ms and then every 100 ms while the pointer stays on it.
class TSpinButton final : public Window {
 public:
  TSpinButton(TSpinEdit& field, int32_t delta);

  static constexpr UINT_PTR RepeatTimer = 1;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Press();
  void Release();
  void Paint();

  TSpinEdit& field_;
  int32_t delta_;
  bool held_ = false;  // pressed, whether or not the pointer is on it
  bool down_ = false;  // pressed with the pointer on it: drawn pushed, and repeating
};

class TSpinEdit final {
 public:
  TSpinEdit(HWND parent, const FieldLayout& layout, int32_t value);
  ~TSpinEdit();
  TSpinEdit(const TSpinEdit&) = delete;
  TSpinEdit& operator=(const TSpinEdit&) = delete;

  // The value as the game reads it: the text's number clamped to the range, or the minimum.
  int32_t Value() const;
  void StepBy(int32_t delta);
  std::string Text() const;  // UTF-8
  void SetText(std::string_view utf8);

  HWND Handle;
  TSpinButton UpButton;
  TSpinButton DownButton;

 private:
  static LRESULT CALLBACK Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A typed UTF-16 unit; false when it is refused. A character beyond the basic plane comes as
  // two units and is judged, and refused, once.
  bool TakesTyped(wchar_t unit);
  void PlaceButtons();

  int32_t min_;
  int32_t max_;
  WNDPROC editProc_;
  wchar_t highSurrogate_ = 0;
};

}  // namespace zorvik
