// The windows, their flow and the numeric field, on the offscreen platform.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "Beep.h"
#include "Forms.h"
#include "Geometry.h"
#include "Painter.h"
#include "QtCanvas.h"
#include "SpinEdit.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "WindowFixture.h"

using namespace zorvik;

namespace {

// Runs `action` from inside the event loop and returns the loop's exit code, or -1 when nothing
// ended the loop within a few seconds.
int ExitCodeAfter(std::function<void()> action) {
  // A zero timer fires only once exec() is running; an exit asked for before that would have no
  // effect on the loop.
  QTimer::singleShot(0, action);
  QTimer::singleShot(5000, [] { QCoreApplication::exit(-1); });
  return QCoreApplication::exec();
}

// Waits until the window is active, because QApplication::focusWidget() has nothing to report for
// a window that isn't.
void ShowSettings() {
  Form3->show();
  QVERIFY(QTest::qWaitForWindowActive(Form3));
}

void ConfirmSettings() {
  QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
  QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

}  // namespace

// Drives the global windows Form1, Form3 and AboutBox through real clicks, keys and events, and
// reads the results from the widgets and from Form1's game. Qt Test calls init before and cleanup
// after each test and each data row, so every one starts with new windows and no beeps counted.
class WindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    beeps_ = 0;
    // Counts beeps in place of sounding them, and is set before the windows exist so that none is
    // missed.
    SetBeepHandler([this] { ++beeps_; });
    CreateForms();
  }
  void cleanup() {
    // The windows go first, while the handler is still in place; then the handler, which holds a
    // pointer to this object, is dropped.
    DestroyForms();
    SetBeepHandler({});
  }

  void startsOnTheSettingsWindowWithAGameLaidOut() {
    ShowSettings();
    QVERIFY(Form3->isVisible());
    QVERIFY(!Form1->isVisible());
    QVERIFY(!AboutBox->isVisible());
    const Game& game = Form1->game();
    QCOMPARE(game.RowCount, 10);
    QCOMPARE(game.ColCount, 10);
    QCOMPARE(game.MineCount, 10);
    // Ten cells of 40 pixels and one pixel more: 10 * 40 + 1 = 401.
    QCOMPARE(Form1->board()->size(), QSize(401, 401));
    QCOMPARE(QApplication::focusWidget(), Form3->SpinEdit1);
  }

  void okOpensTheGameSizedToTheBoard() {
    ShowSettings();
    // The first field is the number of columns, the second the rows, so the board is 16 * 40 + 1 =
    // 641 wide and 6 * 40 + 1 = 241 high. The menu bar's height comes on top of that in the
    // window.
    Form3->SpinEdit1->setText("16");
    Form3->SpinEdit2->setText("6");
    ConfirmSettings();
    QVERIFY(Form1->isVisible());
    QVERIFY(!Form3->isVisible());
    QCOMPARE(Form1->board()->size(), QSize(641, 241));
    QCOMPARE(Form1->size(), QSize(641, 241 + Form1->MainMenu1->height()));
    QCOMPARE(Form1->game().ColCount, 16);
    QCOMPARE(Form1->game().RowCount, 6);
    QCOMPARE(Form1->game().GameState, StateFresh);
    QCOMPARE(BoardPart(), FreshBoard());
  }

  void settingsAndOkAgainStartANewGameOfTheSameSize() {
    ShowSettings();
    ConfirmSettings();
    // Set by hand so that a new game can be told from the old one: opening the settings must leave
    // the 4 flags alone, and only OK resets them.
    Form1->game().GameState = StatePlaying;
    Form1->game().FlagCount = 4;
    Form1->N7->trigger();
    QVERIFY(Form3->isVisible());
    QVERIFY(!Form1->isVisible());
    QCOMPARE(Form1->game().FlagCount, 4);  // the game is left as it was
    ConfirmSettings();
    QCOMPARE(Form1->game().RowCount, 10);
    QCOMPARE(Form1->game().GameState, StateFresh);
    QCOMPARE(Form1->game().FlagCount, 0);
  }

  void fieldsOutOfRangeOrNotNumbersReachTheGameClamped() {
    ShowSettings();
    // One field of each kind: 99 is cut to the upper limit 16, abc counts as the lower limit 6,
    // and 0x14 is read as hexadecimal, 20.
    Form3->SpinEdit1->setText("99");
    Form3->SpinEdit2->setText("abc");
    Form3->SpinEdit3->setText("0x14");
    // The field must have the focus for the click on OK to take it away and rewrite its text.
    // SpinEdit2 never has it, so it keeps "abc" while the game still gets 6.
    Form3->SpinEdit1->setFocus();
    ConfirmSettings();
    QCOMPARE(Form3->SpinEdit1->text(), QString("16"));  // clamped when the focus left
    QCOMPARE(Form3->SpinEdit2->text(), QString("abc"));
    QCOMPARE(Form1->game().ColCount, 16);
    QCOMPARE(Form1->game().RowCount, 6);
    QCOMPARE(Form1->game().MineCount, 20);
  }

  // Each row gives the text set at the start, the keys typed, the text pasted (none when empty),
  // then the text, value and beeps expected. Typing is filtered key by key; pasting is not, so odd
  // text can get in that way and only its value is put right.
  void fieldTakesTypedAndPastedText_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("beeps");
    QTest::newRow("digits") << ""
                            << "12"
                            << ""
                            << "12" << 12 << 0;
    // The a and the b are refused with one beep each, and the digits around them stay.
    QTest::newRow("letters refused") << ""
                                     << "1a2b"
                                     << ""
                                     << "12" << 12 << 2;
    QTest::newRow("blank refused") << ""
                                   << " 7"
                                   << ""
                                   << "7" << 7 << 1;
    // Signs pass the key filter, but alone they make no number, so the value is the lower limit 6.
    QTest::newRow("signs") << ""
                           << "-+"
                           << ""
                           << "-+" << 6 << 0;
    // The separator may be typed, yet 1.5 is no whole number and counts as 6.
    QTest::newRow("decimal separator") << ""
                                       << "1.5"
                                       << ""
                                       << "1.5" << 6 << 0;
    // The text stays as typed while the field has the focus; only the value is limited, from 40 to
    // 16.
    QTest::newRow("above the range") << ""
                                     << "40"
                                     << ""
                                     << "40" << 16 << 0;
    QTest::newRow("pasted letters") << ""
                                    << ""
                                    << "abc"
                                    << "abc" << 6 << 0;
    // A leading $ marks hexadecimal, so $C is 12.
    QTest::newRow("pasted hexadecimal") << ""
                                        << ""
                                        << "$C"
                                        << "$C" << 12 << 0;
    // A blank is refused when typed but kept when pasted, and reading the number skips it.
    QTest::newRow("pasted blank") << ""
                                  << ""
                                  << " 9"
                                  << " 9" << 9 << 0;
    // An Arabic-Indic eight remains in the text but is not read as a digit: the value is 6, not 8.
    QTest::newRow("pasted other script") << ""
                                         << ""
                                         << "٨"
                                         << "٨" << 6 << 0;
  }
  void fieldTakesTypedAndPastedText() {
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, beeps);
    ShowSettings();
    TSpinEdit* field = Form3->SpinEdit1;
    field->setText(start);
    QTest::keyClicks(field, typed);
    if (!pasted.isEmpty()) {
      QApplication::clipboard()->setText(pasted);
      // Pastes through the keyboard shortcut, so this also shows that Ctrl+V itself is not refused
      // with a beep.
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(field->text(), text);
    QCOMPARE(field->Value(), value);
    QCOMPARE(beeps_, beeps);
  }

  void enterInAFieldOnlyBeeps() {
    ShowSettings();
    // Return and the keypad's Enter are different keys to Qt, so both are tried. Neither may press
    // OK from inside a field.
    QTest::keyClick(Form3->SpinEdit1, Qt::Key_Return);
    QTest::keyClick(Form3->SpinEdit1, Qt::Key_Enter);
    QCOMPARE(beeps_, 2);
    QCOMPARE(Form3->SpinEdit1->text(), QString("10"));
    QVERIFY(Form3->isVisible());
    QVERIFY(!Form1->isVisible());
  }

  void stepping_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("up") << "10" << int(Qt::Key_Up) << "11";
    QTest::newRow("down") << "10" << int(Qt::Key_Down) << "9";
    QTest::newRow("up at the top") << "16" << int(Qt::Key_Up) << "16";
    QTest::newRow("down at the bottom") << "6" << int(Qt::Key_Down) << "6";
    // Text that is no number counts as 6, so a step up gives 7 and a step down stays at the limit.
    QTest::newRow("up from letters") << "abc" << int(Qt::Key_Up) << "7";
    QTest::newRow("down from letters") << "abc" << int(Qt::Key_Down) << "6";
    // The limit applies to the result of the step: 99 - 1 = 98 becomes 16, not 15.
    QTest::newRow("down from above") << "99" << int(Qt::Key_Down) << "16";
    // $A is 10; the result is written in decimal.
    QTest::newRow("up from hexadecimal") << "$A" << int(Qt::Key_Up) << "11";
  }
  void stepping() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, text);
    ShowSettings();
    TSpinEdit* field = Form3->SpinEdit1;
    field->setText(start);
    QTest::keyClick(field, Qt::Key(key));
    QCOMPARE(field->text(), text);
    // The same start again, this time stepped with the mouse, since key and button must give the
    // same result. Neither may beep, even at a limit.
    field->setText(start);
    QTest::mouseClick(key == Qt::Key_Up ? field->upButton() : field->downButton(), Qt::LeftButton);
    QCOMPARE(field->text(), text);
    QCOMPARE(beeps_, 0);
  }

  // Which text stays is the model's rule; the window decides when the focus has left.
  void focusOutClampsWhenTheFocusMovesToAnotherControl_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("after");
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << "16";
    QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << "16";
    QTest::newRow("a click on another control") << int(Qt::MouseFocusReason) << "16";
    // In these last two cases the focus is expected to come back to the field, so the text must
    // stay as typed.
    QTest::newRow("another application") << int(Qt::ActiveWindowFocusReason) << "99";
    QTest::newRow("the context menu") << int(Qt::PopupFocusReason) << "99";
  }
  void focusOutClampsWhenTheFocusMovesToAnotherControl() {
    QFETCH(int, reason);
    QFETCH(QString, after);
    ShowSettings();
    Form3->SpinEdit1->setText("99");
    // Sent straight to the field, so only the reason given in the event varies and no other window
    // or menu is needed. sendEvent delivers at once and does not take ownership, so the event can
    // live on the stack.
    QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
    QApplication::sendEvent(Form3->SpinEdit1, &out);
    QCOMPARE(Form3->SpinEdit1->text(), after);
  }

  void inputMethodTextGoesThroughTheKeyFilter_data() {
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("digits") << "12"
                            << "12" << 0;
    // Each refused letter beeps once, and the digits between them are kept.
    QTest::newRow("letters refused") << "1é2ж"
                                     << "12" << 2;
    QTest::newRow("other scripts' digits refused") << "٣4"
                                                   << "4" << 1;
    // This character takes two UTF-16 units but must give one beep, so the text has to be filtered
    // by whole characters.
    QTest::newRow("beyond the basic plane") << "🙂7"
                                            << "7" << 1;
  }
  void inputMethodTextGoesThroughTheKeyFilter() {
    QFETCH(QString, committed);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    ShowSettings();
    TSpinEdit* field = Form3->SpinEdit1;
    // Removes the number the field starts with, so that only the committed text is left to
    // compare.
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

  void tabFollowsTheDesignedOrderAndSkipsTheButtons() {
    ShowSettings();
    // The focus starts in SpinEdit1 and comes back to it after four steps. The up and down buttons
    // must never appear in between.
    const QList<QWidget*> expected{Form3->SpinEdit2, Form3->BitBtn1, Form3->SpinEdit3,
                                   Form3->SpinEdit1};
    for (QWidget* next : expected) {
      // The key goes to whichever widget has the focus, so each step builds on the one before.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  void holdingAButtonRepeatsTheStep() {
    ShowSettings();
    TSpinEdit* field = Form3->SpinEdit3;
    field->setText("1");
    QCOMPARE(field->upButton()->autoRepeatDelay(), 400);
    QCOMPARE(field->upButton()->autoRepeatInterval(), 100);
    QTest::mousePress(field->upButton(), Qt::LeftButton);
    // From 1, the press gives 2; reaching 4 then takes at least two repeats, which shows that
    // holding goes on stepping.
    QCOMPARE(field->text(), QString("2"));  // the press itself steps at once
    // Held, it repeats (after 400 ms, then every 100 ms; a busy machine may be slower).
    QTRY_VERIFY_WITH_TIMEOUT(field->text().toInt() >= 4, 5000);
    QTest::mouseRelease(field->upButton(), Qt::LeftButton);
    const QString released = field->text();
    // Three repeat intervals of 100 ms, long enough for a step to show if the button were still
    // repeating.
    QTest::qWait(300);
    QCOMPARE(field->text(), released);  // and stops when released
  }

  void spaceOnTheFocusedOkButtonConfirms() {
    ShowSettings();
    Form3->BitBtn1->setFocus();
    QTest::keyClick(Form3->BitBtn1, Qt::Key_Space);
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QVERIFY(!Form3->isVisible());
  }

  void settingsGiveTheFocusBackWhereItWas() {
    ShowSettings();
    QTest::keyClick(Form3->SpinEdit1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form3->SpinEdit2);
    // The click on OK moves the focus from SpinEdit2 to the button, so the button is what must
    // have it when the window comes back.
    ConfirmSettings();
    Form1->N7Click();
    QVERIFY(QTest::qWaitForWindowActive(Form3));
    QCOMPARE(Form3->focusWidget(), Form3->BitBtn1);
  }

  void menuHasItsItemsInOrderWithoutShortcuts() {
    const QList<QAction*> top = Form1->MainMenu1->actions();
    QCOMPARE(top.size(), 2);
    QCOMPARE(top[0], Form1->N1->menuAction());
    QCOMPARE(top[1], Form1->N5->menuAction());
    QStringList captions;
    // The two menu titles come first, then the four entries of the first menu, then the one of the
    // second. The empty caption is the separator.
    for (QAction* action : top + Form1->N1->actions() + Form1->N5->actions()) {
      captions << action->text();
      QVERIFY(action->shortcut().isEmpty());
      QVERIFY(!action->text().contains('&'));
    }
    QCOMPARE(captions, QStringList({"Файл", "Справка", "Новая игра", "Настройка", "", "Выход",
                                    "О программе"}));
    QVERIFY(Form1->N3->isSeparator());
    // The bar has to be inside the window, since the window's expected size includes its height.
    QVERIFY(!Form1->MainMenu1->isNativeMenuBar());
  }

  void newGameRepaintsACoveredBoardAndClearsTheEnd() {
    ShowSettings();
    ConfirmSettings();
    Form1->game().GameState = StateOver;
    Form1->N2->trigger();
    QCOMPARE(Form1->game().GameState, StateFresh);
    QCOMPARE(BoardPart(), FreshBoard());
  }

  void aPlatformRepaintRebuildsTheBoardFromTheModel() {
    ShowSettings();
    ConfirmSettings();
    Game& game = Form1->game();
    game.GameState = StatePlaying;
    game.Field[1][1] = OpenedAdd;  // changed behind the picture's back
    // The picture and the model must disagree first, or the last check would pass with nothing
    // repainted.
    QVERIFY(BoardPart() != FreshBoard());
    Form1->board()->update();
    // update() only queues a paint event, so the comparison is retried until the event loop has
    // handled it.
    QTRY_COMPARE(BoardPart(), FreshBoard());
  }

  void exitEndsTheEventLoop() {
    ShowSettings();
    ConfirmSettings();
    // 0 means that the menu item ended the loop; the time limit would give -1.
    QCOMPARE(ExitCodeAfter([] { Form1->N4->trigger(); }), 0);
  }

  void closingEitherWindowEndsTheProgram() {
    ShowSettings();
    QCOMPARE(ExitCodeAfter([] { Form3->close(); }), 0);
    // The first half closed the settings window, so it is shown again to reach the game window.
    ShowSettings();
    ConfirmSettings();
    QCOMPARE(ExitCodeAfter([] { Form1->close(); }), 0);
  }

  void aboutWindowClosesByOkEnterSpaceAndFrameOnly() {
    // exec() blocks until the dialog is closed, so the keys are sent by a timer that fires inside
    // its loop. A check that fails there leaves only the lambda; the second timer then ends the
    // dialog with -1, which is neither Accepted nor Rejected.
    const auto resultAfter = [](std::function<void()> keys) {
      QTimer::singleShot(0, [keys] {
        QVERIFY(QTest::qWaitForWindowActive(AboutBox));
        QCOMPARE(QApplication::focusWidget(), AboutBox->OKButton);
        // QDialog closes on Escape by default; here the window must stay open, so closing the
        // frame is the one way to Rejected tried below.
        QTest::keyClick(AboutBox, Qt::Key_Escape);  // does nothing
        QVERIFY(AboutBox->isVisible());
        keys();
      });
      QTimer::singleShot(5000, [] { AboutBox->done(-1); });
      return AboutBox->exec();
    };
    QCOMPARE(resultAfter([] { QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton); }),
             int(QDialog::Accepted));
    QCOMPARE(resultAfter([] { QTest::keyClick(AboutBox->OKButton, Qt::Key_Return); }),
             int(QDialog::Accepted));
    QCOMPARE(resultAfter([] { QTest::keyClick(AboutBox->OKButton, Qt::Key_Space); }),
             int(QDialog::Accepted));
    QCOMPARE(resultAfter([] { AboutBox->close(); }), int(QDialog::Rejected));
    QCOMPARE(AboutBox->windowModality(), Qt::ApplicationModal);
  }

 private:
  // Raised by the handler set in init, so it counts the beeps of one test or data row.
  int beeps_ = 0;
};

// Makes the QApplication the windows need and runs the slots. The class with Q_OBJECT is declared
// in a .cpp, so moc's code for it has to be included below.
QTEST_MAIN(WindowsTest)
#include "WindowsTest.moc"
