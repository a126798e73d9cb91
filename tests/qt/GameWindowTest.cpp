// What only the Qt game window has: double clicks, which Qt gives as events of their own, and a
// window made larger than the screens. The moves' other scenarios are shared with the Windows
// front end.
#include <QScreen>
#include <QtTest>

#include "QtTestMain.h"
#include "TestGames.h"
#include "WindowFixture.h"

using namespace zorvik;

namespace {

void DoubleClick(Qt::MouseButton button, CellPos cell) {
  QWindow* window = Form1->windowHandle();
  const QPoint at = Form1->board()->mapTo(Form1, QPoint(MiddleOf(cell.Col), MiddleOf(cell.Row)));
  QTest::mouseDClick(window, button, {}, at);
}

int Code(CellPos cell) { return Form1->game().Field[cell.Row][cell.Col]; }

}  // namespace

class GameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(OpenGameWindow());
    Form1->game() = LaidOut(10, 10, {{2, 3}, {9, 9}});
    Form1->FormPaint();
  }
  void cleanup() { CloseWindows(); }

  void doubleClicksAreTwoPresses() {
    DoubleClick(Qt::RightButton, {5, 5});
    QCOMPARE(Code({5, 5}), 0);
    QCOMPARE(Form1->game().FlagCount, 0);
    QCOMPARE(BoardPart().pixel(4 * CellSize + 3, 4 * CellSize + 3), qRgb(255, 0, 0));
    DoubleClick(Qt::LeftButton, {1, 2});
    QCOMPARE(Code({1, 2}), 101);
  }

  // Another program may ask for any size: the window stays within the screens, and the pixels
  // the program keeps are the board's alone.
  void aHugeWindowKeepsToTheScreensAndTheBoardsPixels() {
    const QSize screens = QGuiApplication::primaryScreen()->availableVirtualSize();
    Form1->resize(32767, 32767);
    QVERIFY(Form1->width() <= screens.width() && Form1->height() <= screens.height());
    QCOMPARE(Form1->board()->surface().size(), QSize(401, 401));
    QTest::mouseClick(Form1->board(), Qt::RightButton, {}, QPoint(60, 60));
    QCOMPARE(Form1->board()->surface().size(), QSize(401, 401));
  }
};

ZORVIK_QTEST_MAIN(GameWindowTest)
#include "GameWindowTest.moc"
