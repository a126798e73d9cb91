// The settings window's numeric field (forms/NumericField.h says what it does): a text field with
// small up and down buttons. Qt's spin box cannot hold text that is not a number and differs in
// many small ways, so this one is a line edit of our own with two tool buttons inside it.
#pragma once

#include <QLineEdit>
#include <QTimer>
#include <cstdint>

#include "forms/NumericField.h"
#include "forms/StepButton.h"

class QToolButton;

namespace zorvik {

// A repeat timer on Qt's event loop.
class QtRepeatTimer final : public RepeatTimer {
 public:
  QtRepeatTimer();
  void Start(int32_t ms, std::function<void()> fire) override;
  void Stop() override;

 private:
  QTimer timer_;
  std::function<void()> fire_;
};

class TSpinEdit final : public QLineEdit, public FieldControl {
 public:
  // In a window drawn at `ratio`.
  TSpinEdit(QWidget* parent, const FieldLayout& layout, int32_t value, int32_t ratio);

  int32_t Value() const { return field_.Value(); }
  int32_t MinValue() const { return field_.MinValue(); }
  int32_t MaxValue() const { return field_.MaxValue(); }
  // The number the text shows, unclamped, or the minimum where it shows none: the value a screen
  // reader is given, so that what it says agrees with the text as typed.
  int32_t ShownNumber() const;
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }
  // The held buttons repeat through `timer` from now on.
  void UseRepeatTimer(RepeatTimer& timer);

  std::string Text() const override;
  void SetText(std::string_view utf8) override;
  void TakeFocus() override { setFocus(Qt::MouseFocusReason); }
  void SelectAll() override { selectAll(); }

  // The buttons' presses, which the field filters.
  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* makeButton(Qt::ArrowType arrow);
  // The characters the field takes, each refused one beeping.
  QString filterTyped(const QString& typed) const;

  int32_t ratio_;  // of its window
  NumericField field_;
  QToolButton* up_;
  QToolButton* down_;
  QtRepeatTimer upTimer_;
  QtRepeatTimer downTimer_;
  StepButton upHold_;
  StepButton downHold_;
};

}  // namespace zorvik
