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

void ProcessMessage(MSG& msg) {
  HWND window = GetAncestor(msg.hwnd, GA_ROOT);
  const bool dialogKeys =
      window != nullptr && ((Form3 != nullptr && window == Form3->Handle) ||
                            (AboutBox != nullptr && window == AboutBox->Handle()));
  if (dialogKeys && IsDialogMessageW(window, &msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

int RunMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) ProcessMessage(msg);
  return static_cast<int>(msg.wParam);
}

}  // namespace zorvik
