// Any cell code in any mode, drawn onto the pixel canvas (its text left out): nothing may be drawn
// outside the cell's rectangle, and nothing read or written out of bounds.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

#include "game/Geometry.h"
#include "paint/Painter.h"
#include "paint/PixelCanvas.h"

namespace {

constexpr uint32_t Untouched = 0xff123456;
// A 3 by 3 board: every position a cell can have relative to its neighbours. Its rows are longer
// than it is wide, so that a write past the right edge shows too.
constexpr int32_t Side = zorvik::BoardPixels(3);
constexpr int32_t Stride = Side + 7;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  std::vector<uint32_t> pixels(static_cast<size_t>(Stride) * Side);
  zorvik::PixelCanvas canvas({pixels.data(), Side, Side, Stride});
  while (input.remaining_bytes() > 0) {
    std::fill(pixels.begin(), pixels.end(), Untouched);
    const int32_t row = input.ConsumeIntegralInRange<int32_t>(1, 3);
    const int32_t col = input.ConsumeIntegralInRange<int32_t>(1, 3);
    const int32_t code = input.ConsumeBool() ? input.ConsumeIntegral<int32_t>()
                                             : input.ConsumeIntegralInRange<int32_t>(-3, 309);
    const int32_t mode = input.ConsumeBool() ? input.ConsumeIntegral<int32_t>()
                                             : input.ConsumeIntegralInRange<int32_t>(0, 2);
    if (input.ConsumeBool())
      zorvik::DrawCell(canvas, row, col, code, mode);
    else
      zorvik::DrawClearedFlag(canvas, row, col);
    const zorvik::Rect r = zorvik::CellRect(row, col);
    for (int y = 0; y < Side; ++y)
      for (int x = 0; x < Stride; ++x)
        if ((x < r.X1 || x >= r.X2 || y < r.Y1 || y >= r.Y2) &&
            pixels[static_cast<size_t>(y) * Stride + x] != Untouched)
          std::abort();
  }
  return 0;
}
