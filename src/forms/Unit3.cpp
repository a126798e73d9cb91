#include "forms/Unit3.h"

#include <utility>

namespace zorvik {

void ConfirmSettings(GameForm& Form1, Form& Form3) {
  Form1.FormCreate();
  Form1.N2Click();
  Form1.ShowForm();
  Form3.HideForm();
}

void SettingsWindow::FormShow() {
  if (std::exchange(shown_, true)) return;
  if (FieldControl* field = frontEnd_.FocusedField()) field->SelectAll();
}

void SettingsWindow::FormPaint(GameForm& Form1) {
  if (std::exchange(painted_, true)) return;
  frontEnd_.AfterFrame([&Form1] { Form1.PrepareCanvas(); });
}

}  // namespace zorvik
