// The windows' labels, drawn by the window they lie on.
#pragma once

#include "win32/WinApi.h"

#include <span>
#include <string>
#include <string_view>

#include "forms/Layouts.h"

namespace zorvik {

// A label as the classic toolkit has it: no window of its own, drawn by its parent's paint
// message, its designed text in its font and colour at its place fitted to the text (FitLabel).
class TLabel {
 public:
  explicit TLabel(const ControlLayout& layout);
  std::string_view Text() const { return layout_.Text; }
  // Its place in its parent's client area.
  const Bounds& Place() const { return place_; }
  void Paint(HDC dc) const;

 private:
  const ControlLayout& layout_;
  std::wstring text_;
  Bounds place_;
};
// The window's paint message: its background, then the labels on it.
void PaintLabels(HWND window, std::span<const TLabel* const> labels);

}  // namespace zorvik
