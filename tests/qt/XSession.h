// A private X server with a window manager for the tests that only a real window system can
// show (exposes, frames, window positions): Xvfb on a free display and openbox on it (or no
// manager at all), started and ended by the test itself, and a connection of its own to look at the
// screen and to play the player's part there.
#pragma once

#include <sys/types.h>
#include <QApplication>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "qt/Looks.h"

struct _XDisplay;

class XSession {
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

  // The window manager's frame round a client window, as the screen has it: the frame window's
  // outer rectangle, border included.
  QRect outerFrame(unsigned long window) const;
  // Drags the frame's bottom right corner by `by`, as the player resizes a window; whether the
  // frame took the new size.
  bool resizeByFrame(unsigned long window, QSize by) const;
  // Asks the window manager to minimise the window, or to bring it back, as a taskbar does.
  void minimise(unsigned long window) const;
  void restore(unsigned long window) const;
  // Asks the window manager to maximise the window or to restore it from maximised, as the
  // frame's buttons do.
  void setMaximised(unsigned long window, bool maximised) const;
  // Lays a window of the server's own (black, not managed) over `area`, and takes it away.
  void cover(QRect area);
  void uncover();
  // Presses and releases the keys, each the X key symbol named (as "Right", "space", "Menu",
  // "F10"), the `held` ones (as "Shift_L") held round them, as the player types them on the window
  // with the focus.
  void typeKeys(const QStringList& keys, const QStringList& held = {}) const;
  // Destroys, resizes or moves a window of another client, as a hostile or careless program may
  // (or xdotool on the player's command).
  void destroy(unsigned long window) const;
  void resize(unsigned long window, QSize size) const;
  void move(unsigned long window, QPoint to) const;
  // The top-level window of another client whose title is `title`; 0 when there is none.
  unsigned long windowTitled(const QString& title) const;

 private:
  bool startServer();
  bool startWindowManager();
  bool waitForWindowManager();
  void stop(pid_t& pid) const;

  QString failure_;
  int number_ = -1;
  pid_t server_ = -1;
  pid_t manager_ = -1;
  _XDisplay* connection_ = nullptr;
  unsigned long cover_ = 0;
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
