// The real windows under a real X server with a window manager, for what only a real window system
// has and the shared scenarios (which run there too) do not: the settings window's frame asked of
// the manager before it maps, the outer corners kept through a resize by the frame, a main window
// destroyed by another program, the About window held on the screen by its own frame, told to the
// manager as the game window's dialog and its picture as the X server shows it, and the game
// window's frame held on the screen whatever size another program asks for. The test starts Xvfb
// and openbox itself, and skips when they cannot start.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "WindowFixture.h"
#include "XSession.h"
#include "game/Geometry.h"
#include "qt/Art.h"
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

// The picture's pixels under the centre of a pixel stretched from them, along one side: the one,
// or the two on either side where the centre falls on their border.
std::pair<int, int> Under(int stretched, int stretchedSize, int pictureSize) {
  const int centre = (2 * stretched + 1) * pictureSize;
  const int per = 2 * stretchedSize;
  return {centre % per == 0 ? centre / per - 1 : centre / per, centre / per};
}

QString Described(const QRect& r) {
  return QStringLiteral("%1,%2 %3 by %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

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

  // Left against the screen's bottom edge, the About window comes back where it was left: it is
  // held on the screen by its own frame, not by the game window's, which has a handle at its foot.
  void aboutWindowLeftAtTheBottomEdgeComesBackThere() {
    QVERIFY(ConfirmSettings());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QRect left;
    QRect again;
    runAbout([&] {
      const QSize outer = x_.outerFrame(AboutBox->winId()).size();
      x_.move(AboutBox->winId(), {area.left() + 30, area.bottom() + 1 - outer.height()});
      if (settle()) left = x_.outerFrame(AboutBox->winId());
    });
    runAbout([&] { again = x_.outerFrame(AboutBox->winId()); });
    QCOMPARE(left.bottom(), area.bottom());
    QCOMPARE(again, left);
  }

  // The About window is the game window's dialog, told so to the window manager: whichever of the
  // two another program (a taskbar, a pager) iconifies or sends to another desktop, the other goes
  // with it and comes back with it, never the game window left alone on the screen, waiting for a
  // window that cannot be seen. Its frame offers no maximising.
  void aboutWindowGoesOnlyWithTheGameWindow_data() {
    QTest::addColumn<bool>("game");     // whether the game window is asked, else the About window
    QTest::addColumn<bool>("desktop");  // whether sent to another desktop, else iconified
    QTest::newRow("the About window iconified") << false << false;
    QTest::newRow("the game window iconified") << true << false;
    QTest::newRow("the About window sent to another desktop") << false << true;
    QTest::newRow("the game window sent to another desktop") << true << true;
  }
  void aboutWindowGoesOnlyWithTheGameWindow() {
    QFETCH(bool, game);
    QFETCH(bool, desktop);
    QVERIFY(ConfirmSettings());
    unsigned long owner = 0;
    QList<unsigned long> actions;
    bool gone = false;  // whether the asked window went, without which the row tells nothing
    bool apart = true;
    bool back = false;
    runAbout([&] {
      const unsigned long about = AboutBox->winId();
      const unsigned long asked = game ? Form1->winId() : about;
      const auto where = [&](unsigned long window) {
        return std::pair(x_.iconic(window), x_.property(window, "_NET_WM_DESKTOP").value(0));
      };
      owner = x_.property(about, "WM_TRANSIENT_FOR").value(0);
      actions = x_.property(about, "_NET_WM_ALLOWED_ACTIONS");
      const auto shown = where(about);
      desktop ? x_.sendToDesktop(asked, 1) : x_.minimise(asked);
      if (!settle()) return;
      gone = where(asked) != shown;
      apart = where(about) != where(Form1->winId());
      desktop ? x_.sendToDesktop(asked, 0) : x_.restore(asked);
      if (settle()) back = where(about) == shown && where(Form1->winId()) == shown;
    });
    QCOMPARE(owner, Form1->winId());
    QVERIFY(gone);
    QVERIFY(!apart);
    QVERIFY(back);
    for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
      QVERIFY2(!actions.contains(x_.atom(action)), action);
  }

  // The About window's picture as the screen shows it: its pixels stretched whole to the image's
  // size, each shown pixel the picture's pixel under its centre (a smoothed stretch blends
  // neighbouring colours into hundreds more), the window's colour where the picture is
  // transparent.
  void aboutPictureIsStretchedInWholePixels() {
    QVERIFY(ConfirmSettings());
    QImage shown;
    runAbout([&] {
      const QWidget* icon = AboutBox->ProgramIcon;
      const QPoint at = icon->mapTo(AboutBox, QPoint(0, 0));
      shown = AboutBox->screen()
                  ->grabWindow(AboutBox->winId(), at.x(), at.y(), icon->width(), icon->height())
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32);
    });
    const QImage picture = ProgramPicture().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb window = AboutBox->palette().color(QPalette::Window).rgb();
    QCOMPARE(shown.size(), AboutBox->ProgramIcon->size());
    const auto shownAs = [&](QRgb source) {
      return qAlpha(source) == 0 ? window : source | 0xff000000u;
    };
    int wrong = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const auto [left, right] = Under(x, shown.width(), picture.width());
        const auto [top, bottom] = Under(y, shown.height(), picture.height());
        bool found = false;
        for (const int column : {left, right})
          for (const int row : {top, bottom})
            found = found || shown.pixel(x, y) == shownAs(picture.pixel(column, row));
        wrong += !found;
      }
    QCOMPARE(wrong, 0);
  }

  // Another program asks a window that may be resized for a size far larger than the screen: it is
  // held to the available area, its frame included.
  void aHugeSizeAskedForKeepsTheFrameOnTheArea_data() {
    QTest::addColumn<bool>("game");  // whether the game window is asked, else the settings window
    QTest::newRow("the game window") << true;
    QTest::newRow("the settings window") << false;
  }
  void aHugeSizeAskedForKeepsTheFrameOnTheArea() {
    QFETCH(bool, game);
    if (game) QVERIFY(ConfirmSettings());
    const unsigned long window = game ? Form1->winId() : Form3->winId();
    x_.resize(window, {5000, 5000});
    QVERIFY(settle());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = x_.outerFrame(window);
    QVERIFY2(area.contains(frame), qPrintable(Described(frame) + " on " + Described(area)));
  }

 private:
  // The window manager has done what it was asked, and the program has had the events it sent.
  // Twice: what the program does about what the manager did, the manager does in turn.
  [[nodiscard]] bool settle() {
    for (int round = 0; round < 2; ++round) {
      x_.settle();
      x_.ping(Form3->winId());
      if (!QTest::qWaitFor([&] { return x_.answered(); }, TimeoutMs)) return false;
    }
    return true;
  }

  // Opens the About window from the game window's menu, as the player does, runs `whileOpen` in
  // its modal loop once the manager has framed it, and closes it by its OK button.
  void runAbout(const std::function<void()>& whileOpen) {
    QTimer::singleShot(0, [&] {
      if (WaitForExposed(AboutBox) && settle()) whileOpen();
      AboutBox->OKButton->click();
    });
    Form1->N6->trigger();
  }

  XSession& x_;
};

int main(int argc, char** argv) {
  return RunOnXServer<X11WindowsTest>(argc, argv, XSession::Manager::Openbox);
}

#include "X11WindowsTest.moc"
