// The About window, shown modally from the game window.
#pragma once

#include "win32/Window.h"

namespace zorvik {

// A panel with a lowered outer and a raised inner bevel, one pixel each, in the window's colour.
class TPanel final : public Window {
 public:
  TPanel(HWND parent, const ControlLayout& layout);

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The program's picture, stretched to the image's size.
class TImage final : public Window {
 public:
  TImage(HWND parent, const ControlLayout& layout);

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class TAboutBox final : public Window {
 public:
  // Owned by the game window, which it disables while it is shown.
  explicit TAboutBox(HWND owner);

  // Shows the window and runs its modal loop until it is closed: IDOK by the OK button (or
  // Enter, or Space on it), IDCANCEL by the frame's close button or by its being destroyed. Esc
  // does nothing. 0 when the program is asked to end meanwhile.
  int ShowModal();
  // Makes the window anew, where it was left, should it have been destroyed.
  static void RemakeIfDestroyed(TAboutBox*& box);
  // What closed the window when it was last shown.
  int ModalResult() const { return modalResult_; }

  TPanel Panel1;
  TImage ProgramIcon;
  HWND ProductName;
  HWND Version;
  HWND Author;
  HWND Town;
  HWND OKButton;  // its command is IDOK, the window's default

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void CentreOnScreen();

  HWND owner_;
  int modalResult_ = 0;
  bool placed_ = false;
  POINT lastCorner_{};  // its outer corner when it was destroyed
};

extern TAboutBox* AboutBox;

}  // namespace zorvik
