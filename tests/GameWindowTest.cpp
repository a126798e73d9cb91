// Moves played on the real game window: what the model does and what the surface shows.
#include <QScreen>
#include <QtTest>

#include "Beep.h"
#include "Forms.h"
#include "Painter.h"
#include "QtCanvas.h"
#include "TestGames.h"
#include "Unit1.h"
#include "Unit3.h"
#include "WindowFixture.h"

#include <QPushButton>

using namespace zorvik;

namespace {

// A pixel near the cell's top-left corner, clear of digits and glyphs.
QRgb PixelInside(CellPos cell) {
  return BoardPart().pixel((cell.Col - 1) * CellSize + 3, (cell.Row - 1) * CellSize + 3);
}

void Press(Qt::MouseButton button, QPoint at) {
  QTest::mousePress(Form1->board(), button, {}, at);
  QTest::mouseRelease(Form1->board(), button, {}, at);
}

void Press(Qt::MouseButton button, CellPos cell) {
  Press(button, QPoint(MiddleOf(cell.Col), MiddleOf(cell.Row)));
}

void DoubleClick(Qt::MouseButton button, CellPos cell) {
  QWindow* window = Form1->windowHandle();
  const QPoint at = Form1->board()->mapTo(Form1, QPoint(MiddleOf(cell.Col), MiddleOf(cell.Row)));
  QTest::mouseDClick(window, button, {}, at);
}

int Code(CellPos cell) { return Form1->game().Field[cell.Row][cell.Col]; }

const QRgb Red = qRgb(255, 0, 0);

}  // namespace

class GameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(OpenGameWindow());
    // Mines at (2,3) and (9,9) of the 10 by 10 board, drawn afresh.
    Form1->game() = LaidOut(10, 10, {{2, 3}, {9, 9}});
    Form1->board()->repaint();
    QCOMPARE(BoardPart(), FreshBoard());
  }
  void cleanup() { CloseWindows(); }

  void firstPressOnAMineLosesAndShowsEveryMine() {
    Press(Qt::RightButton, CellPos{9, 9});
    Press(Qt::LeftButton, CellPos{2, 3});
    QCOMPARE(Form1->game().GameState, StateOver);
    QCOMPARE(Code({2, 3}), 109);
    QCOMPARE(BoardPart(), FreshBoard());  // revealed: the mode equals the state, 2
    QCOMPARE(PixelInside({2, 3}), Red);
  }

  void middlePressOnlyStartsTheGame() {
    const QImage before = BoardPart();
    Press(Qt::MiddleButton, CellPos{5, 5});
    QCOMPARE(Form1->game().GameState, StatePlaying);
    QCOMPARE(BoardPart(), before);
  }

  void floodPaintsWhatItOpens() {
    Press(Qt::RightButton, CellPos{6, 6});
    Press(Qt::LeftButton, CellPos{10, 1});
    QCOMPARE(Code({10, 1}), 100);
    QCOMPARE(Code({6, 6}), 200);
    QCOMPARE(Code({1, 1}), 100);
    QCOMPARE(BoardPart(), FreshBoard());
  }

  void clearedFlagShowsRedUntilTheNextWholeBoardRepaint() {
    Press(Qt::RightButton, CellPos{4, 4});
    QCOMPARE(BoardPart(), FreshBoard());
    Press(Qt::RightButton, CellPos{4, 4});
    QCOMPARE(Code({4, 4}), 0);
    QCOMPARE(Form1->game().FlagCount, 0);
    QCOMPARE(PixelInside({4, 4}), Red);
    Form1->board()->update();
    QTRY_COMPARE(BoardPart(), FreshBoard());
    QVERIFY(PixelInside({4, 4}) != Red);
  }

  void winRepaintsTheBoardRevealed() {
    Press(Qt::RightButton, CellPos{2, 3});
    Press(Qt::RightButton, CellPos{9, 9});
    QCOMPARE(Form1->game().GameState, StateOver);
    QCOMPARE(BoardPart(), FreshBoard());
  }

  void doubleClicksAreTwoPresses() {
    DoubleClick(Qt::RightButton, {5, 5});
    QCOMPARE(Code({5, 5}), 0);
    QCOMPARE(Form1->game().FlagCount, 0);
    QCOMPARE(PixelInside({5, 5}), Red);
    DoubleClick(Qt::LeftButton, {1, 2});
    QCOMPARE(Code({1, 2}), 101);
  }

  void finishedGameIgnoresPressesUntilNewGame() {
    Press(Qt::LeftButton, CellPos{2, 3});
    const QImage lost = BoardPart();
    Press(Qt::LeftButton, CellPos{5, 5});
    Press(Qt::RightButton, CellPos{5, 5});
    QCOMPARE(BoardPart(), lost);
    QCOMPARE(Form1->game().FlagCount, 0);
    Form1->N2->trigger();
    QCOMPARE(Form1->game().GameState, StateFresh);
    Press(Qt::RightButton, CellPos{5, 5});
    QCOMPARE(Form1->game().FlagCount, 1);
  }

  // Another program may ask for any size: the window stays within the screens, and the pixels
  // the program keeps are the board's alone.
  void aHugeWindowKeepsToTheScreensAndTheBoardsPixels() {
    const QSize screens = QGuiApplication::primaryScreen()->availableVirtualSize();
    Form1->resize(32767, 32767);
    QVERIFY(Form1->width() <= screens.width() && Form1->height() <= screens.height());
    QCOMPARE(Form1->surface().size(), QSize(401, 401));
    Press(Qt::RightButton, CellPos{2, 2});
    QCOMPARE(Form1->surface().size(), QSize(401, 401));
  }

  void pressesOffThePlayingCellsChangeNothing() {
    Form1->resize(800, 800);  // room beyond the board
    QTRY_VERIFY(Form1->board()->width() > 600);
    const Game before = Form1->game();
    const QImage picture = BoardPart();
    for (const QPoint at : {QPoint(400, 10), QPoint(10, 400), QPoint(400, 400), QPoint(-5, 10),
                            QPoint(10, -5), QPoint(-200, -200), QPoint(600, 600)}) {
      for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        Press(button, at);
    }
    QCOMPARE(Form1->game().Field, before.Field);
    QCOMPARE(Form1->game().FlagCount, 0);
    QCOMPARE(BoardPart(), picture);
  }
};

QTEST_MAIN(GameWindowTest)
#include "GameWindowTest.moc"
