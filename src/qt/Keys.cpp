#include "qt/Keys.h"

namespace zorvik {

KeyCode KeyCodeOf(int key) {
  switch (key) {
    case Qt::Key_Left:
      return KeyCode::Left;
    case Qt::Key_Right:
      return KeyCode::Right;
    case Qt::Key_Up:
      return KeyCode::Up;
    case Qt::Key_Down:
      return KeyCode::Down;
    case Qt::Key_Home:
      return KeyCode::Home;
    case Qt::Key_End:
      return KeyCode::End;
    case Qt::Key_Space:
      return KeyCode::Space;
    case Qt::Key_Menu:
      return KeyCode::ContextMenu;
    case Qt::Key_F10:
      return KeyCode::F10;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return KeyCode::Enter;
    case Qt::Key_Escape:
      return KeyCode::Escape;
    default:
      return KeyCode::Other;
  }
}

// The keypad's own modifier only says where a key lies: its arrows are the arrows.
Modifiers ModifiersOf(Qt::KeyboardModifiers held) {
  return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
          held.testFlag(Qt::AltModifier), held.testFlag(Qt::MetaModifier)};
}

}  // namespace zorvik
