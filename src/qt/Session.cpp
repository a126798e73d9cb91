#include "qt/Session.h"

#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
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

bool SessionBusExists() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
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

void SayNoDisplay() {
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty())
    std::fprintf(stderr, "zorvik: no display to open: DISPLAY is not set\n");
  else
    std::fprintf(stderr, "zorvik: cannot open the display \"%s\"\n", display.constData());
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

void KeepToTheSession() {
  // Without a runtime folder Qt makes one in the temporary folder only to look into it, for a
  // file that marks a sandbox. A missing XDG_RUNTIME_DIR (after su, say) leaves unnamed the one
  // the system's login manager made for the user, the session's own.
  NameRuntimeFolder(QStringLiteral("/run/user/%1").arg(getuid()));
  if (!SessionBusExists()) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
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
