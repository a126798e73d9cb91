#include "SpinEdit.h"

#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>

#include "Beep.h"
#include "FieldValue.h"

namespace zorvik {

namespace {

constexpr int RepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 100;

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
  button->setAutoRepeatDelay(RepeatDelayMs);
  button->setAutoRepeatInterval(RepeatIntervalMs);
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

bool TSpinEdit::acceptsTyped(const QString& typed) const {
  const QString separator = locale().decimalPoint();
  for (const QChar c : typed) {
    const bool digit = c >= u'0' && c <= u'9';
    const bool control = (c.unicode() < 0x20 || c.unicode() == 0x7f) && c != u'\r';
    if (!digit && !control && c != u'+' && c != u'-' && !separator.contains(c)) return false;
  }
  return true;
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
  if (!control && !acceptsTyped(event->text())) {
    ErrorBeep();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  if (const std::optional<int32_t> bound = BoundOnLeaving(Utf8(text()), min_, max_))
    setText(QString::number(*bound));
  QLineEdit::focusOutEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  // The two buttons stack on the right, inside the field's frame.
  const int w = 15;
  const int h = height() / 2;
  up_->setGeometry(width() - w - 1, 1, w, h - 1);
  down_->setGeometry(width() - w - 1, h, w, height() - h - 1);
  setTextMargins(0, 0, w, 0);
}

}  // namespace zorvik
