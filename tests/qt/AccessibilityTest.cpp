// What only Qt's accessibility has: the board's cells as the children of its table, the settings
// fields' texts in the units that a reader asks for, and their step buttons' names. (The board as
// a reader reads it, and what it hears as a game is played, are in the shared scenarios; what
// reaches a reader over the bus, the AT-SPI test hears.)
#include <QAccessible>
#include <QtTest>
#include <vector>

#include "QtTestMain.h"
#include "WindowFixture.h"
#include "qt/FieldAccessible.h"
#include "qt/SpinEdit.h"
#include "qt/Unit3.h"

using namespace zorvik;

namespace {

QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(Form1->board()); }

QAccessibleInterface* CellAt(CellPos cell) {
  return Board()->tableInterface()->cellAt(cell.Row - 1, cell.Col - 1);
}

void Keys(std::initializer_list<Qt::Key> keys) {
  for (const Qt::Key key : keys) QTest::keyClick(Form1->board(), key);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(OpenGameWindow());
    Form1->board()->setFocus();
    QTRY_VERIFY(Form1->board()->hasFocus());
    QVERIFY(Board());  // a reader asks for the board
  }
  void cleanup() { CloseWindows(); }

  // The cells' names, the focus and the news are the shared scenarios'; here, how Qt's table
  // holds the cells: each a cell of its row and column, and the board's child at its index.
  void theCellsAreTheTablesChildren() {
    QAccessibleInterface* board = Board();
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->childCount(), 100);
    for (int row = 1; row <= 10; ++row)
      for (int col = 1; col <= 10; ++col) {
        QAccessibleInterface* cell = CellAt({row, col});
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), row - 1);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), col - 1);
        QCOMPARE(board->indexOfChild(cell), (row - 1) * 10 + col - 1);
        QCOMPARE(board->child((row - 1) * 10 + col - 1), cell);
      }
    Keys({Qt::Key_Right});
    QVERIFY(CellAt({1, 2})->state().focused);
  }

  void aFieldsTextComesInUnitsThatEnd() {
    struct Row {
      QString text;
      int offset;
      QAccessible::TextBoundaryType boundary;
      QString piece;
      int start, end;
    };
    const Row rows[]{
        {"10", 0, QAccessible::CharBoundary, "1", 0, 1},
        {"10", 2, QAccessible::CharBoundary, "", 2, 2},
        {"10", 2, QAccessible::WordBoundary, "10", 0, 2},  // the word at the text's end
        {"10", 1, QAccessible::LineBoundary, "10", 0, 2},
        {"10", 0, QAccessible::SentenceBoundary, "10", 0, 2},
        {"10", 3, QAccessible::CharBoundary, "", -1, -1},
        {"10", -1, QAccessible::WordBoundary, "", -1, -1},
        {" 1 2", 0, QAccessible::WordBoundary, " ", 0, 1},
        {" 1 2", 2, QAccessible::WordBoundary, "1 ", 1, 3},
        {" 1 2", 4, QAccessible::WordBoundary, "2", 3, 4},
        {"", 0, QAccessible::WordBoundary, "", 0, 0},
        {"", 0, QAccessible::ParagraphBoundary, "", 0, 0},
        {"1\U0001F642", 2, QAccessible::CharBoundary, "\U0001F642", 1, 3},  // a pair is one
    };
    for (const Row& row : rows) {
      int start = 0, end = 0;
      const QString piece = TextUnitAt(row.text, row.offset, row.boundary, &start, &end);
      QCOMPARE(piece, row.piece);
      QCOMPARE(std::pair(start, end), std::pair(row.start, row.end));
    }
  }

  void aFieldReadsAsItsTextAndValue() {
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Form3->SpinEdit1);
    QCOMPARE(field->role(), QAccessible::SpinBox);
    QCOMPARE(field->text(QAccessible::Name), QString("по горизонтали"));
    Form3->SpinEdit1->setText("1");
    QCOMPARE(field->valueInterface()->currentValue(), QVariant(1));  // as shown, though it reads 6
    Form3->SpinEdit1->setText("10");
    QAccessibleTextInterface* text = field->textInterface();
    int start = 0, end = 0;
    QCOMPARE(text->textBeforeOffset(1, QAccessible::CharBoundary, &start, &end), QString("1"));
    QCOMPARE(text->textAfterOffset(0, QAccessible::CharBoundary, &start, &end), QString("0"));
    QCOMPARE(text->textAfterOffset(1, QAccessible::CharBoundary, &start, &end), QString());
    QCOMPARE(text->textBeforeOffset(2, QAccessible::WordBoundary, &start, &end), QString());
    text->attributes(1, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 2));
    field->editableTextInterface()->replaceText(0, 2, "16");
    QCOMPARE(Form3->SpinEdit1->text(), QString("16"));
  }

  // A field's step buttons, its children, are named by the field's label and what they do.
  void theStepButtonsAreNamedByTheirFieldAndWhatTheyDo() {
    const std::pair<TSpinEdit*, QString> fields[]{{Form3->SpinEdit1, "по горизонтали"},
                                                  {Form3->SpinEdit2, "по вертикали"},
                                                  {Form3->SpinEdit3, "Количество мин"}};
    for (const auto& [field, label] : fields) {
      QAccessibleInterface* object = QAccessible::queryAccessibleInterface(field);
      QStringList named;
      for (int i = 0; i < object->childCount(); ++i) {
        QCOMPARE(object->child(i)->role(), QAccessible::Button);
        named << object->child(i)->text(QAccessible::Name);
      }
      QCOMPARE(named, QStringList({label + ", больше", label + ", меньше"}));
    }
  }
};

ZORVIK_QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
