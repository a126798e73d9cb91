// The settings window, the application's main window: the board size and the mine count.
#pragma once

#include <QWidget>

#include "forms/FormHandlers.h"
#include "forms/Unit3.h"
#include "qt/Frames.h"

class QLabel;
class QPushButton;

namespace zorvik {

class TSpinEdit;

class TForm3 final : public QWidget, public SettingsForm, public SettingsWindowFrontEnd {
  // First, as the controls are laid out at it.
  const int32_t ratio_;
  // Asked before the controls are made: the window manager answers while they are.
  FrameRequest frame_;

 public:
  TForm3();

  void BitBtn1Click();
  void ShowForm() override { show(); }
  void HideForm() override { hide(); }
  int32_t ValueOf(const FieldLayout& field) const override;
  // On Qt's event loop, which paints the frame before it runs anything posted after it.
  void AfterFrame(std::function<void()> run) override;
  FieldControl* FocusedField() override;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  TSpinEdit* SpinEdit1;  // cells across
  TSpinEdit* SpinEdit2;  // cells down
  QPushButton* BitBtn1;
  TSpinEdit* SpinEdit3;  // mines

 protected:
  void setVisible(bool visible) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QSize OuterSize() const;
  void fitOuterSize();
  bool fitted_ = false;
  SettingsWindow behaviour_{*this};
};

extern TForm3* Form3;

}  // namespace zorvik
