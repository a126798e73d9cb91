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
#include "qt/Unit3.h"

using namespace zorvik;

namespace {

constexpr int TimeoutMs = 5000;

bool WaitForExposed(QWidget* window) { return QTest::qWaitForWindowExposed(window, TimeoutMs); }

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
  // window goes back within the screen, on the server and in the pixels the program keeps.
  void aWindowResizedByAnotherProgramStaysWithinTheScreen_data() {
    QTest::addColumn<bool>("game");
    QTest::newRow("the settings window") << false;
    QTest::newRow("the game window") << true;
  }
  void aWindowResizedByAnotherProgramStaysWithinTheScreen() {
    QFETCH(bool, game);
    if (game) {
      QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
      QVERIFY(WaitForExposed(Form1));
    }
    QWidget* window = game ? static_cast<QWidget*>(Form1) : Form3;
    const QSize before = window->size();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    x_.resize(window->winId(), QSize(32767, 32767));
    QTRY_VERIFY_WITH_TIMEOUT(x_.outerFrame(window->winId()).width() <= screen.width(), TimeoutMs);
    // Settled: the size the program last asked for is the one the server has.
    QTRY_COMPARE_WITH_TIMEOUT(x_.outerFrame(window->winId()).size(), window->size(), TimeoutMs);
    QVERIFY(window->height() <= screen.height());
    QVERIFY(window->backingStore()->size().width() <= screen.width());
    QVERIFY(window->backingStore()->size().height() <= screen.height());
    // Still the player's window: a size within the screen is taken as asked.
    x_.resize(window->winId(), before + QSize(20, 10));
    QTRY_COMPARE_WITH_TIMEOUT(window->size(), before + QSize(20, 10), TimeoutMs);
  }

 private:
  XSession& x_;
};

int main(int argc, char** argv) {
  return RunOnXServer<X11BareServerTest>(argc, argv, XSession::Manager::None);
}

#include "X11BareServerTest.moc"
