#include "qt/Application.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "forms/Beep.h"
#include "qt/BusGuard.h"
#include "qt/FontConfiguration.h"
#include "qt/Looks.h"
#include "qt/Session.h"

namespace zorvik {
namespace {

// The options that Qt's application object takes from the command line itself, which must reach
// it (QGuiApplication's and QApplication's, then their X11 platform's), by name: those followed by
// a value, and the others.
constexpr char QtOptionsWithValue[] =
    "platform platformpluginpath platformtheme plugin qwindowgeometry qwindowtitle qwindowicon "
    "session style stylesheet qmljsdebugger display geometry title icon name visual";
constexpr char QtFlags[] = "reverse widgetcount nograb dograb";

QString Usage() {
  return QStringLiteral(
      "Использование: zorvik [ПАРАМЕТР]...\n"
      "Зорвик — головоломка с минами: откройте клетки поля, не задев ни одной мины,\n"
      "и отметьте флажками все заминированные клетки.\n"
      "\n"
      "  -h, --help     показать эту справку и выйти\n"
      "      --version  показать название и версию и выйти\n"
      "\n"
      "Параметры самой Qt (-platform, -display, -style, -reverse и другие) передаются ей.\n"
      "Подробнее: man zorvik.\n");
}

// One line on what is wrong, with the hint that ends it.
CommandLineReply Complaint(const QString& what) {
  return {2, QStringLiteral("zorvik: %1; справка: zorvik --help\n").arg(what)};
}

// The option as typed of one that the parser names without its dashes and its value.
QString AsTyped(const QStringList& arguments, const QString& name) {
  for (const QString& argument : arguments.sliced(1)) {
    const QString option = argument.section(u'=', 0, 0);
    if (option == u'-' + name || option == QStringLiteral("--") + name) return option;
  }
  return name;
}

// Why the parser refused the arguments: an option it does not know, or else one that lacks its
// value (it can only be the last argument) or was given one it takes none for. The parser names
// the latter only in its own message, in English, where it quotes the option as typed.
CommandLineReply Refusal(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList unknown = parser.unknownOptionNames();
  if (!unknown.isEmpty())
    return Complaint(
        QStringLiteral("неизвестный параметр «%1»").arg(AsTyped(arguments, unknown[0])));
  const QString option = parser.errorText().section(u'\'', 1, -2);
  return Complaint((option == arguments.last() ? QStringLiteral("параметру «%1» нужно значение")
                                               : QStringLiteral("параметру «%1» значение не нужно"))
                       .arg(option));
}

}  // namespace

std::optional<CommandLineReply> ReplyToCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's options are single-dash words; a program's own are GNU's, --help and --version.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  parser.addOptions({help, version});
  for (const QString& name : QString::fromLatin1(QtOptionsWithValue).split(u' '))
    parser.addOption({name, QString(), QStringLiteral("value")});
  for (const QString& name : QString::fromLatin1(QtFlags).split(u' '))
    parser.addOption(QCommandLineOption(name));
  if (!parser.parse(arguments)) return Refusal(parser, arguments);
  if (parser.isSet(help)) return CommandLineReply{0, Usage()};
  if (parser.isSet(version))
    return CommandLineReply{0, QStringLiteral("Зорвик " ZORVIK_VERSION "\n")};
  if (!parser.positionalArguments().isEmpty())
    return Complaint(QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments()[0]));
  return std::nullopt;
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.push_back(QString::fromLocal8Bit(argv[i]));
  const std::optional<CommandLineReply> reply = ReplyToCommandLine(arguments);
  if (!reply) return std::nullopt;
  std::FILE* const out = reply->status == 0 ? stdout : stderr;
  // An answer that did not reach its reader (a full disk, a closed pipe) is no success.
  if (std::fputs(reply->text.toLocal8Bit().constData(), out) < 0 || std::fflush(out) != 0) {
    if (reply->status != 0) return reply->status;
    std::fprintf(stderr, "zorvik: ответ не записан: %s\n", std::strerror(errno));
    return 1;
  }
  return reply->status;
}

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
  SettleSession();
  RefuseUnusablePlatform(argc, argv);
  LoadFontConfiguration();
  UseGameScaling();
  // The game window's menu bar is its own, never the desktop's global menu.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QCoreApplication::setApplicationName(QStringLiteral("zorvik"));
  // The desktop entry that launches it, by which a dock knows its windows (on Wayland their
  // app_id); on X11 the entry names the windows' class, the application's name.
  QGuiApplication::setDesktopFileName(QStringLiteral(ZORVIK_APP_ID));
  HoldStartMessages(argc, argv);
  auto app = std::make_unique<QApplication>(argc, argv);
  ReleaseStartMessages();
  // A steady text cursor: a blinking one would wake the program twice a second while it waits.
  QApplication::setCursorFlashTime(0);
  UseGameLooks();
  SetBeepHandler(QApplication::beep);
  GuardReaderBus();
  return app;
}

std::unique_ptr<QApplication> StartApplication() {
  // Qt keeps the arguments for the application's whole life.
  static int argc = 1;
  static char name[] = "zorvik";
  static char* argv[] = {name, nullptr};
  return StartApplication(argc, argv);
}

}  // namespace zorvik
