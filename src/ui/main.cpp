#include <QApplication>

#include "Beep.h"
#include "FontConfiguration.h"
#include "Forms.h"
#include "Looks.h"
#include "Session.h"
#include "Unit3.h"

int main(int, char**) {
  zorvik::KeepToTheSession();
  zorvik::LoadFontConfiguration();
  zorvik::UseGameScaling();
  // The game window's menu bar is its own, never the desktop's global menu.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // The program takes no command line: Qt is handed the program's name alone, so that options
  // such as -style or -reverse change nothing. (The parameters are there for the Windows entry
  // point, which passes them on.)
  int argc = 1;
  char name[] = "zorvik";
  char* argv[] = {name, nullptr};
  zorvik::HoldStartMessages();
  QApplication app(argc, argv);
  zorvik::ReleaseStartMessages();
  // A steady text cursor: a blinking one would wake the program twice a second while it waits.
  QApplication::setCursorFlashTime(0);
  zorvik::UseGameLooks();
  zorvik::SetBeepHandler(QApplication::beep);
  zorvik::CreateForms();
  zorvik::Form3->show();
  const int result = QApplication::exec();
  zorvik::DestroyForms();
  return result;
}
