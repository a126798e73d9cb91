#include "win32/Art.h"

namespace zorvik {

namespace {

HICON LoadArt(const wchar_t* name) {
  // At the resource's own size (0 by 0), without LR_SHARED, which is for the system's sizes only.
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
}

}  // namespace

HICON ProgramIcon() {
  static HICON icon = LoadArt(L"IDI_ICON1");
  return icon;
}

HICON CheckMarkIcon() {
  static HICON icon = LoadArt(L"IDI_CHECK");
  return icon;
}

}  // namespace zorvik
