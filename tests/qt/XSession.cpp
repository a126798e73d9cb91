#include "XSession.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// After Qt's headers: Xlib's macros (None, Bool, Status...) would clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr int StartTimeoutMs = 10000;

// Starts `args` with the environment `environment` and the standard output `output` (-1 keeps
// none), as a child that the kernel ends should this process die before it could end it.
// Returns the child's id, or -1.
pid_t Start(const std::vector<std::string>& args, const std::vector<std::string>& environment,
            int output) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The child: only calls that are safe between fork and exec.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(output >= 0 ? output : quiet, STDOUT_FILENO);
  dup2(quiet, STDERR_FILENO);
  close_range(3, ~0U, 0);  // nothing else of this process's
  execvpe(argv[0], argv.data(), envp.data());
  _exit(127);
}

// This process's environment with `extra` (NAME=value entries) put in or over it.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& extra) {
  std::vector<std::string> environment(extra);
  for (char** entry = environ; *entry; ++entry) {
    const std::string text(*entry);
    const std::string name = text.substr(0, text.find('=') + 1);
    bool replaced = false;
    for (const std::string& e : extra) replaced = replaced || e.starts_with(name);
    if (!replaced) environment.push_back(text);
  }
  return environment;
}

// Reads one line from `fd` within the deadline; empty when none came.
std::string ReadLine(int fd, QDeadlineTimer deadline) {
  std::string line;
  pollfd watch{fd, POLLIN, 0};
  while (poll(&watch, 1, int(deadline.remainingTime())) > 0) {
    char c;
    if (read(fd, &c, 1) != 1 || c == '\n') return line;
    line += c;
  }
  return {};
}

// Whether the child has ended; an ended child is reaped and its id forgotten, so that it is never
// signalled again under an id that the system may have given to another process.
bool Reaped(pid_t& pid) {
  if (pid <= 0 || waitpid(pid, nullptr, WNOHANG) != pid) return pid <= 0;
  pid = -1;
  return true;
}

Atom AtomNamed(Display* d, const char* name) { return XInternAtom(d, name, False); }

}  // namespace

XSession::XSession(Manager manager) {
  if (!startServer()) {
    failure_ = QStringLiteral("Xvfb did not start");
  } else if (manager == Manager::Openbox && !startWindowManager()) {
    failure_ = QStringLiteral("openbox did not start on %1").arg(display());
  }
  if (!running()) {
    if (connection_) XCloseDisplay(connection_);
    connection_ = nullptr;
    stop(manager_);
    stop(server_);
  }
}

XSession::~XSession() {
  if (connection_) XCloseDisplay(connection_);
  stop(manager_);
  stop(server_);
}

bool XSession::startServer() {
  // The server picks a free display itself and writes its number once it takes clients.
  int pipe[2];
  if (pipe2(pipe, O_CLOEXEC) != 0) return false;
  server_ = Start({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
                  EnvironmentWith({}), pipe[1]);
  ::close(pipe[1]);
  const std::string number = ReadLine(pipe[0], QDeadlineTimer(StartTimeoutMs));
  ::close(pipe[0]);
  if (server_ < 0 || number.empty()) return false;
  number_ = std::stoi(number);
  connection_ = XOpenDisplay(display().toLocal8Bit().constData());
  return connection_ != nullptr;
}

bool XSession::startWindowManager() {
  if (!configHome_.isValid()) return false;
  const std::string display = "DISPLAY=" + this->display().toStdString();
  const std::string home = configHome_.path().toStdString();
  manager_ =
      Start({"openbox", "--sm-disable"},
            EnvironmentWith({display, "XDG_CONFIG_HOME=" + home, "XDG_CACHE_HOME=" + home}), -1);
  return manager_ >= 0 && waitForWindowManager();
}

bool XSession::waitForWindowManager() {
  // A window manager that follows the freedesktop hints announces itself on the root window.
  const Atom check = AtomNamed(connection_, "_NET_SUPPORTING_WM_CHECK");
  const QDeadlineTimer deadline(StartTimeoutMs);
  bool announced = false;
  while (!announced && !deadline.hasExpired() && !Reaped(manager_)) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(connection_, DefaultRootWindow(connection_), check, 0, 1, False,
                       AnyPropertyType, &type, &format, &count, &after, &data);
    if (data) XFree(data);
    announced = data && count > 0;
    if (!announced) QThread::msleep(10);
  }
  if (!announced) return false;
  // It announces itself before it has started, and a window that asks to be shown meanwhile may
  // be passed over: a window of the session's own asks until the manager frames it.
  const Window probe =
      XCreateSimpleWindow(connection_, DefaultRootWindow(connection_), 0, 0, 10, 10, 0, 0, 0);
  bool framed = false;
  while (!framed && !deadline.hasExpired() && !Reaped(manager_)) {
    XMapWindow(connection_, probe);
    XSync(connection_, False);
    const QDeadlineTimer ask(100);
    while (!framed && !ask.hasExpired()) {
      framed = outerFrame(probe).size() != QSize(10, 10);
      if (!framed) QThread::msleep(5);
    }
  }
  XDestroyWindow(connection_, probe);
  asker_ = XCreateSimpleWindow(connection_, DefaultRootWindow(connection_), 0, 0, 10, 10, 0, 0, 0);
  XSync(connection_, False);
  return framed;
}

void XSession::stop(pid_t& pid) const {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  const QDeadlineTimer deadline(5000);
  while (!Reaped(pid) && !deadline.hasExpired()) QThread::msleep(10);
  if (pid <= 0) return;
  kill(pid, SIGKILL);  // it did not end when asked to
  waitpid(pid, nullptr, 0);
  pid = -1;
}

QRect XSession::outerFrame(unsigned long window) const {
  // The window manager's frame is the client's ancestor just below the root window.
  Window root, parent = window, *children;
  unsigned int count;
  do {
    window = parent;
    if (!XQueryTree(connection_, window, &root, &parent, &children, &count)) return {};
    if (children) XFree(children);
  } while (parent != root);
  XWindowAttributes a;
  if (!XGetWindowAttributes(connection_, window, &a)) return {};
  return QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
}

bool XSession::resizeByFrame(unsigned long window, QSize by) const {
  const QRect frame = outerFrame(window);
  const QPoint grip = frame.bottomRight() - QPoint(1, 1);
  const QPoint to = grip + QPoint(by.width(), by.height());
  XTestFakeMotionEvent(connection_, -1, grip.x(), grip.y(), CurrentTime);
  XTestFakeButtonEvent(connection_, Button1, True, CurrentTime);
  // The window manager follows the pointer only once it has taken the press, so the pointer goes
  // on moving until the frame follows; meanwhile the program answers the manager's requests to
  // draw at each new size.
  const bool resized = QTest::qWaitFor(
      [&] {
        XTestFakeMotionEvent(connection_, -1, to.x() - 1, to.y() - 1, CurrentTime);
        XTestFakeMotionEvent(connection_, -1, to.x(), to.y(), CurrentTime);
        XSync(connection_, False);
        return outerFrame(window).size() == frame.size() + by;
      },
      StartTimeoutMs);
  XTestFakeButtonEvent(connection_, Button1, False, CurrentTime);
  XSync(connection_, False);
  return resized;
}

void XSession::minimise(unsigned long window) const {
  XIconifyWindow(connection_, window, DefaultScreen(connection_));
  XSync(connection_, False);
}

void XSession::askManager(unsigned long window, const char* message,
                          std::initializer_list<long> data) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = AtomNamed(connection_, message);
  event.xclient.format = 32;
  std::copy(data.begin(), data.end(), event.xclient.data.l);
  XSendEvent(connection_, DefaultRootWindow(connection_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(connection_, False);
}

void XSession::restore(unsigned long window) const {
  askManager(window, "_NET_ACTIVE_WINDOW", {2 /* asked for by a pager or taskbar */, CurrentTime});
}

void XSession::setMaximised(unsigned long window, bool maximised) const {
  askManager(window, "_NET_WM_STATE",
             {maximised ? 1 : 0,  // add or remove
              long(AtomNamed(connection_, "_NET_WM_STATE_MAXIMIZED_VERT")),
              long(AtomNamed(connection_, "_NET_WM_STATE_MAXIMIZED_HORZ")),
              2 /* asked for by the player */});
}

void XSession::sendToDesktop(unsigned long window, long desktop) const {
  askManager(window, "_NET_WM_DESKTOP", {desktop, 2 /* asked for by a pager */});
}

void XSession::cover(QRect area) {
  XSetWindowAttributes a{};
  a.override_redirect = True;
  a.background_pixel = BlackPixel(connection_, DefaultScreen(connection_));
  cover_ = XCreateWindow(connection_, DefaultRootWindow(connection_), area.x(), area.y(),
                         unsigned(area.width()), unsigned(area.height()), 0, CopyFromParent,
                         InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
  XMapRaised(connection_, cover_);
  XSync(connection_, False);
}

void XSession::typeKeys(const QStringList& keys, const QStringList& held) const {
  const auto code = [this](const QString& name) {
    return XKeysymToKeycode(connection_, XStringToKeysym(name.toLatin1().constData()));
  };
  for (const QString& key : keys) {
    for (const QString& modifier : held) XTestFakeKeyEvent(connection_, code(modifier), True, 0);
    XTestFakeKeyEvent(connection_, code(key), True, 0);
    XTestFakeKeyEvent(connection_, code(key), False, 0);
    for (const QString& modifier : held) XTestFakeKeyEvent(connection_, code(modifier), False, 0);
  }
  XSync(connection_, False);
}

void XSession::close(unsigned long window) const {
  askManager(window, "_NET_CLOSE_WINDOW", {CurrentTime, 2 /* asked for by the player */});
}

void XSession::settle() const {
  if (asker_ == 0) return;
  const Atom extents = AtomNamed(connection_, "_NET_FRAME_EXTENTS");
  XDeleteProperty(connection_, asker_, extents);
  askManager(asker_, "_NET_REQUEST_FRAME_EXTENTS", {});
  const QDeadlineTimer deadline(StartTimeoutMs);
  for (bool answered = false; !answered && !deadline.hasExpired();) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(connection_, asker_, extents, 0, 4, False, AnyPropertyType, &type, &format,
                       &count, &after, &data);
    answered = data != nullptr;
    if (data) XFree(data);
    if (!answered) QThread::msleep(1);
  }
}

void XSession::ping(unsigned long window) {
  // The answer goes to the root window, where this connection listens for it.
  XSelectInput(connection_, DefaultRootWindow(connection_), StructureNotifyMask);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = AtomNamed(connection_, "WM_PROTOCOLS");
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(AtomNamed(connection_, "_NET_WM_PING"));
  event.xclient.data.l[1] = ++pings_;  // the timestamp, which the answer carries back
  event.xclient.data.l[2] = long(window);
  answered_ = false;
  XSendEvent(connection_, window, False, NoEventMask, &event);
  XSync(connection_, False);
}

bool XSession::answered() {
  const Atom ping = AtomNamed(connection_, "_NET_WM_PING");
  while (!answered_ && XPending(connection_) > 0) {
    XEvent event;
    XNextEvent(connection_, &event);
    answered_ = event.type == ClientMessage && event.xclient.data.l[0] == long(ping) &&
                event.xclient.data.l[1] == pings_;
  }
  return answered_;
}

void XSession::destroy(unsigned long window) const {
  XDestroyWindow(connection_, window);
  XSync(connection_, False);
}

void XSession::resize(unsigned long window, QSize size) const {
  XResizeWindow(connection_, window, unsigned(size.width()), unsigned(size.height()));
  XSync(connection_, False);
}

void XSession::move(unsigned long window, QPoint to) const {
  XMoveWindow(connection_, window, to.x(), to.y());
  XSync(connection_, False);
}

unsigned long XSession::windowTitled(const QString& title) const {
  // A managed window is a child of its frame: the clients are looked for down the whole tree.
  const Atom name = AtomNamed(connection_, "_NET_WM_NAME");
  const Atom utf8 = AtomNamed(connection_, "UTF8_STRING");
  std::vector<Window> pending{DefaultRootWindow(connection_)};
  while (!pending.empty()) {
    const Window window = pending.back();
    pending.pop_back();
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(connection_, window, name, 0, 256, False, utf8, &type, &format, &count,
                       &after, &data);
    const bool found =
        data && QString::fromUtf8(reinterpret_cast<char*>(data), int(count)) == title;
    if (data) XFree(data);
    if (found) return window;
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(connection_, window, &root, &parent, &children, &n) && children) {
      pending.insert(pending.end(), children, children + n);
      XFree(children);
    }
  }
  return 0;
}

QList<unsigned long> XSession::property(unsigned long window, const char* name) const {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  XGetWindowProperty(connection_, window, AtomNamed(connection_, name), 0, 1024, False,
                     AnyPropertyType, &type, &format, &count, &after, &data);
  QList<unsigned long> values;
  // Xlib hands 32-bit values over as longs.
  if (data && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values = QList<unsigned long>(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

unsigned long XSession::atom(const char* name) const { return AtomNamed(connection_, name); }

bool XSession::iconic(unsigned long window) const {
  const QList<unsigned long> state = property(window, "WM_STATE");
  return !state.isEmpty() && state.front() == IconicState;
}

void XSession::uncover() {
  XDestroyWindow(connection_, cover_);
  cover_ = 0;
  XSync(connection_, False);
}
