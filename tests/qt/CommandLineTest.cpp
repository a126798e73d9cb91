// The command line, answered before there is an application object: --help and --version, and
// one line for what is wrong; the options that Qt takes itself are let through, and Qt takes them.
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "qt/Application.h"

using namespace zorvik;

namespace {

struct Case {
  QStringList arguments;  // after the program's name
  int status;
  const char* says;  // a part of the reply
};

std::optional<CommandLineReply> ReplyTo(QStringList arguments) {
  arguments.prepend(QStringLiteral("zorvik"));
  return ReplyToCommandLine(arguments);
}

TEST(CommandLine, AnswersOrRefusesWithOneLine) {
  const std::vector<Case> cases = {
      {{"--help"}, 0, "Использование: zorvik [ПАРАМЕТР]..."},
      {{"-h"}, 0, "  -h, --help"},
      {{"--version"}, 0, "Зорвик " ZORVIK_VERSION "\n"},
      {{"-platform", "offscreen", "--version"}, 0, "Зорвик " ZORVIK_VERSION "\n"},
      {{"--bogus"}, 2, "zorvik: неизвестный параметр «--bogus»; справка: zorvik --help\n"},
      {{"-bogus=1", "--help"}, 2, "«-bogus»"},
      {{"-x", "--other"}, 2, "«-x»"},
      {{"-display"}, 2, "параметру «-display» нужно значение"},
      {{"--reverse=yes"}, 2, "параметру «--reverse» значение не нужно"},
      {{"-reverse", "board.txt"}, 2, "лишний аргумент «board.txt»"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const std::optional<CommandLineReply> reply = ReplyTo(c.arguments);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->status, c.status);
    EXPECT_TRUE(reply->text.contains(QString::fromUtf8(c.says))) << reply->text.toStdString();
    EXPECT_TRUE(reply->text.endsWith(u'\n'));
    if (c.status != 0) {
      EXPECT_EQ(reply->text.count(u'\n'), 1);
    }
  }
}

// The options of Qt's application object and of its platforms that a player may give the game.
const QStringList QtOptions = {
    "-platform",        "offscreen",   "-platformtheme", "none",
    "-qwindowgeometry", "100x100+0+0", "-qwindowtitle",  "Игра",
    "-qwindowicon",     "none",        "-session",       "none",
    "-style",           "fusion",      "--style=fusion", "-qmljsdebugger=port:1",
    "-reverse",         "-widgetcount"};
const QStringList X11Options = {"-display", ":0",    "-geometry", "100x100", "-title",
                                "Игра",     "-icon", "none",      "-name",   "zorvik",
                                "-visual",  "33",    "-nograb",   "-dograb"};

TEST(CommandLine, StartsTheGameWithQtsOptions) {
  EXPECT_FALSE(ReplyTo({}).has_value());
  EXPECT_FALSE(ReplyTo(QtOptions + X11Options).has_value());
  // Qt's values are Qt's, whatever they look like.
  EXPECT_FALSE(ReplyTo({"-qwindowtitle", "--help"}).has_value());
}

TEST(CommandLine, QtTakesTheOptionsLetThrough) {
  std::vector<QByteArray> bytes{"zorvik"};
  for (const QString& argument : QtOptions) bytes.push_back(argument.toUtf8());
  std::vector<char*> argv;
  for (QByteArray& argument : bytes) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int argc = int(bytes.size());
  const QApplication app(argc, argv.data());
  EXPECT_EQ(QCoreApplication::arguments(), QStringList{"zorvik"});
}

}  // namespace
