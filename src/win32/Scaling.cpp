/*
 * Reads the screen's vertical density once and scales designed places by it.
 */
#include "win32/Scaling.h"

#include "win32/WinApi.h"

namespace zorvik {

int32_t FormsDpi() {
  // Initialised on the first call; later calls reuse it.
  static const int32_t dpi = [] {
    HDC screen = GetDC(nullptr);
    const int32_t pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return pixelsPerInch;
  }();
  return dpi;
}

Bounds ScaledPlace(const Bounds& designed) { return ScaleToDpi(designed, FormsDpi()); }

}  // namespace zorvik
