// The windows as the other windows' behaviour reaches them, whatever toolkit has them: any window
// shown and hidden, and the game window's handlers.
#pragma once

namespace zorvik {

class Form {
 public:
  virtual void ShowForm() = 0;
  virtual void HideForm() = 0;

 protected:
  ~Form() = default;
};

// The game window's handlers, as its menu and the settings window call them.
class GameForm : public Form {
 public:
  virtual void FormCreate() = 0;
  virtual void N2Click() = 0;  // "Новая игра"
  virtual void N4Click() = 0;  // "Выход"
  virtual void N6Click() = 0;  // "О программе"
  virtual void N7Click() = 0;  // "Настройка"

 protected:
  ~GameForm() = default;
};

}  // namespace zorvik
