// The program's windows as a screen reader meets them, on Qt's offscreen platform with
// accessibility on: presses, board keys and menu commands, interleaved with a reader's calls on
// the accessible interfaces of the board, its cells and the settings fields, with any index,
// point, offset, range and text. The board's answers are checked against one another; the rest
// is left to the sanitizers and to libFuzzer's timeout.
#include <fuzzer/FuzzedDataProvider.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "TestGames.h"
#include "forms/Layouts.h"
#include "game/Game.h"
#include "qt/Application.h"
#include "qt/Forms.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"
#include "qt/Unit3.h"

using namespace zorvik;

namespace {

// Enough for a few games and settings changes; the rest of a longer input is left unread, so that
// one input runs in milliseconds.
constexpr int MaxSteps = 64;
constexpr size_t MaxJunk = 16;  // characters of text typed or inserted at once

struct Run {
  FuzzedDataProvider& input;
  SeededRandom layouts;
};

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "readers: %s\n", what);
  std::abort();
}

// Offscreen, no bridge turns accessibility on when a reader comes: the platform's own switch
// does, and the events go nowhere, whatever bridge plugins the machine has.
void TurnOnAccessibility() {
  QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
  QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

// What was posted: the window system's events, and the focus that the board tells the readers
// after Qt's own.
void Settle() { QCoreApplication::processEvents(); }

QString Junk(FuzzedDataProvider& input) {
  return QString::fromStdString(input.ConsumeRandomLengthString(MaxJunk));
}

// Coordinates mostly near an origin, sometimes anywhere in the 32-bit range.
int32_t Near(FuzzedDataProvider& input) { return input.ConsumeIntegralInRange(-100, 700); }
int32_t Anywhere(FuzzedDataProvider& input) { return input.ConsumeIntegral<int32_t>(); }

QPoint PointNear(FuzzedDataProvider& input, QPoint origin) {
  if (input.ConsumeBool()) return {Anywhere(input), Anywhere(input)};
  return origin + QPoint{Near(input), Near(input)};
}

// On the screen, mostly near the object.
QPoint ScreenPoint(FuzzedDataProvider& input, const QAccessibleInterface& object) {
  return PointNear(input, object.rect().topLeft());
}

// An index, row or column: mostly in or just outside the `count` there are, sometimes any.
int Index(FuzzedDataProvider& input, int count) {
  if (input.ConsumeBool()) return Anywhere(input);
  return input.ConsumeIntegralInRange(-2, count + 2);
}

constexpr std::array TextTypes{QAccessible::Name,        QAccessible::Description,
                               QAccessible::Value,       QAccessible::Help,
                               QAccessible::Accelerator, QAccessible::DebugDescription,
                               QAccessible::UserText};

// The game window lays its games out from the clock; each is laid out again from the run's
// generator, so that an input plays the same every time. Every cell is still covered: the board
// looks the same.
void LayAgain(Run& run) { NewGame(Form1->game(), run.layouts); }

// The player's steps in the game window.

void PressBoard(Run& run) {
  static constexpr std::array Buttons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                      Qt::BackButton, Qt::ForwardButton};
  const Qt::MouseButton button = run.input.PickValueInArray(Buttons);
  const QEvent::Type type =
      run.input.ConsumeBool() ? QEvent::MouseButtonPress : QEvent::MouseButtonDblClick;
  const QPointF at = PointNear(run.input, {0, 0});
  QMouseEvent event(type, at, Form1->board()->mapToGlobal(at), button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(Form1->board(), &event);
}

void PressKey(Run& run) {
  static constexpr std::array Keys{Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up,
                                   Qt::Key_Down,  Qt::Key_Home,  Qt::Key_End,
                                   Qt::Key_Space, Qt::Key_Menu,  Qt::Key_F10};
  const Qt::Key key = run.input.PickValueInArray(Keys);
  // Any of them held: those of Ctrl+Home and Shift+F10, and the many that make a key none of the
  // board's.
  static constexpr std::array Modifiers{Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                        Qt::MetaModifier, Qt::KeypadModifier};
  Qt::KeyboardModifiers held;
  for (const Qt::KeyboardModifier modifier : Modifiers)
    held.setFlag(modifier, run.input.ConsumeBool());
  QKeyEvent event(QEvent::KeyPress, key, held);
  QCoreApplication::sendEvent(Form1->board(), &event);
}

void NewGameCommand(Run& run) {
  Form1->N2->trigger();
  LayAgain(run);
}

void OpenSettings(Run&) { Form1->N7->trigger(); }

std::array<TSpinEdit*, 3> Fields() {
  return {Form3->SpinEdit1, Form3->SpinEdit2, Form3->SpinEdit3};
}

void SetFieldTexts(const std::array<QString, 3>& texts) {
  for (size_t i = 0; i < texts.size(); ++i) Fields()[i]->setText(texts[i]);
}

// The fields given their start-up texts and confirmed by the OK button's handler, without the
// settings window shown for it: each input starts from the program's first board, at less cost.
void StartOver(Run& run) {
  const QString start = QString::number(Form3Layout::InitialValue);
  SetFieldTexts({start, start, start});
  Form3->BitBtn1Click();
  LayAgain(run);
}

// A number in or near a field's range, or any text, as pasted.
QString FieldText(FuzzedDataProvider& input) {
  if (input.ConsumeBool()) return QString::number(input.ConsumeIntegralInRange(-5, 40));
  return Junk(input);
}

// The settings window's fields given new texts, then its OK pressed.
void ChangeSettings(Run& run) {
  if (!Form3->isVisible()) OpenSettings(run);
  SetFieldTexts({FieldText(run.input), FieldText(run.input), FieldText(run.input)});
  Form3->BitBtn1->click();
  LayAgain(run);
}

// The board as a reader asks it.

QAccessibleInterface* Board() { return QAccessible::queryAccessibleInterface(Form1->board()); }

QAccessibleTableInterface& Table(QAccessibleInterface& board) {
  QAccessibleTableInterface* table = board.tableInterface();
  Expect(table != nullptr, "the board is a table");
  return *table;
}

// A cell found at (row, col) is that cell, the board's child there, and named.
void CheckCell(QAccessibleInterface& board, QAccessibleInterface& cell, int row, int col) {
  const QAccessibleTableCellInterface* place = cell.tableCellInterface();
  Expect(place != nullptr && place->rowIndex() == row && place->columnIndex() == col,
         "a cell is where it was found");
  Expect(board.indexOfChild(&cell) == row * Table(board).columnCount() + col,
         "a cell's index is its place row by row");
  Expect(cell.parent() == &board, "a cell's parent is the board");
  Expect(cell.isValid() && !cell.text(QAccessible::Name).isEmpty(), "a cell has a name");
}

bool IsWithin(int index, int count) { return index >= 0 && index < count; }

// A cell, as a reader comes to one: by its index, by its row and column, at a point of the
// screen, or as the focus. None where the board has none, which its answers agree on.

QAccessibleInterface* ChildByIndex(FuzzedDataProvider& input, QAccessibleInterface& board) {
  const int count = board.childCount();
  Expect(count == Table(board).rowCount() * Table(board).columnCount(),
         "the board's children are its cells");
  const int index = Index(input, count);
  QAccessibleInterface* cell = board.child(index);
  Expect((cell != nullptr) == IsWithin(index, count), "a child at each index of the board");
  if (cell != nullptr) {
    const int cols = Table(board).columnCount();
    CheckCell(board, *cell, index / cols, index % cols);
  }
  return cell;
}

QAccessibleInterface* CellByRowAndColumn(FuzzedDataProvider& input, QAccessibleInterface& board) {
  QAccessibleTableInterface& table = Table(board);
  const int row = Index(input, table.rowCount());
  const int col = Index(input, table.columnCount());
  QAccessibleInterface* cell = table.cellAt(row, col);
  Expect(
      (cell != nullptr) == (IsWithin(row, table.rowCount()) && IsWithin(col, table.columnCount())),
      "a cell at each row and column of the board");
  if (cell != nullptr) CheckCell(board, *cell, row, col);
  return cell;
}

QAccessibleInterface* CellAtPoint(FuzzedDataProvider& input, QAccessibleInterface& board) {
  const QPoint at = ScreenPoint(input, board);
  QAccessibleInterface* cell = board.childAt(at.x(), at.y());
  Expect(cell == nullptr || cell->rect().contains(at), "the cell at a point holds it");
  return cell;
}

QAccessibleInterface* FocusedCell(FuzzedDataProvider&, QAccessibleInterface& board) {
  QAccessibleInterface* cell = board.focusChild();
  Expect(cell == nullptr || cell->state().focused, "the board's focus is a focused cell");
  return cell;
}

using CellFinder = QAccessibleInterface* (*)(FuzzedDataProvider&, QAccessibleInterface&);
constexpr std::array<CellFinder, 4> CellFinders{ChildByIndex, CellByRowAndColumn, CellAtPoint,
                                                FocusedCell};

// What a reader reads of the board or of a cell.
using Read = void (*)(FuzzedDataProvider&, QAccessibleInterface&);
constexpr std::array<Read, 6> Reads{
    [](FuzzedDataProvider& input, QAccessibleInterface& object) {
      object.text(input.PickValueInArray(TextTypes));
    },
    [](FuzzedDataProvider&, QAccessibleInterface& object) {
      object.role();
      object.state();
      object.rect();
    },
    [](FuzzedDataProvider& input, QAccessibleInterface& object) {
      object.child(Index(input, object.childCount()));
    },
    [](FuzzedDataProvider& input, QAccessibleInterface& object) {
      const QPoint at = ScreenPoint(input, object);
      object.childAt(at.x(), at.y());
    },
    // Neither nothing nor a settings field is a child of the board, a cell or a field's part.
    [](FuzzedDataProvider& input, QAccessibleInterface& object) {
      QAccessibleInterface* other =
          input.ConsumeBool() ? QAccessible::queryAccessibleInterface(Form3->SpinEdit1) : nullptr;
      Expect(object.indexOfChild(other) == -1, "a child that is none");
    },
    [](FuzzedDataProvider&, QAccessibleInterface& object) {
      if (QAccessibleTableCellInterface* cell = object.tableCellInterface()) {
        cell->rowExtent();
        cell->columnExtent();
        cell->isSelected();
        Expect(cell->table() == Board(), "a cell's table is the board");
      }
    },
};

void ReadBoard(Run& run) { run.input.PickValueInArray(Reads)(run.input, *Board()); }

void ReadCell(Run& run) {
  QAccessibleInterface& board = *Board();
  if (QAccessibleInterface* cell = run.input.PickValueInArray(CellFinders)(run.input, board))
    run.input.PickValueInArray(Reads)(run.input, *cell);
}

// The settings fields as a reader asks them.

QAccessibleInterface& FieldInterface(TSpinEdit& field) {
  QAccessibleInterface* object = QAccessible::queryAccessibleInterface(&field);
  Expect(object != nullptr, "a field has an interface");
  return *object;
}

// A field or one of its step buttons.
void ReadField(Run& run) {
  TSpinEdit* field = run.input.PickValueInArray(Fields());
  const std::array<QWidget*, 3> parts{field, field->upButton(), field->downButton()};
  if (QAccessibleInterface* part =
          QAccessible::queryAccessibleInterface(run.input.PickValueInArray(parts)))
    run.input.PickValueInArray(Reads)(run.input, *part);
}

// An offset into the field's text or just outside it, and a range of two such.
int Offset(FuzzedDataProvider& input, const TSpinEdit& field) {
  return input.ConsumeIntegralInRange(-2, static_cast<int>(field.text().size()) + 2);
}

struct Range {
  int Start, End;
};
Range RangeIn(FuzzedDataProvider& input, const TSpinEdit& field) {
  return {Offset(input, field), Offset(input, field)};
}

constexpr std::array Boundaries{QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                QAccessible::LineBoundary,     QAccessible::NoBoundary};

using BoundaryRead = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*,
                                                           int*) const;
constexpr std::array<BoundaryRead, 3> BoundaryReads{&QAccessibleTextInterface::textBeforeOffset,
                                                    &QAccessibleTextInterface::textAtOffset,
                                                    &QAccessibleTextInterface::textAfterOffset};

using TextCall = void (*)(FuzzedDataProvider&, QAccessibleTextInterface&, TSpinEdit&);
constexpr std::array<TextCall, 10> TextCalls{
    [](FuzzedDataProvider& input, QAccessibleTextInterface& text, TSpinEdit& field) {
      const Range range = RangeIn(input, field);
      text.text(range.Start, range.End);
    },
    [](FuzzedDataProvider& input, QAccessibleTextInterface& text, TSpinEdit& field) {
      const BoundaryRead read = input.PickValueInArray(BoundaryReads);
      const int offset = Offset(input, field);
      int start = 0;
      int end = 0;
      (text.*read)(offset, input.PickValueInArray(Boundaries), &start, &end);
    },
    [](FuzzedDataProvider&, QAccessibleTextInterface& text, TSpinEdit&) {
      text.characterCount();
      text.cursorPosition();
      text.selectionCount();
    },
    [](FuzzedDataProvider& input, QAccessibleTextInterface& text, TSpinEdit& field) {
      text.setCursorPosition(Offset(input, field));
    },
    [](FuzzedDataProvider& input, QAccessibleTextInterface& text, TSpinEdit&) {
      int start = 0;
      int end = 0;
      text.selection(Index(input, text.selectionCount()), &start, &end);
    },
    [](FuzzedDataProvider& input, QAccessibleTextInterface& text, TSpinEdit& field) {
      const Range range = RangeIn(input, field);
      text.addSelection(range.Start, range.End);
    },
    [](FuzzedDataProvider& input, QAccessibleTextInterface& text, TSpinEdit&) {
      text.removeSelection(Index(input, text.selectionCount()));
    },
    [](FuzzedDataProvider& input, QAccessibleTextInterface& text, TSpinEdit& field) {
      const int selection = Index(input, text.selectionCount());
      const Range range = RangeIn(input, field);
      text.setSelection(selection, range.Start, range.End);
    },
    [](FuzzedDataProvider& input, QAccessibleTextInterface& text, TSpinEdit& field) {
      int start = 0;
      int end = 0;
      text.attributes(Offset(input, field), &start, &end);
      text.characterRect(Offset(input, field));
      const Range range = RangeIn(input, field);
      text.scrollToSubstring(range.Start, range.End);
    },
    [](FuzzedDataProvider& input, QAccessibleTextInterface& text, TSpinEdit& field) {
      text.offsetAtPoint(ScreenPoint(input, FieldInterface(field)));
    },
};

using EditCall = void (*)(FuzzedDataProvider&, QAccessibleEditableTextInterface&, TSpinEdit&);
constexpr std::array<EditCall, 3> EditCalls{
    [](FuzzedDataProvider& input, QAccessibleEditableTextInterface& edit, TSpinEdit& field) {
      const int offset = Offset(input, field);
      edit.insertText(offset, Junk(input));
    },
    [](FuzzedDataProvider& input, QAccessibleEditableTextInterface& edit, TSpinEdit& field) {
      const Range range = RangeIn(input, field);
      edit.deleteText(range.Start, range.End);
    },
    [](FuzzedDataProvider& input, QAccessibleEditableTextInterface& edit, TSpinEdit& field) {
      const Range range = RangeIn(input, field);
      edit.replaceText(range.Start, range.End, Junk(input));
    },
};

using ValueCall = void (*)(FuzzedDataProvider&, QAccessibleValueInterface&);
constexpr std::array<ValueCall, 2> ValueCalls{
    [](FuzzedDataProvider&, QAccessibleValueInterface& value) {
      value.currentValue();
      value.minimumValue();
      value.maximumValue();
      value.minimumStepSize();
    },
    [](FuzzedDataProvider& input, QAccessibleValueInterface& value) {
      value.setCurrentValue(input.ConsumeBool() ? QVariant(Anywhere(input))
                                                : QVariant(Junk(input)));
    },
};

void ReadFieldText(Run& run) {
  TSpinEdit& field = *run.input.PickValueInArray(Fields());
  if (QAccessibleTextInterface* text = FieldInterface(field).textInterface())
    run.input.PickValueInArray(TextCalls)(run.input, *text, field);
}

void EditFieldText(Run& run) {
  TSpinEdit& field = *run.input.PickValueInArray(Fields());
  if (QAccessibleEditableTextInterface* edit = FieldInterface(field).editableTextInterface())
    run.input.PickValueInArray(EditCalls)(run.input, *edit, field);
}

void ReadFieldValue(Run& run) {
  TSpinEdit& field = *run.input.PickValueInArray(Fields());
  if (QAccessibleValueInterface* value = FieldInterface(field).valueInterface())
    run.input.PickValueInArray(ValueCalls)(run.input, *value);
}

struct Step {
  void (*take)(Run&);
  bool inGameWindow;  // the player's, in the game window, which the settings window hides
};
constexpr std::array<Step, 11> Steps{{{PressBoard, true},
                                      {PressKey, true},
                                      {NewGameCommand, true},
                                      {OpenSettings, true},
                                      {ChangeSettings, false},
                                      {ReadBoard, false},
                                      {ReadCell, false},
                                      {ReadField, false},
                                      {ReadFieldText, false},
                                      {EditFieldText, false},
                                      {ReadFieldValue, false}}};

}  // namespace

// The windows are made once, with accessibility on from the start as for a reader that was
// running before the program, and stay for the process's life, as the program's do.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static QApplication* const application = StartApplication().release();
  (void)application;
  TurnOnAccessibility();
  CreateForms();
  Form3->show();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  Run run{input, SeededRandom(input.ConsumeIntegral<uint32_t>())};
  StartOver(run);
  Settle();
  for (int step = 0; step < MaxSteps && input.remaining_bytes() > 0; ++step) {
    const Step& next = input.PickValueInArray(Steps);
    if (!next.inGameWindow || Form1->isVisible()) next.take(run);
    Settle();
  }
  return 0;
}
