// The windows on a screen too small for their designed places (run at twice the pixels on a
// 1280 by 1024 screen): each opens inside the screen's available area, or, larger than it, with
// its top-left corner at the area's; a board too large for the screen at twice its pixels is
// drawn at its own pixels, and found by a reader's hit test where it is shown.
#include <QAccessible>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "QtTestMain.h"
#include "game/Geometry.h"

#include "qt/Forms.h"
#include "qt/Looks.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"
#include "qt/Unit2.h"
#include "qt/Unit3.h"

using namespace zorvik;

namespace {

bool OnTheScreen(const QWidget* window) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  if (frame.width() <= area.width() && frame.height() <= area.height()) return area.contains(frame);
  return frame.topLeft() == area.topLeft();
}

}  // namespace

class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { CreateForms(); }
  void cleanup() { DestroyForms(); }

  void everyWindowOpensOnTheScreen() {
    QVERIFY(QGuiApplication::primaryScreen()->devicePixelRatio() == 2);
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    QVERIFY2(OnTheScreen(Form3), qPrintable(QString("settings at %1,%2")
                                                .arg(Form3->frameGeometry().x())
                                                .arg(Form3->frameGeometry().y())));
    Form3->SpinEdit1->setText("16");
    Form3->SpinEdit2->setText("16");
    QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QVERIFY(OnTheScreen(Form1));
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    QVERIFY(OnTheScreen(AboutBox));
  }

  // With larger fonts the settings window would not fit the screen at twice the pixels: it comes
  // at its own pixels then, whole, every control inside it; so does the About window.
  void theSettingsAndAboutWindowsFitTheScreenWhole() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Form3->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    for (QWidget* window : {static_cast<QWidget*>(Form3), static_cast<QWidget*>(AboutBox)}) {
      QVERIFY2(area.contains(window->frameGeometry()), qPrintable(window->windowTitle()));
      for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(window->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
  }

  // Every cell must stay within reach, so the board comes at the largest whole ratio at which the
  // window fits the screen, each board pixel still a square block of device pixels.
  void aBoardTooLargeForTheScreenIsDrawnAtARatioThatFits() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // 13 rows overflow at twice the pixels whatever the menu bar's height; 11 leave it 71 pixels.
    const struct { int side, ratio; } cases[] = {{16, 1}, {10, 2}, {13, 1}, {11, 2}};
    Form3->show();
    for (const auto& c : cases) {
      Form3->SpinEdit1->setText(QString::number(c.side));
      Form3->SpinEdit2->setText(QString::number(c.side));
      QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
      QVERIFY(QTest::qWaitForWindowExposed(Form1));
      BoardView& board = *Form1->board();
      QCOMPARE(board.ratio(), c.ratio);
      const QRect client(board.mapToGlobal(QPoint(0, 0)), board.boardViewSize());
      QVERIFY2(area.contains(client), qPrintable(QString("%1 by %1").arg(c.side)));
      QVERIFY(OnTheScreen(Form1));
      const QImage& surface = board.surface();
      const QImage shown = board.grab(QRect(QPoint(0, 0), board.boardViewSize())).toImage();
      QCOMPARE(shown.devicePixelRatio(), 2);
      for (int y = 0; y < surface.height() * c.ratio; ++y)
        for (int x = 0; x < surface.width() * c.ratio; ++x)
          QCOMPARE(shown.pixel(x, y), surface.pixel(x / c.ratio, y / c.ratio));
      // A reader's hit test finds the cell shown under the point, whatever the board's ratio.
      QAccessibleInterface* readers = QAccessible::queryAccessibleInterface(&board);
      for (const CellPos cell : {CellPos{c.side / 2, c.side / 2}, CellPos{c.side, c.side}}) {
        const QPoint centre =
            board.mapToGlobal(board.toView(CellRect(cell.Row, cell.Col)).center());
        const QAccessibleInterface* hit = readers->childAt(centre.x(), centre.y());
        QVERIFY(hit != nullptr);
        QCOMPARE(readers->indexOfChild(hit), (cell.Row - 1) * c.side + cell.Col - 1);
      }
      // The far corner's cell takes a flag where it is shown.
      const QPoint corner = board.toView(CellRect(c.side, c.side)).center();
      QTest::mouseClick(&board, Qt::RightButton, {}, corner);
      QVERIFY(Form1->game().Field[c.side][c.side] >= 200);
      Form1->N7Click();
    }
  }
};

ZORVIK_QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
