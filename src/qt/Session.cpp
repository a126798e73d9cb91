#include "qt/Session.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#ifdef __linux__
#include <linux/fb.h>
#endif
#ifdef ZORVIK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace zorvik {
namespace {

// A folder that only the user may enter: so Qt takes it as the runtime folder without making one
// or changing its mode.
bool IsPrivateFolder(const QString& path) {
  const QFileInfo folder(path);
  const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                             QFileDevice::WriteUser | QFileDevice::ExeUser;
  return QDir::isAbsolutePath(path) && folder.isDir() && !folder.isSymLink() &&
         folder.ownerId() == getuid() && folder.permissions() == ownerOnly;
}

bool HasPrivateRuntimeFolder() { return IsPrivateFolder(qEnvironmentVariable("XDG_RUNTIME_DIR")); }

// Names the folder as the runtime folder where the one named is not private and this one is.
void NameRuntimeFolder(const QString& folder) {
  if (!HasPrivateRuntimeFolder() && IsPrivateFolder(folder))
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

// Where no private folder is to be had, Qt is given a runtime folder that no one can make, being
// under a file, and a file for the temporary folder, under which it would make one in its place:
// it finds none and makes none, and its complaints of both are not passed on. The program makes
// no temporary files, nor starts a program that would.
const QByteArray NoFolderFile = "/dev/null";
bool givenNoRuntimeFolder = false;

void GiveNoRuntimeFolder() {
  if (HasPrivateRuntimeFolder()) return;
  qputenv("XDG_RUNTIME_DIR", NoFolderFile + "/none");
  qputenv("TMPDIR", NoFolderFile);
  givenNoRuntimeFolder = true;
}

// The session's own bus, which the bus library takes where no address is given: a socket of the
// user's in the runtime folder, as an address (escaped as addresses are). Anything else there the
// library passes over, and starts a bus of its own.
std::optional<QByteArray> RuntimeBusAddress() {
  if (!HasPrivateRuntimeFolder()) return std::nullopt;
  const QByteArray path = qgetenv("XDG_RUNTIME_DIR") + "/bus";
  struct stat bus {};
  if (stat(path.constData(), &bus) != 0 || !S_ISSOCK(bus.st_mode) || bus.st_uid != getuid())
    return std::nullopt;
  return "unix:path=" + path.toPercentEncoding("/", "~");
}

// The transports that the bus library tries in turn, up to the first autolaunch:, which would have
// it start dbus-launch for a bus whose daemon outlives the program: in its place the session's own
// bus, where there is one. No address is the library's own default, that bus and then
// autolaunch:. Where nothing is left, an address of no transport the library knows: none is tried.
QByteArray SettledBusAddress(const QByteArray& given) {
  QByteArrayList tried;
  for (const QByteArray& transport :
       (given.isEmpty() ? QByteArray("autolaunch:") : given).split(';')) {
    if (transport.startsWith("autolaunch:")) {
      if (const std::optional<QByteArray> own = RuntimeBusAddress()) tried.push_back(*own);
      break;
    }
    if (!transport.isEmpty()) tried.push_back(transport);
  }
  return tried.isEmpty() ? "disabled:" : tried.join(';');
}

void SettleSessionBus() {
  qputenv("DBUS_SESSION_BUS_ADDRESS", SettledBusAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS")));
}

// Where Qt is to show the windows: the platforms it tries in turn (-platform's, else
// QT_QPA_PLATFORM's, else X11's), the first with its options, and X's display and visual
// (-display's, else DISPLAY's, and -visual's). Qt takes the last of an option given twice, and
// its options with two dashes as with one.
struct Destination {
  QByteArrayList platforms;
  QByteArrayList options;  // of the first platform
  QByteArray display;
  QByteArray visual;
};

QByteArray QtOption(int argc, char** argv, const QByteArray& name) {
  QByteArray value;
  for (int i = 1; i + 1 < argc; ++i) {
    const QByteArray argument(argv[i]);
    if (argument == '-' + name || argument == "--" + name) value = argv[++i];
  }
  return value;
}

Destination DestinationOf(int argc, char** argv) {
  Destination destination;
  QByteArray platforms = QtOption(argc, argv, "platform");
  if (platforms.isEmpty()) platforms = qgetenv("QT_QPA_PLATFORM");
  for (const QByteArray& platform : platforms.split(';')) {
    if (platform.isEmpty()) continue;
    if (destination.platforms.isEmpty()) destination.options = platform.split(':').sliced(1);
    destination.platforms.push_back(platform.split(':').front());
  }
  if (destination.platforms.isEmpty()) destination.platforms.push_back("xcb");
  destination.display = QtOption(argc, argv, "display");
  if (destination.display.isEmpty()) destination.display = qgetenv("DISPLAY");
  destination.visual = QtOption(argc, argv, "visual");
  return destination;
}

Destination destination;  // as the program starts

QString Quoted(const QByteArray& name) { return u'«' + QString::fromLocal8Bit(name) + u'»'; }

[[noreturn]] void EndStart(const QString& why) {
  std::fprintf(stderr, "zorvik: %s\n", why.toLocal8Bit().constData());
  std::_Exit(1);
}

#ifdef __linux__
// Why the framebuffer that the platform would draw on is none: its own choice where none is
// named.
std::optional<QString> FramebufferFault(const QByteArrayList& options) {
  QByteArray device;
  for (const QByteArray& option : options)
    if (option.startsWith("fb=")) device = option.sliced(3);
  if (device.isEmpty())
    for (const char* usual : {"/dev/fb0", "/dev/graphics/fb0"})
      if (QFile::exists(QString::fromLatin1(usual))) {
        device = usual;
        break;
      }
  if (device.isEmpty()) return QStringLiteral("у платформы «linuxfb» нет кадрового буфера");
  const int fd = open(device.constData(), O_RDONLY | O_CLOEXEC);
  fb_fix_screeninfo info{};
  const bool framebuffer = fd >= 0 && ioctl(fd, FBIOGET_FSCREENINFO, &info) == 0;
  const int error = errno;
  if (fd >= 0) close(fd);
  if (framebuffer) return std::nullopt;
  return QStringLiteral("%1 — не кадровый буфер для платформы «linuxfb» (%2)")
      .arg(Quoted(device), QString::fromLocal8Bit(std::strerror(error)));
}

#endif

#ifdef ZORVIK_HAVE_XCB
// The screen that the display's name chooses: none where what follows its dot is not a number.
std::optional<int> ScreenNamed(const QByteArray& display) {
  const QByteArray host = display.sliced(display.lastIndexOf(':') + 1);
  const qsizetype dot = host.indexOf('.');
  if (dot < 0) return 0;
  const QByteArray number = host.sliced(dot + 1);
  const bool digits = !number.isEmpty() && std::all_of(number.begin(), number.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
  bool fits = false;
  const int screen = number.toInt(&fits);
  return digits && fits ? std::optional<int>(screen) : std::nullopt;
}

bool HasVisual(const xcb_screen_t& screen, xcb_visualid_t wanted) {
  for (xcb_depth_iterator_t depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem;
       xcb_depth_next(&depths))
    for (xcb_visualtype_iterator_t visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
         xcb_visualtype_next(&visuals))
      if (visuals.data->visual_id == wanted) return true;
  return false;
}

// Why the X display cannot show the windows as asked: a screen or a visual it does not have.
// The display is asked only where one of them is named; one that does not answer is Qt's to
// report.
std::optional<QString> X11Fault(const Destination& d) {
  const std::optional<int> screen = ScreenNamed(d.display);
  if (!screen)
    return QStringLiteral("в имени дисплея X %1 номер экрана не число").arg(Quoted(d.display));
  bool number = false;
  const uint visual = d.visual.toUInt(&number, 0);  // as Qt reads it
  if (*screen == 0 && !number) return std::nullopt;
  int chosen = 0;
  xcb_connection_t* c = xcb_connect(d.display.constData(), &chosen);
  std::optional<QString> fault;
  if (xcb_connection_has_error(c) == 0) {
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < *screen && roots.rem; ++i) xcb_screen_next(&roots);
    if (roots.rem == 0)
      fault = QStringLiteral("на дисплее X %1 нет экрана %2").arg(Quoted(d.display)).arg(*screen);
    else if (number && !HasVisual(*roots.data, visual))
      fault = QStringLiteral("на дисплее X %1 нет визуала %2")
                  .arg(Quoted(d.display), QString::fromLocal8Bit(d.visual));
  }
  xcb_disconnect(c);
  return fault;
}
#endif

// A message and where it came from: the context's strings are Qt's own literals, which live as
// long as the program.
struct HeldMessage {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

std::vector<HeldMessage>& Held() {
  static std::vector<HeldMessage> held;
  return held;
}

QtMessageHandler previousHandler = nullptr;
bool holding = false;

// What Qt said of its failure, each message's first line.
QString QtReasons() {
  QStringList reasons;
  for (const HeldMessage& m : Held())
    if (m.type != QtDebugMsg && m.type != QtInfoMsg) reasons.push_back(m.text.section(u'\n', 0, 0));
  reasons.removeDuplicates();
  return reasons.isEmpty() ? QString() : QStringLiteral(" (Qt: %1)").arg(reasons.join(u"; "));
}

// What failed of the X display: none named, or the one named.
QString X11Failure() {
  if (destination.display.isEmpty()) return QStringLiteral("нет дисплея X: DISPLAY не задана");
  return QStringLiteral("не удалось открыть дисплей X %1").arg(Quoted(destination.display));
}

// What failed of the Wayland display: the compositor's socket, named by WAYLAND_DISPLAY or
// wayland-0 by default, is looked for in the runtime folder unless it is a path.
QString WaylandFailure() {
  QByteArray display = qgetenv("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = "wayland-0";
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (display.startsWith('/'))
    return QStringLiteral("не удалось открыть дисплей Wayland %1").arg(Quoted(display));
  if (runtime.isEmpty() || givenNoRuntimeFolder)
    return QStringLiteral("нет дисплея Wayland %1: нет папки XDG_RUNTIME_DIR").arg(Quoted(display));
  return QStringLiteral("не удалось открыть дисплей Wayland %1: нет композитора в %2")
      .arg(Quoted(display), QString::fromLocal8Bit(runtime + '/' + display));
}

// Qt gives up for good when no platform could start: what each one tried needed.
[[noreturn]] void EndNoPlatform() {
  QStringList failures;
  for (const QByteArray& platform : destination.platforms) {
    if (platform == "xcb")
      failures.push_back(X11Failure());
    else if (platform.startsWith("wayland"))
      failures.push_back(WaylandFailure());
    else
      failures.push_back(QStringLiteral("не удалось запустить платформу %1").arg(Quoted(platform)));
  }
  EndStart(failures.join(u"; ") + QtReasons());
}

// The runtime folder and the temporary folder that Qt was given, being none, are not news.
bool IsOfNoFolder(const QString& text) {
  return givenNoRuntimeFolder && text.startsWith(u"QStandardPaths:") &&
         text.contains(QString::fromLatin1(NoFolderFile));
}

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (IsOfNoFolder(text)) return;
  if (!holding) {
    if (previousHandler) previousHandler(type, context, text);
    return;
  }
  if (type == QtFatalMsg) {
    // Its last word says more than that no platform started, where it is the platform's own.
    if (!text.startsWith(u"This application failed to start"))
      Held().push_back(
          {type, context.file, context.line, context.function, context.category, text});
    EndNoPlatform();
  }
  Held().push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

void SettleSession() {
  // A missing XDG_RUNTIME_DIR (after su, say) leaves unnamed the folder that the system's login
  // manager made for the user, the session's own.
  NameRuntimeFolder(QStringLiteral("/run/user/%1").arg(getuid()));
  SettleSessionBus();
  // Where the system made none either, the home folder serves when it is private: Qt only looks
  // into it, and the program starts nothing that would put anything there. The bus is settled by
  // then, so it is not looked for there.
  NameRuntimeFolder(qEnvironmentVariable("HOME"));
  GiveNoRuntimeFolder();
  previousHandler = qInstallMessageHandler(FilterMessage);
}

void RefuseUnusablePlatform(int argc, char** argv) {
  destination = DestinationOf(argc, argv);
  const QByteArray& first = destination.platforms.front();
  std::optional<QString> fault;
#ifdef __linux__
  if (first == "linuxfb") fault = FramebufferFault(destination.options);
#endif
  if (first == "vkkhrdisplay")
    fault = QStringLiteral("платформа «vkkhrdisplay» показывает одни лишь окна Vulkan");
#ifdef ZORVIK_HAVE_XCB
  if (first == "xcb") fault = X11Fault(destination);
#endif
  if (fault) EndStart(*fault);
}

void HoldStartMessages(int argc, char** argv) {
  destination = DestinationOf(argc, argv);
  holding = true;
}

void ReleaseStartMessages() {
  // A platform may start and find no screen to show the windows on.
  if (QGuiApplication::primaryScreen() == nullptr)
    EndStart(QStringLiteral("у платформы %1 нет экрана")
                 .arg(Quoted(QGuiApplication::platformName().toLocal8Bit())) +
             QtReasons());
  holding = false;
  for (const HeldMessage& m : std::exchange(Held(), {})) {
    const QMessageLogContext context(m.file, m.line, m.function, m.category);
    if (previousHandler) previousHandler(m.type, context, m.text);
  }
}

}  // namespace zorvik
