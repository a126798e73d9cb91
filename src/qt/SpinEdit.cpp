#include "qt/SpinEdit.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QToolButton>
#include <optional>
#include <string_view>

#include "game/FieldValue.h"
#include "qt/FieldAccessible.h"
#include "qt/Keys.h"
#include "qt/Looks.h"
#include "qt/Utf8.h"

namespace zorvik {

QtRepeatTimer::QtRepeatTimer() {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    const std::function<void()> fire = fire_;  // which may start the timer anew
    if (fire) fire();
  });
}

void QtRepeatTimer::Start(int32_t ms, std::function<void()> fire) {
  fire_ = std::move(fire);
  timer_.start(ms);
}

void QtRepeatTimer::Stop() { timer_.stop(); }

TSpinEdit::TSpinEdit(QWidget* parent, const FieldLayout& layout, int32_t value, int32_t ratio)
    : QLineEdit(QString::number(value), parent),
      ratio_(ratio),
      field_(layout, *this),
      up_(makeButton(Qt::UpArrow)),
      down_(makeButton(Qt::DownArrow)),
      upHold_(field_, 1, upTimer_),
      downHold_(field_, -1, downTimer_) {
  FieldAccessible::InstallFactory();
  const std::string_view name = Form3Layout::FieldName(layout.Control.Name);
  up_->setAccessibleName(ToQString(StepButtonName(name, upHold_.Delta())));
  down_->setAccessibleName(ToQString(StepButtonName(name, downHold_.Delta())));
  // A reader speaks a field's value as it changes, whether typed, stepped or set.
  connect(this, &QLineEdit::textChanged, this, [this] {
    QAccessibleValueChangeEvent changed(this, ShownNumber());
    QAccessible::updateAccessibility(&changed);
  });
}

QToolButton* TSpinEdit::makeButton(Qt::ArrowType arrow) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::ArrowCursor);
  button->installEventFilter(this);
  return button;
}

void TSpinEdit::UseRepeatTimer(RepeatTimer& timer) {
  upHold_.UseTimer(timer);
  downHold_.UseTimer(timer);
}

int32_t TSpinEdit::ShownNumber() const { return ParseWholeNumber(Text()).value_or(MinValue()); }

std::string TSpinEdit::Text() const { return text().toStdString(); }

void TSpinEdit::SetText(std::string_view utf8) {
  setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
  StepButton* hold = watched == up_ ? &upHold_ : watched == down_ ? &downHold_ : nullptr;
  const QEvent::Type type = event->type();
  const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                     type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
  if (hold == nullptr || !mouse) return QLineEdit::eventFilter(watched, event);
  const auto* at = static_cast<const QMouseEvent*>(event);
  const bool left = at->button() == Qt::LeftButton;
  if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && left) {
    hold->Press();
  } else if (type == QEvent::MouseMove && hold->Held()) {
    hold->MovePointer(static_cast<QWidget*>(watched)->rect().contains(at->position().toPoint()));
  } else if (type == QEvent::MouseButtonRelease && left) {
    hold->Release();
  }
  return false;  // the button draws itself pushed and released
}

QString TSpinEdit::filterTyped(const QString& typed) const {
  const QList<uint> separator = locale().decimalPoint().toUcs4();
  QString kept;
  for (const char32_t c : typed.toUcs4())
    if (field_.TakeTyped(c, separator.value(0))) kept.append(QString::fromUcs4(&c, 1));
  return kept;
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<FieldKey> key = FieldKeyOf(KeyCodeOf(event->key()))) {
    field_.PressKey(*key);
    return;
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
  if (toAnotherControl) field_.LeaveForAnotherControl();
  QLineEdit::focusOutEvent(event);
}

void TSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  // Inside the field's one-pixel frame.
  const FieldButtonPlaces places =
      PlaceFieldButtons({1, 1, width() - 2, height() - 2}, DpiAt(ratio_));
  for (const auto& [button, place] : {std::pair{up_, places.Up}, std::pair{down_, places.Down}})
    button->setGeometry(place.Left, place.Top, place.Width, place.Height);
  setTextMargins(0, 0, places.Up.Width, 0);
}

}  // namespace zorvik
