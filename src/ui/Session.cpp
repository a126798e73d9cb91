#include "Session.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace zorvik {
namespace {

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
  if (!SessionBusExists()) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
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
