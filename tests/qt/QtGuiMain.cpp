// GoogleTest's main for tests that need Qt's GUI (fonts, images, the windows): on the offscreen
// platform, the application started as the program starts it, with its fonts and looks.
#include <gtest/gtest.h>

#include "qt/Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const auto app = zorvik::StartApplication();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
