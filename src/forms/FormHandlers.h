// The windows as the other windows' behaviour reaches them, whatever toolkit has them: any window
// shown and hidden, the settings window's fields, and the game window's handlers.
#pragma once

#include <cstdint>

namespace zorvik {

struct FieldLayout;

class Form {
 public:
  virtual void ShowForm() = 0;
  virtual void HideForm() = 0;

 protected:
  ~Form() = default;
};

// The settings window, whose fields the game window reads.
class SettingsForm : public Form {
 public:
  // The value that the field made from `field` (Form3Layout's) gives the game.
  virtual int32_t ValueOf(const FieldLayout& field) const = 0;

 protected:
  ~SettingsForm() = default;
};

// The game window's handlers, as its menu and the settings window call them.
class GameForm : public Form {
 public:
  virtual void FormCreate() = 0;
  // Readies the board's canvas for the first open, drawing nothing (GameWindow::PrepareCanvas).
  virtual void PrepareCanvas() = 0;
  virtual void N2Click() = 0;  // "Новая игра"
  virtual void N4Click() = 0;  // "Выход"
  virtual void N6Click() = 0;  // "О программе"
  virtual void N7Click() = 0;  // "Настройка"

 protected:
  ~GameForm() = default;
};

}  // namespace zorvik
