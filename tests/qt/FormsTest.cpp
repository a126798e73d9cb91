// What only the Qt front end has: the menu bar in the window and its F10, input methods, and the
// focus reasons that do not clamp a field. The windows' other behaviour is in the shared scenarios.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include "QtTestMain.h"
#include "WindowFixture.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"
#include "qt/Unit2.h"
#include "qt/Unit3.h"

using namespace zorvik;

class FormsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    beeps_ = 0;
    SetBeepHandler([this] { ++beeps_; });
    CreateForms();
    Form3->show();
    QVERIFY(QTest::qWaitForWindowActive(Form3));
  }
  void cleanup() { CloseWindows(); }

  // The items are the shared scenarios'; here, that Qt draws the bar in the window on every
  // desktop, and the designer's submenus are its top-level items.
  void menuBarIsTheWindowsOwn() {
    Form1->makeMainMenu();  // as showing the window would
    QVERIFY(!Form1->MainMenu1->isNativeMenuBar());
    const QList<QAction*> top = Form1->MainMenu1->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0], Form1->N1->menuAction());
    QCOMPARE(top[1], Form1->N5->menuAction());
  }

  // F10 opens the game window's menu bar with its first menu, where the keyboard then is, as on
  // the desktops' windows (Shift+F10 is the board's, the shared scenarios'); in the settings window
  // and the About window it does nothing.
  void f10OpensTheGameWindowsMenuBarOnly() {
    QTest::keyClick(Form3->SpinEdit1, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), Form3->SpinEdit1);
    QCOMPARE(Form3->SpinEdit1->text(), QString("10"));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    Form3->BitBtn1->click();
    Form1->activateWindow();  // as the window system activates it (offscreen, none does)
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QTimer::singleShot(0, [] {
      // Closed whatever the checks find, or the test would wait in the window forever.
      const auto close = qScopeGuard([] { AboutBox->OKButton->click(); });
      // The window itself has the focus: Qt counts a dialog active while its owner is.
      QTRY_VERIFY(QGuiApplication::focusWindow() == AboutBox->windowHandle());
      QTest::keyClick(AboutBox->OKButton, Qt::Key_F10);
      QVERIFY(AboutBox->isVisible());
      QCOMPARE(QApplication::focusWidget(), AboutBox->OKButton);
      QCOMPARE(QApplication::activePopupWidget(), nullptr);
    });
    Form1->N6Click();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    const BoardCursor before = Form1->cursor();
    QTest::keyClick(Form1->board(), Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), Form1->N1);
    QCOMPARE(Form1->MainMenu1->activeAction(), Form1->N1->menuAction());
    QCOMPARE(Form1->cursor().CueShown, before.CueShown);
    QTest::keyClick(Form1->N1, Qt::Key_Down);
    QCOMPARE(Form1->N1->activeAction(), Form1->N2);
    // Escape closes the menu and leaves the bar's item lit, as on Windows; again, it leaves the
    // bar.
    QTest::keyClick(Form1->N1, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(QApplication::focusWidget(), Form1->MainMenu1);
    QTest::keyClick(Form1->MainMenu1, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), Form1->board());
  }

  // Qt's own ways for the focus to leave a field without going to another control: neither
  // clamps (another program's window is the shared scenarios').
  void focusLeavingTheWindowKeepsTheText_data() {
    QTest::addColumn<int>("reason");
    QTest::newRow("the context menu") << int(Qt::PopupFocusReason);
    QTest::newRow("the menu bar") << int(Qt::MenuBarFocusReason);
  }
  void focusLeavingTheWindowKeepsTheText() {
    QFETCH(int, reason);
    Form3->SpinEdit1->setText("99");
    QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
    QApplication::sendEvent(Form3->SpinEdit1, &out);
    QCOMPARE(Form3->SpinEdit1->text(), QString("99"));
  }

  void inputMethodTextGoesThroughTheKeyFilter_data() {
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("digits") << "12"
                            << "12" << 0;
    QTest::newRow("letters refused") << "1é2ж"
                                     << "12" << 2;
    QTest::newRow("other scripts' digits refused") << "٣4"
                                                   << "4" << 1;
    QTest::newRow("beyond the basic plane") << "🙂7"
                                            << "7" << 1;
  }
  void inputMethodTextGoesThroughTheKeyFilter() {
    QFETCH(QString, committed);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    TSpinEdit* field = Form3->SpinEdit1;
    field->clear();
    QInputMethodEvent preedit("é", {});  // shown while composing, not yet typed
    QApplication::sendEvent(field, &preedit);
    QCOMPARE(beeps_, 0);
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QApplication::sendEvent(field, &commit);
    QCOMPARE(field->text(), text);
    QCOMPARE(beeps_, beeps);
  }

 private:
  int beeps_ = 0;
};

ZORVIK_QTEST_MAIN(FormsTest)
#include "FormsTest.moc"
