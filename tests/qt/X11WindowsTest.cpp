// The real windows under a real X server with a window manager, for what the offscreen platform
// cannot show: exposes repainting the board from the model, and where the windows' outer frames
// stand. The test starts Xvfb and openbox itself, and skips when they cannot start.
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "TestGames.h"
#include "WindowFixture.h"
#include "XSession.h"
#include "game/Geometry.h"
#include "qt/Looks.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"
#include "qt/Unit2.h"
#include "qt/Unit3.h"

using namespace zorvik;

namespace {

constexpr int TimeoutMs = 5000;
const QPoint GameCorner(194, 108);
const QRect SettingsFrame(253, 210, 470, 404);

// The board as the screen shows it, read back from the X server.
QImage ScreenBoard() {
  const QPoint at = Form1->board()->mapTo(Form1, QPoint(0, 0));
  const QSize size = BoardPart().size();
  const QPixmap grab =
      Form1->screen()->grabWindow(Form1->winId(), at.x(), at.y(), size.width(), size.height());
  return grab.toImage().convertToFormat(QImage::Format_RGB32);
}

QRgb ScreenPixelInside(CellPos cell) {
  return ScreenBoard().pixel((cell.Col - 1) * CellSize + 3, (cell.Row - 1) * CellSize + 3);
}

// A flag put on the cell and taken off again: the red square.
void ClearAFlag(CellPos cell) {
  const QPoint at(MiddleOf(cell.Col), MiddleOf(cell.Row));
  QTest::mouseClick(Form1->board(), Qt::RightButton, {}, at);
  QTest::mouseClick(Form1->board(), Qt::RightButton, {}, at);
}

// Counts the resizes a window has once it is shown.
class ResizesAfterShowing final : public QObject {
 public:
  explicit ResizesAfterShowing(QWidget& window) { window.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    shown = shown || event->type() == QEvent::Show;
    count += shown && event->type() == QEvent::Resize;
    return false;
  }
  bool shown = false;
  int count = 0;
};

bool WaitForExposed(QWidget* window) { return QTest::qWaitForWindowExposed(window, TimeoutMs); }

[[nodiscard]] bool ConfirmSettings() {
  QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
  return WaitForExposed(Form1);
}

}  // namespace

// Each test starts as the program does: on the settings window, shown for the first time.
class X11WindowsTest : public QObject {
  Q_OBJECT

 public:
  explicit X11WindowsTest(XSession& x) : x_(x) {}

 private slots:
  void init() {
    CreateForms();
    Form3->show();
    QVERIFY(WaitForExposed(Form3));
  }
  void cleanup() { DestroyForms(); }

  void exposesRepaintTheBoardFromTheModel_data() {
    QTest::addColumn<bool>("minimise");
    QTest::newRow("minimised and restored") << true;
    QTest::newRow("covered and uncovered") << false;
  }
  void exposesRepaintTheBoardFromTheModel() {
    QFETCH(bool, minimise);
    QVERIFY(ConfirmSettings());
    const CellPos cell{4, 5};
    ClearAFlag(cell);
    QTRY_COMPARE_WITH_TIMEOUT(ScreenPixelInside(cell), qRgb(255, 0, 0), TimeoutMs);
    if (minimise) {
      x_.minimise(Form1->winId());
      QTRY_VERIFY_WITH_TIMEOUT(!Form1->windowHandle()->isExposed(), TimeoutMs);
      x_.restore(Form1->winId());
    } else {
      x_.cover(QRect(Form1->board()->mapToGlobal(QPoint(0, 0)), QSize(300, 300)));
      QTRY_COMPARE_WITH_TIMEOUT(ScreenPixelInside(cell), qRgb(0, 0, 0), TimeoutMs);
      x_.uncover();
    }
    QTRY_COMPARE_WITH_TIMEOUT(ScreenBoard(), FreshBoard(), TimeoutMs);
  }

  // A game played from the keyboard alone through the X server, its pixels read back from it.
  void aGameWonFromTheKeyboard() {
    QVERIFY(ConfirmSettings());
    QTRY_VERIFY_WITH_TIMEOUT(Form1->isActiveWindow(), TimeoutMs);
    Form1->game() = LaidOut(10, 10, {{2, 3}, {9, 9}});
    Form1->FormPaint();
    Form1->board()->update();
    x_.typeKeys({"End", "space"});  // (1,10): opens its region
    QTRY_COMPARE_WITH_TIMEOUT(Form1->game().Field[1][10], OpenedAdd, TimeoutMs);
    x_.typeKeys({"Home", "Down", "Right", "Right", "Menu"});  // a flag on (2,3)
    x_.typeKeys({"End"}, {"Control_L"});
    x_.typeKeys({"Up", "Left"});
    x_.typeKeys({"F10"}, {"Shift_L"});  // and on (9,9)
    QTRY_COMPARE_WITH_TIMEOUT(Form1->game().GameState, StateOver, TimeoutMs);
    QCOMPARE(Form1->game().MinesFlagged, 2);
    QCOMPARE(Form1->cursor().Cell, (CellPos{9, 9}));
    QTRY_COMPARE_WITH_TIMEOUT(ScreenBoard(), FreshBoard(), TimeoutMs);
  }

  // Its frame asked of the window manager before it maps, the settings window appears once at
  // its outer size: it is not resized once shown.
  void settingsWindowAppearsOnceAtItsOuterSizeAndPlace() {
    DestroyForms();
    CreateForms();
    ResizesAfterShowing resizes(*Form3);
    Form3->show();
    QVERIFY(WaitForExposed(Form3));
    QTRY_COMPARE_WITH_TIMEOUT(x_.outerFrame(Form3->winId()), SettingsFrame, TimeoutMs);
    QCOMPARE(resizes.count, 0);
  }

  // A resize by the frame, then "Настройка" and OK: neither window moves.
  void windowsKeepTheirOuterCornersAfterAResize() {
    QVERIFY(ConfirmSettings());
    QTRY_COMPARE_WITH_TIMEOUT(x_.outerFrame(Form1->winId()).topLeft(), GameCorner, TimeoutMs);
    const QSize larger = Form1->size() + QSize(60, 40);
    QVERIFY(x_.resizeByFrame(Form1->winId(), QSize(60, 40)));
    QTRY_COMPARE_WITH_TIMEOUT(Form1->size(), larger, TimeoutMs);
    Form1->N7->trigger();
    QVERIFY(WaitForExposed(Form3));
    QTRY_COMPARE_WITH_TIMEOUT(x_.outerFrame(Form3->winId()), SettingsFrame, TimeoutMs);
    QVERIFY(ConfirmSettings());
    QTRY_COMPARE_WITH_TIMEOUT(x_.outerFrame(Form1->winId()).topLeft(), GameCorner, TimeoutMs);
  }

  // Maximised by the window manager, the game window stays so through "Настройка" and a new board,
  // the board at the client area's top-left and the rest in the window's colour; restored, it
  // has the new board's size at the place it had before.
  void aMaximisedGameWindowStaysMaximisedThroughANewBoard() {
    QVERIFY(ConfirmSettings());
    QTRY_COMPARE_WITH_TIMEOUT(x_.outerFrame(Form1->winId()).topLeft(), GameCorner, TimeoutMs);
    const QRect normal = x_.outerFrame(Form1->winId());
    x_.setMaximised(Form1->winId(), true);
    QTRY_VERIFY_WITH_TIMEOUT(Form1->isMaximized(), TimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(x_.outerFrame(Form1->winId()).width() > normal.width(), TimeoutMs);
    const QRect maximised = x_.outerFrame(Form1->winId());
    Form1->N7->trigger();
    QVERIFY(WaitForExposed(Form3));
    Form3->SpinEdit1->SetText("16");
    Form3->SpinEdit2->SetText("6");
    QVERIFY(ConfirmSettings());
    QTRY_COMPARE_WITH_TIMEOUT(x_.outerFrame(Form1->winId()), maximised, TimeoutMs);
    QVERIFY(Form1->isMaximized());
    const QColor colour = Form1->palette().color(QPalette::Window);
    const QSize client = Form1->board()->size();
    const QPoint at = Form1->board()->mapTo(Form1, QPoint(0, 0));
    const auto screenClient = [&] {
      return Form1->screen()
          ->grabWindow(Form1->winId(), at.x(), at.y(), client.width(), client.height())
          .toImage();
    };
    QTRY_COMPARE_WITH_TIMEOUT(
        screenClient().copy(BoardPart().rect()).convertToFormat(QImage::Format_RGB32), FreshBoard(),
        TimeoutMs);
    const QImage shown = screenClient();
    QCOMPARE(shown.pixelColor(client.width() - 1, client.height() - 1), colour);
    QCOMPARE(shown.pixelColor(BoardPart().width(), 0), colour);
    QCOMPARE(shown.pixelColor(0, BoardPart().height()), colour);
    x_.setMaximised(Form1->winId(), false);
    QTRY_VERIFY_WITH_TIMEOUT(!Form1->isMaximized(), TimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(Form1->board()->size(), QSize(641, 241), TimeoutMs);
    // The manager brings the window back at a place of its own, from which the program moves it
    // to its normal place: there on the server and as the program knows it, and it stays.
    const auto atNormalPlace = [&] {
      return x_.outerFrame(Form1->winId()).topLeft() == normal.topLeft() &&
             Form1->frameGeometry().topLeft() == normal.topLeft();
    };
    QTRY_VERIFY_WITH_TIMEOUT(atNormalPlace(), TimeoutMs);
    QVERIFY(!QTest::qWaitFor([&] { return !atNormalPlace(); }, 200));
  }

  void aboutWindowIsCentredByItsOuterFrameTheFirstTime() {
    QVERIFY(ConfirmSettings());
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    const QRect first = aboutFrameOnceShown([&](QRect frame) { return frame.center() == centre; });
    QCOMPARE(first.center(), centre);
    const QRect again = aboutFrameOnceShown([&](QRect frame) { return frame == first; });
    QCOMPARE(again, first);
  }

  // Another program destroys one of the two main windows: the program ends, as when the player
  // closes it, rather than running on with no window to reach it by.
  void aWindowDestroyedFromOutsideEndsTheProgram_data() {
    QTest::addColumn<bool>("game");
    QTest::newRow("the settings window") << false;
    QTest::newRow("the game window") << true;
  }
  void aWindowDestroyedFromOutsideEndsTheProgram() {
    QFETCH(bool, game);
    if (game) QVERIFY(ConfirmSettings());
    const unsigned long window = game ? Form1->winId() : Form3->winId();
    QTimer::singleShot(0, [&] { x_.destroy(window); });
    QTimer::singleShot(TimeoutMs, [] { QCoreApplication::exit(-1); });
    QCOMPARE(QCoreApplication::exec(), 0);
  }

  // Another program destroys the open About window: it closes as by its frame's close button, the
  // game goes on, and the window opens again at the next asking.
  void aDestroyedAboutWindowClosesAndTheGameGoesOn() {
    QVERIFY(ConfirmSettings());
    QTimer::singleShot(0, [&] {
      QVERIFY(WaitForExposed(AboutBox));
      x_.destroy(x_.windowTitled(AboutBox->windowTitle()));
    });
    QTimer::singleShot(TimeoutMs, AboutBox, [] { AboutBox->done(-1); });  // rather than hang
    Form1->N6->trigger();
    QCOMPARE(AboutBox->result(), int(QDialog::Rejected));
    QVERIFY(!AboutBox->isVisible());
    const QRect again = aboutFrameOnceShown([](QRect frame) { return frame.isValid(); });
    QVERIFY(again.isValid());
    QCOMPARE(AboutBox->result(), int(QDialog::Accepted));
    ClearAFlag({4, 5});
    QTRY_COMPARE_WITH_TIMEOUT(ScreenPixelInside({4, 5}), qRgb(255, 0, 0), TimeoutMs);
  }

  // Another program moves a window off the screen, and the player hides it and shows it again: it
  // comes back on the screen's available area.
  void aWindowShownAgainComesBackOnTheScreen_data() {
    QTest::addColumn<bool>("game");
    QTest::newRow("the settings window") << false;
    QTest::newRow("the game window") << true;
  }
  void aWindowShownAgainComesBackOnTheScreen() {
    QFETCH(bool, game);
    QVERIFY(ConfirmSettings());
    if (!game) Form1->N7->trigger();
    QWidget* window = game ? static_cast<QWidget*>(Form1) : Form3;
    QVERIFY(WaitForExposed(window));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    x_.move(window->winId(), {-3000, -3000});
    // The window manager keeps a corner of it on the screen.
    QTRY_VERIFY_WITH_TIMEOUT(x_.outerFrame(window->winId()).right() < 100, TimeoutMs);
    if (game) {
      Form1->N7->trigger();
      QVERIFY(ConfirmSettings());
    } else {
      QVERIFY(ConfirmSettings());
      Form1->N7->trigger();
      QVERIFY(WaitForExposed(Form3));
    }
    QTRY_VERIFY_WITH_TIMEOUT(area.contains(x_.outerFrame(window->winId())), TimeoutMs);
  }

 private:
  // Opens the About window and returns its outer frame once `settled` holds, or when the wait is
  // over; the window is modal, so it is looked at and closed from inside its own loop.
  QRect aboutFrameOnceShown(const std::function<bool(QRect)>& settled) {
    QRect frame;
    QTimer::singleShot(0, [&] {
      if (WaitForExposed(AboutBox))
        (void)QTest::qWaitFor([&] { return settled(frame = x_.outerFrame(AboutBox->winId())); },
                              TimeoutMs);
      AboutBox->accept();
    });
    Form1->N6->trigger();
    return frame;
  }

  XSession& x_;
};

int main(int argc, char** argv) {
  return RunOnXServer<X11WindowsTest>(argc, argv, XSession::Manager::Openbox);
}

#include "X11WindowsTest.moc"
