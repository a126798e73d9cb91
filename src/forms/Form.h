// A window as the other windows' behaviour reaches it: shown and hidden, whatever toolkit has it.
#pragma once

namespace zorvik {

class Form {
 public:
  virtual void ShowForm() = 0;
  virtual void HideForm() = 0;

 protected:
  ~Form() = default;
};

}  // namespace zorvik
