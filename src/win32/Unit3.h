// The settings window, the application's main window: the board size and the mine count.
#pragma once

#include <array>

#include <functional>

#include "forms/FormHandlers.h"
#include "forms/Unit3.h"
#include "win32/Labels.h"
#include "win32/SpinEdit.h"
#include "win32/Window.h"

namespace zorvik {

class TForm3 final : public Window, public SettingsForm, public SettingsWindowFrontEnd {
 public:
  TForm3();

  void BitBtn1Click();
  void ShowForm() override;
  void HideForm() override;
  int32_t ValueOf(const FieldLayout& field) const override;
  // On the window's timer: the first frame reaches the screen when the program next waits for a
  // message (Wine shows a window's drawing then), and a timer's message comes after that wait.
  void AfterFrame(std::function<void()> run) override;
  FieldControl* FocusedField() override;

  TLabel Label1;
  TLabel Label2;
  TLabel Label3;
  TLabel Label4;
  TSpinEdit SpinEdit1;  // cells across
  TSpinEdit SpinEdit2;  // cells down
  HWND BitBtn1;         // its command is IDOK, the window's default
  TSpinEdit SpinEdit3;  // mines; the fields and the button are made in the tab order

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::array<const TLabel*, 4> Labels() const { return {&Label1, &Label2, &Label3, &Label4}; }
  void DrawBitBtn1(const DRAWITEMSTRUCT& item);

  HWND lastFocus_;  // the control that had the focus when the window was last active
  std::function<void()> afterFrame_;
  SettingsWindow behaviour_{*this};
};

extern TForm3* Form3;

}  // namespace zorvik
