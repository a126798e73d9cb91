// The real windows on an X server with no window manager, as in a kiosk session or on some remote
// desktops: nothing keeps the windows to their size hints there but the program itself. The test
// starts Xvfb itself, and skips when it cannot start.
#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QtTest>

#include "WindowFixture.h"
#include "XSession.h"
#include "qt/Looks.h"
#include "qt/Unit1.h"
#include "qt/Unit2.h"
#include "qt/Unit3.h"

using namespace zorvik;

namespace {

constexpr int TimeoutMs = 5000;

bool WaitForExposed(QWidget* window) { return QTest::qWaitForWindowExposed(window, TimeoutMs); }

enum class Shown { Settings, Game, About };

}  // namespace

class X11BareServerTest : public QObject {
  Q_OBJECT

 public:
  explicit X11BareServerTest(XSession& x) : x_(x) {}

 private slots:
  void init() {
    CreateForms();
    Form3->show();
    QVERIFY(WaitForExposed(Form3));
  }
  void cleanup() { DestroyForms(); }

  // Another program asks for the largest size that X knows, as `xdotool windowsize` does: the
  // window goes back within the screen, on the server and in the pixels the program keeps; the
  // About window, of a fixed size, to its own.
  void aWindowResizedByAnotherProgramStaysWithinTheScreen_data() {
    QTest::addColumn<Shown>("window");
    QTest::newRow("the settings window") << Shown::Settings;
    QTest::newRow("the game window") << Shown::Game;
    QTest::newRow("the About window") << Shown::About;
  }
  void aWindowResizedByAnotherProgramStaysWithinTheScreen() {
    QFETCH(Shown, window);
    QWidget* shown = show(window);
    QVERIFY(WaitForExposed(shown));
    const QSize before = shown->size();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    x_.resize(shown->winId(), QSize(32767, 32767));
    QTRY_VERIFY_WITH_TIMEOUT(x_.outerFrame(shown->winId()).width() <= screen.width(), TimeoutMs);
    // Settled: the size the program last asked for is the one the server has.
    QTRY_COMPARE_WITH_TIMEOUT(x_.outerFrame(shown->winId()).size(), shown->size(), TimeoutMs);
    QVERIFY(shown->height() <= screen.height());
    QVERIFY(shown->backingStore()->size().width() <= screen.width());
    QVERIFY(shown->backingStore()->size().height() <= screen.height());
    if (window == Shown::About) QCOMPARE(shown->size(), before);
  }

  // Another program asks for a size within the screen, larger or as small as 1 by 50 (where the
  // About window's OK could not be clicked): the game and settings windows, which the player may
  // resize, take it as asked; the About window comes back to its own, on the server and in the
  // pixels the program keeps.
  void aSizeWithinTheScreenIsTakenButByTheAboutWindow_data() {
    QTest::addColumn<Shown>("window");
    QTest::addColumn<bool>("larger");
    QTest::newRow("the game window, larger") << Shown::Game << true;
    QTest::newRow("the settings window, larger") << Shown::Settings << true;
    QTest::newRow("the About window, larger") << Shown::About << true;
    QTest::newRow("the About window, 1 by 50") << Shown::About << false;
  }
  void aSizeWithinTheScreenIsTakenButByTheAboutWindow() {
    QFETCH(Shown, window);
    QFETCH(bool, larger);
    QWidget* shown = show(window);
    QVERIFY(WaitForExposed(shown));
    const QSize before = shown->size();
    const QSize asked = larger ? before + QSize(20, 10) : QSize(1, 50);
    const QSize kept = window == Shown::About ? before : asked;
    x_.resize(shown->winId(), asked);
    QTRY_COMPARE_WITH_TIMEOUT(x_.outerFrame(shown->winId()).size(), kept, TimeoutMs);
    QTRY_COMPARE_WITH_TIMEOUT(shown->size(), kept, TimeoutMs);
    QCOMPARE(shown->backingStore()->size(), kept);
  }

 private:
  // Shows the window, from the settings window shown at the start.
  static QWidget* show(Shown window) {
    if (window == Shown::Settings) return Form3;
    QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
    if (window == Shown::Game) return Form1;
    AboutBox->show();  // not modally: the test goes on
    return AboutBox;
  }

  XSession& x_;
};

int main(int argc, char** argv) {
  return RunOnXServer<X11BareServerTest>(argc, argv, XSession::Manager::None);
}

#include "X11BareServerTest.moc"
