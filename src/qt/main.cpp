// The program's entry on Linux.
#include "qt/Application.h"
#include "qt/Forms.h"
#include "qt/Unit3.h"

int main(int, char**) {
  const std::unique_ptr<QApplication> app = zorvik::StartApplication();
  zorvik::CreateForms();
  zorvik::Form3->show();
  const int result = QApplication::exec();
  zorvik::DestroyForms();
  return result;
}
