#include "forms/Unit3.h"

namespace zorvik {

void ConfirmSettings(GameForm& Form1, Form& Form3) {
  Form1.FormCreate();
  Form1.N2Click();
  Form1.ShowForm();
  Form3.HideForm();
}

}  // namespace zorvik
