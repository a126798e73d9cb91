#include "qt/FieldAccessible.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "qt/SpinEdit.h"

namespace zorvik {

namespace {

bool StartsWord(const QString& text, int at) {
  return !text[at].isSpace() && (at == 0 || text[at - 1].isSpace());
}

// The character at the offset, a surrogate pair taken whole.
void FindCharacter(const QString& text, int offset, int* start, int* end) {
  if (offset > 0 && text[offset].isLowSurrogate() && text[offset - 1].isHighSurrogate()) --offset;
  *start = offset;
  *end = offset + (text[offset].isHighSurrogate() && offset + 1 < text.size() &&
                           text[offset + 1].isLowSurrogate()
                       ? 2
                       : 1);
}

// A word with the blanks after it, up to the next word's start; at the text's end, the last word.
void FindWord(const QString& text, int offset, int* start, int* end) {
  *start = offset;
  while (*start > 0 && !(*start < text.size() && StartsWord(text, *start))) --*start;
  *end = *start + 1;
  while (*end < text.size() && !StartsWord(text, *end)) ++*end;
  *end = std::min(*end, static_cast<int>(text.size()));
}

QAccessible::TextBoundaryType Unit(QAccessible::TextBoundaryType boundary) {
  switch (boundary) {
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
      return boundary;
    default:
      return QAccessible::NoBoundary;  // sentence, paragraph and line: the whole one line
  }
}

QAccessibleInterface* MakeFieldAccessible(const QString&, QObject* object) {
  auto* field = dynamic_cast<TSpinEdit*>(object);
  return field != nullptr ? new FieldAccessible(field) : nullptr;
}

}  // namespace

QString TextUnitAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                   int* start, int* end) {
  *start = *end = -1;
  const int length = static_cast<int>(text.size());
  if (offset < 0 || offset > length) return {};
  switch (Unit(boundary)) {
    case QAccessible::CharBoundary:
      if (offset == length) {
        *start = *end = length;
        return {};
      }
      FindCharacter(text, offset, start, end);
      break;
    case QAccessible::WordBoundary:
      if (length == 0) {
        *start = *end = 0;
        return {};
      }
      FindWord(text, std::min(offset, length - 1), start, end);
      break;
    default:
      *start = 0;
      *end = length;
      break;
  }
  return text.mid(*start, *end - *start);
}

FieldAccessible::FieldAccessible(TSpinEdit* field)
    : QAccessibleWidget(field, QAccessible::SpinBox) {}

void FieldAccessible::InstallFactory() {
  static const bool installed = (QAccessible::installFactory(MakeFieldAccessible), true);
  (void)installed;
}

TSpinEdit* FieldAccessible::field() const { return static_cast<TSpinEdit*>(widget()); }

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  switch (type) {
    case QAccessible::TextInterface:
      return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
      return static_cast<QAccessibleEditableTextInterface*>(this);
    case QAccessible::ValueInterface:
      return static_cast<QAccessibleValueInterface*>(this);
    default:
      return QAccessibleWidget::interface_cast(type);
  }
}

QString FieldAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return field()->text();
  return QAccessibleWidget::text(type);
}

QAccessible::State FieldAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.selectableText = true;
  return state;
}

int FieldAccessible::resolve(int offset) const {
  return offset == -2 ? field()->cursorPosition() : offset;
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !field()->hasSelectedText()) return;
  *startOffset = field()->selectionStart();
  *endOffset = *startOffset + field()->selectionLength();
}

int FieldAccessible::selectionCount() const { return field()->hasSelectedText() ? 1 : 0; }

void FieldAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) field()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const int length = characterCount();
  const int start = std::clamp(startOffset, 0, length);
  const int end = std::clamp(endOffset, 0, length);
  field()->setSelection(start, end - start);
}

int FieldAccessible::cursorPosition() const { return field()->cursorPosition(); }

void FieldAccessible::setCursorPosition(int position) {
  field()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString FieldAccessible::text(int startOffset, int endOffset) const {
  const int length = characterCount();
  const int start = std::clamp(startOffset, 0, length);
  const int end = std::clamp(endOffset < 0 ? length : endOffset, start, length);
  return field()->text().mid(start, end - start);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                      int* startOffset, int* endOffset) const {
  return TextUnitAt(field()->text(), resolve(offset), boundary, startOffset, endOffset);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                          int* startOffset, int* endOffset) const {
  const QString shown = field()->text();
  TextUnitAt(shown, resolve(offset), boundary, startOffset, endOffset);
  if (*startOffset <= 0) {
    *startOffset = *endOffset = *startOffset < 0 ? -1 : 0;
    return {};
  }
  return TextUnitAt(shown, *startOffset - 1, boundary, startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* startOffset, int* endOffset) const {
  const QString shown = field()->text();
  TextUnitAt(shown, resolve(offset), boundary, startOffset, endOffset);
  const int length = static_cast<int>(shown.size());
  if (*startOffset < 0 || *endOffset >= length) {
    *startOffset = *endOffset = *startOffset < 0 ? -1 : length;
    return {};
  }
  return TextUnitAt(shown, *endOffset, boundary, startOffset, endOffset);
}

int FieldAccessible::characterCount() const { return static_cast<int>(field()->text().size()); }

QRect FieldAccessible::characterRect(int offset) const {
  // Left-aligned inside the frame and the line edit's own margin of two pixels, as QLineEdit
  // draws its text.
  const QString shown = field()->text();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics(field()->font());
  const QRect inside = field()->contentsRect().marginsRemoved(field()->textMargins());
  const int left = inside.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
  const int top = inside.top() + (inside.height() - metrics.height()) / 2;
  const QRect character(left, top, metrics.horizontalAdvance(shown.mid(offset, 1)),
                        metrics.height());
  return character.translated(field()->mapToGlobal(QPoint(0, 0)));
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint at = field()->mapFromGlobal(point);
  if (!field()->rect().contains(at)) return -1;
  return field()->cursorPositionAt(at);
}

QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // One run of no attributes over the whole text.
  const int at = resolve(offset);
  const bool within = at >= 0 && at <= characterCount();
  *startOffset = within ? 0 : -1;
  *endOffset = within ? characterCount() : -1;
  return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset) {
  replaceText(startOffset, endOffset, {});
}

void FieldAccessible::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  const QString shown = field()->text();
  const int length = static_cast<int>(shown.size());
  const int start = std::clamp(startOffset, 0, length);
  const int end = std::clamp(endOffset < 0 ? length : endOffset, start, length);
  field()->setText(shown.left(start) + text + shown.mid(end));
}

QVariant FieldAccessible::currentValue() const { return field()->ShownNumber(); }

void FieldAccessible::setCurrentValue(const QVariant& value) {
  // A reader's number comes as a double, any double: held to the range before it is made whole,
  // and none at all for NaN.
  bool number = false;
  const double wanted = value.toDouble(&number);
  if (!number || std::isnan(wanted)) return;
  const double held = std::clamp(wanted, double(field()->MinValue()), double(field()->MaxValue()));
  field()->setText(QString::number(qRound(held)));
}

QVariant FieldAccessible::maximumValue() const { return field()->MaxValue(); }

QVariant FieldAccessible::minimumValue() const { return field()->MinValue(); }

}  // namespace zorvik
