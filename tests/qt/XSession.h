// A private X server with a window manager for the tests that only a real window system can
// show (exposes, frames, window positions): Xvfb on a free display and openbox on it (or no
// manager at all), started and ended by the test itself, and a connection of its own to look at the
// screen and to play the player's part there.
#pragma once

#include <sys/types.h>
#include <QApplication>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <initializer_list>

#include "OtherProgram.h"
#include "qt/Looks.h"

struct _XDisplay;

class XSession final : public OtherProgram {
 public:
  enum class Manager { Openbox, None };

  // Starts the server and the window manager (none: a bare server, as a kiosk session has) and
  // waits until the manager runs; on failure, failure() says what did not start, and whatever did
  // start is ended again.
  explicit XSession(Manager manager = Manager::Openbox);
  // Ends the processes that it started, by their ids.
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool running() const { return failure_.isEmpty(); }
  const QString& failure() const { return failure_; }
  QString display() const { return QStringLiteral(":%1").arg(number_); }

  // The frame window's outer rectangle, border included.
  QRect outerFrame(unsigned long window) const override;
  // Drags the frame's bottom right corner by `by`, as the player resizes a window; whether the
  // frame took the new size.
  bool resizeByFrame(unsigned long window, QSize by) const;
  void close(unsigned long window) const override;
  void minimise(unsigned long window) const override;
  void restore(unsigned long window) const override;
  void setMaximised(unsigned long window, bool maximised) const override;
  // As a pager asks the window manager.
  void sendToDesktop(unsigned long window, long desktop) const;
  // The covering window is the server's own, black and not managed.
  void cover(QRect area) override;
  void uncover() override;
  // Through the X server's test extension, as the player's keys (as "Menu", "F10", "Shift_L").
  void typeKeys(const QStringList& keys, const QStringList& held = {}) const override;
  // As xdotool does on the player's command.
  void destroy(unsigned long window) const override;
  void resize(unsigned long window, QSize size) const override;
  void move(unsigned long window, QPoint to) const override;
  // The question: the frame that a window of the session's own, never shown, would have.
  void settle() const override;
  void ping(unsigned long window) override;
  bool answered() override;
  // The top-level window of another client whose title is `title`; 0 when there is none.
  unsigned long windowTitled(const QString& title) const;
  // A window's property of 32-bit values (window, atom or cardinal ones), empty where it has none.
  QList<unsigned long> property(unsigned long window, const char* name) const;
  unsigned long atom(const char* name) const;
  // Whether the window manager has the client window iconified (its WM_STATE).
  bool iconic(unsigned long window) const;

 private:
  bool startServer();
  bool startWindowManager();
  bool waitForWindowManager();
  void stop(pid_t& pid) const;
  // A client message about the window to the window manager, through the root window.
  void askManager(unsigned long window, const char* message,
                  std::initializer_list<long> data) const;

  QString failure_;
  int number_ = -1;
  pid_t server_ = -1;
  pid_t manager_ = -1;
  _XDisplay* connection_ = nullptr;
  unsigned long cover_ = 0;
  unsigned long asker_ = 0;  // the window that settle() asks for
  long pings_ = 0;           // the last ping's number
  bool answered_ = false;
  // The window manager's settings and log: its own, so that the player's do not count.
  QTemporaryDir configHome_;
};

// The main of a test of the windows on an X server of its own, with `manager` on it: the test's
// slots run there with the game's looks, or the test is skipped where the server cannot start.
template <typename Test>
int RunOnXServer(int argc, char** argv, XSession::Manager manager) {
  constexpr int SkipCode = 77;  // CTest's SKIP_RETURN_CODE for these tests
  XSession x(manager);
  if (!x.running()) {
    std::printf("SKIP: %s\n", qPrintable(x.failure()));
    return SkipCode;
  }
  qputenv("DISPLAY", x.display().toLocal8Bit());
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  zorvik::UseGameLooks();
  Test test(x);
  return QTest::qExec(&test, argc, argv);
}
