#include "forms/Beep.h"

namespace zorvik {
namespace {

std::function<void()>& Handler() {
  static std::function<void()> handler;
  return handler;
}

}  // namespace

void ErrorBeep() {
  if (Handler()) Handler()();
}

void SetBeepHandler(std::function<void()> handler) { Handler() = std::move(handler); }

}  // namespace zorvik
