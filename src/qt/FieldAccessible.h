// The settings window's numeric field as screen readers meet it through Qt's accessibility (AT-SPI
// on Linux): a spin box named by its label, whose value is the number the game reads and whose
// text is the field's, read and edited as the field shows it. Qt's own interface for a line edit
// loops for good when asked for the word at the end of its text, and gives its text attributes as
// empty runs, from which a reader builds the line it speaks one character short: the text's units
// are found here by hand.
#pragma once

#include <QAccessibleWidget>

namespace zorvik {

class TSpinEdit;

// The piece of `text` of the unit `boundary` that holds `offset`, and where it starts and ends;
// empty, at -1, for an offset outside the text. A field's text is one line: a sentence, a
// paragraph or a line is the whole of it, and a word a run of characters between blanks.
QString TextUnitAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                   int* start, int* end);

class FieldAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface,
                              public QAccessibleValueInterface {
 public:
  explicit FieldAccessible(TSpinEdit* field);

  // Makes a field's interface when a reader first asks for it.
  static void InstallFactory();

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;
  QAccessible::State state() const override;

  // The text.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}  // the field shows its whole text
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // Editing, as a paste would: not filtered.
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

  // The value.
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override { return 1; }

 private:
  TSpinEdit* field() const;
  // The offset as the text interface takes it: -2 for the cursor's.
  int resolve(int offset) const;
};

}  // namespace zorvik
