// GoogleTest's main for the windows' shared scenarios on a real X server with a window manager
// (Xvfb and openbox, started and ended here): what the screen shows, what the window manager does,
// and another program there (XSession) that moves, covers, closes, resizes and destroys the windows
// and types the player's keys. Skipped where the server cannot start.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdio>

#include "OtherProgram.h"
#include "XSession.h"
#include "qt/Application.h"

int main(int argc, char** argv) {
  constexpr int SkipCode = 77;  // CTest's SKIP_RETURN_CODE for this test
  XSession x(XSession::Manager::Openbox);
  if (!x.running()) {
    std::printf("SKIP: %s\n", qPrintable(x.failure()));
    return SkipCode;
  }
  qputenv("DISPLAY", x.display().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "xcb");
  // No session bus, so no accessibility bridge, whose bus would take some of the readers' events
  // past Qt's own path, where the driver hears them.
  const QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + runtime.path().toLocal8Bit() + "/none");
  const auto app = zorvik::StartApplication();
  zorvik::scenarios::UseOtherProgram(&x);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
