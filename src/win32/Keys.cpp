#include "win32/Keys.h"

namespace zorvik {

KeyCode KeyCodeOf(WPARAM key) {
  switch (key) {
    case VK_LEFT:
      return KeyCode::Left;
    case VK_RIGHT:
      return KeyCode::Right;
    case VK_UP:
      return KeyCode::Up;
    case VK_DOWN:
      return KeyCode::Down;
    case VK_HOME:
      return KeyCode::Home;
    case VK_END:
      return KeyCode::End;
    case VK_SPACE:
      return KeyCode::Space;
    case VK_APPS:
      return KeyCode::ContextMenu;
    case VK_F10:
      return KeyCode::F10;
    case VK_RETURN:
      return KeyCode::Enter;
    case VK_ESCAPE:
      return KeyCode::Escape;
    default:
      return KeyCode::Other;
  }
}

Modifiers HeldModifiers() {
  // The whole keyboard's state read once: under Wine every read is a call to the Wine server,
  // and a key's handler would make five of them.
  BYTE keys[256]{};
  GetKeyboardState(keys);
  const auto held = [&keys](int key) { return (keys[key] & 0x80) != 0; };
  return {held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU), held(VK_LWIN) || held(VK_RWIN)};
}

}  // namespace zorvik
