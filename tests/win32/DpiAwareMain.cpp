// The windows' tests run as the program does: dpi-aware, so that the windows' pixels are their
// own at any font setting.
#include <gtest/gtest.h>

#include "win32/WinApi.h"

int main(int argc, char** argv) {
  SetProcessDPIAware();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
