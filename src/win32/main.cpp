// The program's entry on Windows.
#include "forms/Beep.h"
#include "win32/Forms.h"
#include "win32/MessageLoop.h"
#include "win32/Unit3.h"
#include "win32/WinApi.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  zorvik::SetBeepHandler([] { MessageBeep(MB_OK); });
  zorvik::CreateForms();
  ShowWindow(zorvik::Form3->Handle, show);
  const int result = zorvik::RunMessageLoop();
  zorvik::DestroyForms();
  return result;
}
