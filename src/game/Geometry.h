// The one mapping between pixels and cells, shared by the painter and the mouse.
#pragma once

#include <cmath>
#include <cstdint>

namespace zorvik {

inline constexpr int32_t CellSize = 40;

struct CellPos {
  int32_t Row;
  int32_t Col;
  bool operator==(const CellPos&) const = default;
};

// A cell covers 41 by 41 pixels, right and bottom edges excluded, so that it shares its right and
// bottom border line with the next cells.
struct CellRect {
  int32_t x1, y1, x2, y2;
};

constexpr CellRect CellRectOf(int32_t Row, int32_t Col) {
  const int32_t x = (Col - 1) * CellSize;
  const int32_t y = (Row - 1) * CellSize;
  return {x, y, x + CellSize + 1, y + CellSize + 1};
}

// The board's size in pixels, last border lines included.
constexpr int32_t BoardPixels(int32_t cells) { return cells * CellSize + 1; }

// The cell a press at client pixel (X, Y) lands on: trunc(Y / 40 + 1), trunc(X / 40 + 1) in
// floating point, so that presses left of or above the client area map onto the ring's row 0 or
// column 0, and any 32-bit coordinate maps without overflow.
inline CellPos MapPress(int32_t X, int32_t Y) {
  const auto map = [](int32_t v) {
    return static_cast<int32_t>(std::trunc(static_cast<double>(v) / CellSize + 1));
  };
  return {map(Y), map(X)};
}

}  // namespace zorvik
