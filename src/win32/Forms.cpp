#include "win32/Forms.h"

#include "forms/Forms.h"
#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"

namespace zorvik {

void CreateForms() {
  CreateFormsInOrder(Form3, Form1, AboutBox, [] { return new TAboutBox(*Form1); });
}

void DestroyForms() { DestroyFormsInOrder(Form3, Form1, AboutBox); }

}  // namespace zorvik
