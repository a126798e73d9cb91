// Any cell code in any mode, drawn onto the real Qt canvas: nothing may be drawn outside the
// cell's rectangle, and nothing read or written out of bounds.
#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>

#include "Geometry.h"
#include "Looks.h"
#include "Painter.h"
#include "QtCanvas.h"

namespace {

constexpr QRgb Untouched = 0xff123456;
// Lives as long as the process: Qt cannot take its application down from an exit handler.
QGuiApplication* application = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "fuzz_painter";
  static char* argv[] = {name, nullptr};
  application = new QGuiApplication(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  // A 3 by 3 board: every position a cell can have relative to its neighbours.
  QImage image(zorvik::BoardPixels(3), zorvik::BoardPixels(3), QImage::Format_RGB32);
  zorvik::QtCanvas canvas(image, zorvik::WindowFont());
  while (input.remaining_bytes() > 0) {
    image.fill(Untouched);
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
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((x < r.X1 || x >= r.X2 || y < r.Y1 || y >= r.Y2) && image.pixel(x, y) != Untouched)
          std::abort();
  }
  return 0;
}
