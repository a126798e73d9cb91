// The program's start before its windows: what it takes from the session, its fonts and scaling,
// and Qt's application object with the program's looks and beep.
#pragma once

#include <QApplication>
#include <memory>

namespace zorvik {

// Settles the session, the font configuration and the split of the screen's density, then makes
// the application object, without the command line: Qt is handed the program's name alone, so
// that options such as -style or -reverse change nothing. A display that cannot be opened ends the
// program here with one plain line on stderr and status 1.
std::unique_ptr<QApplication> StartApplication();

}  // namespace zorvik
