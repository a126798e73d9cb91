// What only the Qt game window has: double clicks, which Qt gives as events of their own, and the
// regions it paints. The moves' other scenarios are shared with the Windows front end.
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

// The regions the board was asked to paint.
class PaintWatch final : public QObject {
 public:
  explicit PaintWatch(QWidget* board) { board->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
  std::vector<QRegion> painted;
};

QRect CueOn(CellPos cell) {
  const Rect r = CueRect(cell);
  return QRect(QPoint(r.X1, r.Y1), QPoint(r.X2 - 1, r.Y2 - 1));
}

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

  // A long move of the cursor paints its two cues, not the board between them.
  void aCursorMovePaintsTheTwoCuesAlone() {
    QTest::keyClick(Form1->board(), Qt::Key_End, Qt::ControlModifier);
    PaintWatch watch(Form1->board());
    QTest::keyClick(Form1->board(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(watch.painted.size(), size_t{1});
    QCOMPARE(watch.painted.front(), QRegion(CueOn({1, 1})) + CueOn({10, 10}));
  }
};

ZORVIK_QTEST_MAIN(GameWindowTest)
#include "GameWindowTest.moc"
