#include "qt/Application.h"

#include "forms/Beep.h"
#include "qt/FontConfiguration.h"
#include "qt/Looks.h"
#include "qt/Session.h"

namespace zorvik {

std::unique_ptr<QApplication> StartApplication() {
  KeepToTheSession();
  LoadFontConfiguration();
  UseGameScaling();
  // The game window's menu bar is its own, never the desktop's global menu.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // Qt keeps the arguments for the application's whole life.
  static int argc = 1;
  static char name[] = "zorvik";
  static char* argv[] = {name, nullptr};
  HoldStartMessages();
  auto app = std::make_unique<QApplication>(argc, argv);
  ReleaseStartMessages();
  // A steady text cursor: a blinking one would wake the program twice a second while it waits.
  QApplication::setCursorFlashTime(0);
  UseGameLooks();
  SetBeepHandler(QApplication::beep);
  return app;
}

}  // namespace zorvik
