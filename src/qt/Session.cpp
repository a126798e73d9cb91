#include "qt/Session.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace zorvik {
namespace {

// A folder that only the user may enter: so Qt takes it as the runtime folder without making one
// or changing its mode.
bool IsPrivateFolder(const QString& path) {
  const QFileInfo folder(path);
  const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                             QFileDevice::WriteUser | QFileDevice::ExeUser;
  return !path.isEmpty() && folder.isDir() && !folder.isSymLink() && folder.ownerId() == getuid() &&
         folder.permissions() == ownerOnly;
}

// Names the folder as the runtime folder where none is named and only the user may enter it.
void NameRuntimeFolder(const QString& folder) {
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && IsPrivateFolder(folder))
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

// The session's own bus, which the bus library takes where no address is given: a socket of the
// user's in the runtime folder, as an address (escaped as addresses are). Anything else there the
// library passes over, and starts a bus of its own.
std::optional<QByteArray> RuntimeBusAddress() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (runtime.isEmpty()) return std::nullopt;
  const QByteArray path = runtime + "/bus";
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

// Why the X display could not be opened.
QByteArray X11Failure() {
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) return "no display to open: DISPLAY is not set";
  return "cannot open the display \"" + display + '"';
}

// Why the Wayland display could not be opened: the compositor's socket, named by
// WAYLAND_DISPLAY or wayland-0 by default, is looked for in the runtime folder unless it is a
// path.
QByteArray WaylandFailure() {
  QByteArray display = qgetenv("WAYLAND_DISPLAY");
  if (display.isEmpty()) display = "wayland-0";
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (display.startsWith('/')) return "cannot open the Wayland display \"" + display + '"';
  if (runtime.isEmpty())
    return "no Wayland display to open: XDG_RUNTIME_DIR is not set for \"" + display + '"';
  return "cannot open the Wayland display \"" + display + "\" (no compositor at " + runtime + '/' +
         display + ')';
}

// The platforms Qt tried, as QT_QPA_PLATFORM names them (each with its options), or the X11
// one, its default here.
QList<QByteArray> PlatformsTried() {
  QList<QByteArray> tried;
  for (const QByteArray& platform : qgetenv("QT_QPA_PLATFORM").split(';'))
    if (!platform.isEmpty()) tried.push_back(platform.split(':').front());
  if (tried.isEmpty()) tried.push_back("xcb");
  return tried;
}

void SayNoDisplay() {
  QList<QByteArray> failures;
  for (const QByteArray& platform : PlatformsTried()) {
    if (platform == "xcb")
      failures.push_back(X11Failure());
    else if (platform.startsWith("wayland"))
      failures.push_back(WaylandFailure());
    else
      failures.push_back("cannot start the platform \"" + platform + '"');
  }
  std::fprintf(stderr, "zorvik: %s\n", failures.join("; ").constData());
}

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!holding) {
    if (previousHandler) previousHandler(type, context, text);
    return;
  }
  // Qt gives up for good when no platform could start: for this program, that is the display.
  if (type == QtFatalMsg) {
    SayNoDisplay();
    std::_Exit(1);
  }
  Held().push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

void SettleSession() {
  // Without a runtime folder Qt makes one in the temporary folder only to look into it, for a
  // file that marks a sandbox. A missing XDG_RUNTIME_DIR (after su, say) leaves unnamed the one
  // the system's login manager made for the user, the session's own.
  NameRuntimeFolder(QStringLiteral("/run/user/%1").arg(getuid()));
  SettleSessionBus();
  // Where the system made none either, the home folder serves when it is private: Qt only looks
  // into it, and the program starts nothing that would put anything there. The bus is settled by
  // then, so it is not looked for there.
  NameRuntimeFolder(qEnvironmentVariable("HOME"));
  previousHandler = qInstallMessageHandler(FilterMessage);
}

void HoldStartMessages() { holding = true; }

void ReleaseStartMessages() {
  holding = false;
  for (const HeldMessage& m : std::exchange(Held(), {})) {
    const QMessageLogContext context(m.file, m.line, m.function, m.category);
    if (previousHandler) previousHandler(m.type, context, m.text);
  }
}

}  // namespace zorvik
