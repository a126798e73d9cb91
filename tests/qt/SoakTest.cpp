// The real game window under a long seeded stream of presses of every button, over and beyond the
// window, with new games and settings changes between; and the numeric fields under hostile text.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QtTest>
#include <random>
#include <set>

#include "Invariants.h"
#include "QtTestMain.h"
#include "WindowFixture.h"
#include "forms/Beep.h"
#include "paint/Painter.h"
#include "qt/Forms.h"
#include "qt/QtCanvas.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"
#include "qt/Unit3.h"

using namespace zorvik;

namespace {

constexpr int Presses = 100000;
// Step 0 is included, so a run without errors compares the whole surface 100000 / 500 = 200 times.
constexpr int FullCheckEvery = 500;

// Gives std::set an order by row, then by column. Two cells count as the same key only when both
// coordinates match.
struct CellLess {
  bool operator()(CellPos a, CellPos b) const {
    return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
  }
};
using CellSet = std::set<CellPos, CellLess>;

// X2 and Y2 lie one past the cell's last pixel, so the differences are the width and height that
// QRect takes.
QRect RectOf(CellPos cell) {
  const Rect r = CellRect(cell.Row, cell.Col);
  return QRect(r.X1, r.Y1, r.X2 - r.X1, r.Y2 - r.Y1);
}

// QRect's right() and bottom() are the last pixels inside it, hence the inclusive loops. An empty
// rectangle compares equal.
bool SameIn(const QImage& a, const QImage& b, const QRect& rect) {
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

// Plays a random stream on the live Form1 and Form3, copying the game before each step so that the
// invariants can compare both sides of it. It needs the windows already open.
class Soak {
 public:
  // The seed fixes the whole stream, so a reported step can be reached again. The distribution's
  // results depend on the standard library, so another one may play a different stream from the
  // same seed.
  explicit Soak(uint32_t seed) : random_(seed) {}

  // Returns what went wrong at which step, or an empty string.
  QString run() {
    for (int step = 0; step < Presses; ++step) {
      // Out of 1000, 2 values change the settings, 6 start a new game and 992 press: about 200,
      // 600 and 99200 of the 100000 steps.
      const int what = below(1000);
      std::string error;
      if (what < 2) {
        error = changeSettings();
      } else if (what < 8) {
        const Game before = game();
        Form1->N2->trigger();
        error = invariants::CheckNewGame(before, game());
        redSquares_.clear();
      } else {
        error = press();
      }
      // Runs only when the step itself passed, so the first error is the one reported.
      if (error.empty() && step % FullCheckEvery == 0) error = checkWholeSurface();
      if (!error.empty())
        return QString("step %1: %2").arg(step).arg(QString::fromStdString(error));
    }
    return {};
  }

  // How much of the game the stream reached, so that a stream that plays nothing is noticed.
  int losses = 0;
  int wins = 0;
  // Presses that opened more than one cell without ending the game.
  int floods = 0;
  int clearedFlags = 0;

 private:
  static Game& game() { return Form1->game(); }

  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

  QString fieldText() {
    static const QStringList texts{"6",  "16", "10",   "7",   "13", "abc",        "99", "-5", "$C",
                                   " 9", "",   "0x10", "1.5", "+",  "2147483648", "20", "1"};
    return texts[below(static_cast<int>(texts.size()))];
  }

  // The fields are set while the settings window is open, and its button confirms them. The swap
  // of windows is checked before the values, since without it the settings were not taken.
  std::string changeSettings() {
    const Game before = game();
    Form1->N7->trigger();
    Form3->SpinEdit1->setText(fieldText());
    Form3->SpinEdit2->setText(fieldText());
    Form3->SpinEdit3->setText(fieldText());
    Form3->BitBtn1->click();
    redSquares_.clear();
    if (!Form1->isVisible() || Form3->isVisible()) return "the windows did not swap";
    return invariants::CheckSettings(before, game());
  }

  QPoint somewhere() {
    const int kind = below(100);
    // Gives -1 to BoardPixels(16) on both axes: the largest board and one pixel beyond each edge.
    // On smaller boards many of these presses fall outside. The braces evaluate x before y, which
    // keeps the stream repeatable.
    if (kind < 85) return {below(BoardPixels(16) + 2) - 1, below(BoardPixels(16) + 2) - 1};
    // From -400 to 999 on both axes, well outside the board on either side.
    if (kind < 97) return {below(1400) - 400, below(1400) - 400};
    const int far = 1 << 24;  // exactly representable in the event's coordinates
    return {below(2) ? far : -far, below(2000) - 1000};
  }

  std::string press() {
    static const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                              Qt::BackButton};
    const Qt::MouseButton button = buttons[below(4)];
    const QPoint at = somewhere();
    // A copy, because the press changes the live game that `after` refers to.
    const Game before = game();
    QTest::mousePress(Form1->board(), button, {}, at);
    QTest::mouseRelease(Form1->board(), button, {}, at);
    const Game& after = game();
    std::string error = invariants::CheckPress(before, after, ButtonOf(button), at.x(), at.y()) +
                        invariants::CheckGame(after);
    // Must come before the pixel check: a flag cleared by this very press leaves a red square,
    // which drawing from the cell's code would not reproduce.
    noteRepaints(before, after, button);
    const CellPos cell = MapPress(at.x(), at.y());
    if (invariants::IsPlaying(after, cell.Row, cell.Col) && !redSquares_.count(cell)) {
      drawFresh(cell);
      if (!SameIn(Form1->board()->surface(), fresh_, RectOf(cell)))
        error += "the pressed cell shows wrong; ";
    }
    return error;
  }

  // Which cells now show a cleared flag's red square: the press's own, until a cell is painted
  // again from its code.
  void noteRepaints(const Game& before, const Game& after, Qt::MouseButton button) {
    // The press that ends a game is counted as a loss if a mine was opened, otherwise as a win. It
    // adds nothing to the floods or cleared flags, and from here each cell is expected to show its
    // code again.
    if (after.GameState == StateOver && before.GameState != StateOver) {
      (invariants::HasOpenedMine(after) ? losses : wins) += 1;
      redSquares_.clear();
      return;
    }
    int opened = 0;
    for (int row = 1; row <= after.RowCount; ++row) {
      for (int col = 1; col <= after.ColCount; ++col) {
        const int was = before.Field[row][col];
        const int now = after.Field[row][col];
        if (was == now) continue;
        // Taking a flag off lowers the cell's code. Any other change means the cell was painted
        // from its new code, so its red square is gone.
        if (button == Qt::RightButton && now < was) {
          redSquares_.insert({row, col});
          ++clearedFlags;
        } else {
          redSquares_.erase({row, col});
          opened += now >= OpenedAdd && was < OpenedAdd;
        }
      }
    }
    floods += opened > 1;
  }

  // Draws one cell into an image kept between calls. The other cells there may be stale, so only
  // this cell's rectangle can be compared afterwards.
  void drawFresh(CellPos cell) {
    if (fresh_.size() != Form1->board()->surface().size()) {
      fresh_ = QImage(Form1->board()->surface().size(), QImage::Format_RGB32);
      // A new QImage has undefined pixels until it is filled.
      fresh_.fill(Qt::black);
    }
    QtCanvas canvas(fresh_, Form1->font());
    DrawCell(canvas, cell.Row, cell.Col, game().Field[cell.Row][cell.Col], game().GameState);
  }

  std::string checkWholeSurface() {
    for (int row = 1; row <= game().RowCount; ++row) {
      for (int col = 1; col <= game().ColCount; ++col) {
        const CellPos cell{row, col};
        const QRect rect = RectOf(cell);
        // The field does not record a red square, so one pixel inside it is tested instead of
        // comparing with a fresh drawing.
        if (redSquares_.count(cell)) {
          if (Form1->board()->surface().pixel(rect.topLeft() + QPoint(3, 3)) != qRgb(255, 0, 0))
            return "a cleared flag's red square is missing";
          continue;
        }
        drawFresh(cell);
        // Leaves out the cell's outermost ring of pixels, which press() does compare for the
        // pressed cell.
        if (!SameIn(Form1->board()->surface(), fresh_, rect.adjusted(1, 1, -1, -1)))
          return "the surface differs from a whole-board repaint";
      }
    }
    return {};
  }

  std::mt19937 random_;
  // Must be emptied whenever the whole board is drawn anew, as after a new game or changed
  // settings; a stale entry would demand red where there is none.
  CellSet redSquares_;
  QImage fresh_;
};

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before each data row too, so no row inherits text or settings from the one before.
  void init() { QVERIFY(OpenGameWindow()); }
  void cleanup() { CloseWindows(); }

  void hundredThousandPressesKeepTheGameSound() {
    Soak soak(20261222);
    const QString error = soak.run();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    qInfo("losses %d, wins %d, floods %d, cleared flags %d", soak.losses, soak.wins, soak.floods,
          soak.clearedFlags);
    // Wins are only reported, as random presses cannot be relied on to win.
    QVERIFY(soak.losses > 100 && soak.floods > 100 && soak.clearedFlags > 100);
  }

  void fieldsTakeHostileText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a megabyte of digits") << QString(1 << 20, '7');
    QTest::newRow("a megabyte of letters") << QString(1 << 20, 'x');
    // The literal is split because a hexadecimal escape takes in every hex digit after it: joined,
    // the 12 would become part of \x1b.
    QTest::newRow("control characters") << QString::fromUtf8(
        "\x01\x02\t\x7f\x1b"
        "12");
    QTest::newRow("other scripts") << QString::fromUtf8("٣٤ 一二三 𝟙𝟚 🙂");
    QTest::newRow("blanks and zeros") << QString(5000, ' ') + QString(5000, '0') + "12";
    // The lengths cross the integer limits: 9 nines fit in 32 bits and 10 do not, 18 fit in a
    // signed 64-bit number and 19 do not.
    for (int length = 1; length <= 40; ++length) {
      QTest::addRow("%d nines", length) << QString(length, '9');
      QTest::addRow("%d negative", length) << "-" + QString(length, '8');
      QTest::addRow("%d hexadecimal", length) << "$" + QString(length, 'F');
    }
  }
  void fieldsTakeHostileText() {
    QFETCH(QString, text);
    Form1->N7->trigger();
    TSpinEdit* field = Form3->SpinEdit3;
    field->setFocus();
    field->selectAll();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!field->text().isEmpty());  // pasted text is not filtered
    const auto inRange = [](int32_t value) { return value >= MinMines && value <= MaxMines; };
    QVERIFY(inRange(field->Value()));
    QTest::keyClick(field, Qt::Key_Up);  // a step leaves a plain number in the range
    bool number = false;
    // toInt() sets `number` before it is read on the right. The flag tells a real number from the
    // 0 returned for text that does not parse.
    QVERIFY(inRange(field->text().toInt(&number)) && number);
    // The step above replaced the text, so it is put back to test leaving the field and
    // confirming.
    field->setText(text);
    const int32_t value = field->Value();
    QTest::keyClick(field, Qt::Key_Tab);  // leaving may clamp the text, never the value
    QCOMPARE(field->Value(), value);
    Form3->BitBtn1->click();
    QCOMPARE(Form1->game().MineCount, value);
  }
};

ZORVIK_QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
