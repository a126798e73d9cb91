#include "win32/Forms.h"

#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"

namespace zorvik {

void CreateForms() {
  Form3 = new TForm3;
  Form1 = new TForm1;
  Form1->FormCreate();
  AboutBox = new TAboutBox(Form1->Handle);
}

void DestroyForms() {
  delete AboutBox;
  delete Form1;
  delete Form3;
  AboutBox = nullptr;
  Form1 = nullptr;
  Form3 = nullptr;
}

void ProcessMessage(MSG& msg) {
  HWND window = GetAncestor(msg.hwnd, GA_ROOT);
  const bool dialogKeys =
      window != nullptr && ((Form3 != nullptr && window == Form3->Handle) ||
                            (AboutBox != nullptr && window == AboutBox->Handle));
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
