// The program's start before its windows: its command line, what it takes from the session, its
// fonts and scaling, and Qt's application object with the program's looks and beep.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace zorvik {

// What the program answers to its command line instead of starting: the text and the exit
// status, the text for standard output when the status is 0, else for standard error.
struct CommandLineReply {
  int status;
  QString text;
};

// The reply to the arguments (the program's name first): the usage for -h or --help, the name
// and version for --version, and one line naming what is wrong, with status 2, for an option
// that neither the program nor Qt takes, an option left without its value, or any other
// argument. None when the game is to start, with Qt's own options (-platform, -display, -style…)
// left for the application object. Needs no application object, so no display and no bus.
std::optional<CommandLineReply> ReplyToCommandLine(const QStringList& arguments);

// Prints the reply to the process's command line, if there is one, and returns its exit status: 1
// where the answer to --help or --version could not be written, with a line on stderr.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// Settles the session, the font configuration and the split of the screen's density, then makes
// the application object, which takes its own options from `argc` and `argv` and keeps them for
// its whole life. The application's name is the program's however it was started, as the desktop
// and the screen readers know it. A platform or a display that cannot show the windows ends the
// program here with one line on stderr and status 1 (Session.h says which).
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);
// The same with the program's name alone for arguments: for the test programs and the fuzz
// target, whose arguments are their own and none of Qt's.
std::unique_ptr<QApplication> StartApplication();

}  // namespace zorvik
