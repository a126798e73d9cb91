#include "SpinEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>

#include "Beep.h"
#include "FieldValue.h"
#include "Layouts.h"

namespace zorvik {

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent, int32_t minValue, int32_t maxValue, int32_t value)
    : QLineEdit(QString::number(value), parent),
      min_(minValue),
      max_(maxValue),
      up_(makeButton(Qt::UpArrow, 1)),
      down_(makeButton(Qt::DownArrow, -1)) {}

QToolButton* TSpinEdit::makeButton(Qt::ArrowType arrow, int32_t delta) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::ArrowCursor);
  button->setAutoRepeat(true);
  button->setAutoRepeatDelay(FieldRepeatDelayMs);
  button->setAutoRepeatInterval(FieldRepeatIntervalMs);
  // A press on a button puts the focus into the field, as a click in the field would.
  // Qt signals `pressed` at the press and again at every repeat, so the step follows it.
  connect(button, &QToolButton::pressed, this, [this, delta] {
    setFocus(Qt::MouseFocusReason);
    StepBy(delta);
  });
  return button;
}

int32_t TSpinEdit::Value() const { return ReadFieldValue(Utf8(text()), min_, max_); }

void TSpinEdit::StepBy(int32_t delta) {
  setText(QString::number(StepFieldValue(Utf8(text()), delta, min_, max_)));
}

QString TSpinEdit::filterTyped(const QString& typed) const {
  const QList<uint> separator = locale().decimalPoint().toUcs4();
  QString kept;
  for (const char32_t c : typed.toUcs4()) {
    if (IsTypeable(c, separator.value(0)))
      kept.append(QString::fromUcs4(&c, 1));
    else
      ErrorBeep();
  }
  return kept;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      StepBy(1);
      return;
    case Qt::Key_Down:
      StepBy(-1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ErrorBeep();
      return;
    default:
      break;
  }
  // With Ctrl held a key types a control character (a paste, an undo), never text.
  const bool control = event->modifiers() & Qt::ControlModifier;
  if (!control && filterTyped(event->text()) != event->text()) return;
  QLineEdit::keyPressEvent(event);
}

void TSpinEdit::inputMethodEvent(QInputMethodEvent* event) {
  // What an input method or a compose key commits is typed too; its preedit text is only shown.
  const QString kept = filterTyped(event->commitString());
  if (kept == event->commitString()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent filtered(event->preeditString(), event->attributes());
  filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&filtered);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  // Only the focus moving to another control of the window clamps, not another application
  // taking it or the field's own context menu opening.
  const Qt::FocusReason reason = event->reason();
  const bool toAnotherControl = reason != Qt::ActiveWindowFocusReason &&
                                reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
  if (toAnotherControl)
    if (const std::optional<int32_t> bound = BoundOnLeaving(Utf8(text()), min_, max_))
      setText(QString::number(*bound));
  QLineEdit::focusOutEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  // The two buttons stack on the right, inside the field's frame.
  const int w = FieldButtonWidth;
  const int h = height() / 2;
  up_->setGeometry(width() - w - 1, 1, w, h - 1);
  down_->setGeometry(width() - w - 1, h, w, height() - h - 1);
  setTextMargins(0, 0, w, 0);
}

}  // namespace zorvik
