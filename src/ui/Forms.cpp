/*
 * Creates the windows and deletes them in reverse order, nulling their pointers.
 */
#include "Forms.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

namespace zorvik {

void CreateForms() {
  Form3 = new TForm3;
  Form1 = new TForm1;
  // Reads Form3's fields, so Form3 comes first.
  Form1->FormCreate();
  AboutBox = new TAboutBox;
}

void DestroyForms() {
  delete AboutBox;
  delete Form1;
  delete Form3;
  AboutBox = nullptr;
  Form1 = nullptr;
  Form3 = nullptr;
}

}  // namespace zorvik
