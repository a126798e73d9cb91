// The windows on a screen too small for their designed places (run at twice the pixels on a
// 1280 by 1024 screen): each opens inside the screen's available area, or, larger than it, with
// its top-left corner at the area's.
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "qt/Forms.h"
#include "qt/Looks.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"
#include "qt/Unit2.h"
#include "qt/Unit3.h"

using namespace zorvik;

namespace {

// As at start-up, the split of the screen's density is settled before the application exists.
const bool scalingSet = (UseGameScaling(), true);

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
};

QTEST_MAIN(PlacementTest)
#include "PlacementTest.moc"
