// The program's entry on Linux.
#include "qt/Application.h"
#include "qt/Forms.h"
#include "qt/Unit3.h"

// Returns at once with the status if the command line is answered; otherwise runs the windows,
// destroying them while the application object still lives.
int main(int argc, char** argv) {
  if (const std::optional<int> status = zorvik::AnswerCommandLine(argc, argv)) return *status;
  const std::unique_ptr<QApplication> app = zorvik::StartApplication(argc, argv);
  zorvik::CreateForms();
  zorvik::Form3->show();
  const int result = QApplication::exec();
  zorvik::DestroyForms();
  return result;
}
