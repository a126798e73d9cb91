// A window of a class of our own whose messages go to a C++ object. The classes carry the
// designer's names (TForm1, TPanel, ...) and are registered on first use.
#pragma once

#include "win32/WinApi.h"

#include <optional>
#include <string>

#include "forms/Layouts.h"

namespace zorvik {

class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND Handle = nullptr;

 protected:
  struct Kind {
    const wchar_t* ClassName;
    DWORD Style;
    DWORD ExStyle = 0;
    bool FixedSize = false;  // a top-level window that keeps the outer size it is made at
  };
  // Creates the window at once, so that the controls made after it have their parent. Messages
  // sent while it is created get the default handling. A window that cannot be made (nor its
  // class registered) ends the program, the player told so.
  Window(const Kind& kind, const wchar_t* caption, const Bounds& place, HWND parent,
         HMENU menu = nullptr);
  // A window whose system object is made later, by Create.
  Window() = default;
  void Create(const Kind& kind, const wchar_t* caption, const Bounds& place, HWND parent,
              HMENU menu = nullptr);

  // The window's messages; what it leaves goes to DefWindowProcW. A top-level window keeps its
  // size if it is of a fixed size, and is otherwise held within its monitor's work area, whoever
  // asks (the player, the system or another program through it): the window system keeps a copy
  // of the window's every pixel. Each time it is shown, it is moved onto the screen's available
  // area.
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // The largest outer size the window may take now.
  Extent LargestSize() const;
  // The sizes that the player's dragging of the frame, and maximising, may give the window.
  void HoldTracking(MINMAXINFO& limits) const;
  // The size of a move or resize about to happen, held.
  void HoldSize(WINDOWPOS& pos) const;

  std::optional<Extent> fixedSize_;
};

// A control of the system's classes (a label, an edit, a button) at its designed place, scaled
// to the windows' density, with its text and font; one that cannot be made ends the program as a
// window does.
HWND MakeControl(HWND parent, const wchar_t* className, DWORD style, const ControlLayout& layout,
                 int id = 0, DWORD exStyle = 0);

// Sizes the window so that its client area is width by height; the frame and the menu bar are
// measured on the window as it is. A maximised window keeps its size and is given this one for
// when it is restored.
void SetClientSize(HWND window, int32_t width, int32_t height);
Bounds OuterBounds(HWND window);
Bounds ClientBounds(HWND window);
std::wstring WindowText(HWND window);

// The system's available area of the primary screen, without the taskbar.
Bounds WorkArea();
// Moves the window as little as it must to lie in the available area (PlaceInside).
void KeepOnScreen(HWND window);

}  // namespace zorvik
