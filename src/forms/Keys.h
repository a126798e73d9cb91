// The keys the windows take, as each toolkit's key codes are named for them.
#pragma once

namespace zorvik {

// A key as each toolkit names it, by its code rather than the character it types, and the
// modifiers held with it.
enum class KeyCode {
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Space,
  ContextMenu,
  F10,
  Enter,
  Escape,
  Other
};
struct Modifiers {
  bool Shift = false;
  bool Control = false;
  bool Alt = false;
  bool Meta = false;  // the system's key
  bool operator==(const Modifiers&) const = default;
};

}  // namespace zorvik
