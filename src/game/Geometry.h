// The one mapping between pixels and cells, shared by the painter and the mouse.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace zorvik {

inline constexpr int32_t CellSize = 40;

struct CellPos {
  int32_t Row;
  int32_t Col;
  bool operator==(const CellPos&) const = default;
};

// The eight neighbours in the order the flood visits them: left, up, right, down, up-left,
// up-right, down-left, down-right. Counting mines may take them in any order.
inline constexpr std::array<CellPos, 8> Neighbours{
    {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// A rectangle of client pixels, right and bottom edges excluded, as the drawing calls take it.
struct Rect {
  int32_t X1, Y1, X2, Y2;
  bool operator==(const Rect&) const = default;
  constexpr bool IsEmpty() const { return X2 <= X1 || Y2 <= Y1; }
};

// The smallest rectangle holding both; an empty one adds nothing.
constexpr Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.X1, b.X1), std::min(a.Y1, b.Y1), std::max(a.X2, b.X2), std::max(a.Y2, b.Y2)};
}

// A cell covers 41 by 41 pixels, so that it shares its right and bottom border line with the
// next cells.
constexpr Rect CellRect(int32_t Row, int32_t Col) {
  const int32_t x = (Col - 1) * CellSize;
  const int32_t y = (Row - 1) * CellSize;
  return {x, y, x + CellSize + 1, y + CellSize + 1};
}

// The board's size in pixels, last border lines included.
constexpr int32_t BoardPixels(int32_t cells) { return cells * CellSize + 1; }

// The whole board from the client area's origin.
constexpr Rect BoardRect(int32_t RowCount, int32_t ColCount) {
  return {0, 0, BoardPixels(ColCount), BoardPixels(RowCount)};
}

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
