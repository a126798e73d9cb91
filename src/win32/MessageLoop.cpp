#include "win32/MessageLoop.h"

#include <cstdlib>

#include "win32/Unit2.h"
#include "win32/Unit3.h"

namespace zorvik {

void ProcessMessage(MSG& msg) {
  HWND window = GetAncestor(msg.hwnd, GA_ROOT);
  const bool dialogKeys =
      window != nullptr && ((Form3 != nullptr && window == Form3->Handle) ||
                            (AboutBox != nullptr && window == AboutBox->Handle()));
  if (dialogKeys && IsDialogMessageW(window, &msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

std::optional<int> TakeMessage(MSG& msg) {
  const BOOL taken = GetMessageW(&msg, nullptr, 0, 0);
  if (taken > 0) return std::nullopt;
  // -1: the message is not filled in, and what msg holds is the one before it, if any.
  return taken == 0 ? static_cast<int>(msg.wParam) : EXIT_FAILURE;
}

int RunMessageLoop() {
  MSG msg{};
  while (true) {
    if (const std::optional<int> exitCode = TakeMessage(msg)) return *exitCode;
    ProcessMessage(msg);
  }
}

}  // namespace zorvik
