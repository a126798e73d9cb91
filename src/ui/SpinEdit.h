// The settings window's numeric field: a text field with small up and down buttons. Qt's spin box
// cannot hold text that is not a number and differs in many small ways, so this one is our own:
// - typed characters: digits, "+", "-", the locale's decimal separator and control characters
//   other than Enter go in; any other key is refused with the error beep; pasted text is not
//   filtered, and Enter only beeps;
// - the buttons and the Up and Down keys step the number the text holds (the minimum when it holds
//   none) by one, clamped; held down, a button repeats after 400 ms and then every 100 ms;
// - when the focus leaves, a whole number outside the range becomes the nearer bound, and any
//   other text stays as typed.
#pragma once

#include <QLineEdit>
#include <cstdint>

class QToolButton;

namespace zorvik {

class TSpinEdit final : public QLineEdit {
 public:
  TSpinEdit(QWidget* parent, int32_t minValue, int32_t maxValue, int32_t value);

  // The value as the game reads it: the text's number clamped to the range, or the minimum.
  int32_t Value() const;
  void StepBy(int32_t delta);
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* makeButton(Qt::ArrowType arrow, int32_t delta);
  // The characters the field takes, each refused one beeping.
  QString filterTyped(const QString& typed) const;

  int32_t min_;
  int32_t max_;
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace zorvik
