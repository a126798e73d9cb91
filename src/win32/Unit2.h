// The About window, shown modally from the game window.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "forms/Unit2.h"
#include "win32/Labels.h"
#include "win32/Window.h"

namespace zorvik {

// A panel with a lowered outer and a raised inner bevel, one pixel each, in the window's colour.
class TPanel final : public Window {
 public:
  // With the labels that it shows.
  TPanel(HWND parent, const ControlLayout& layout, std::initializer_list<const TLabel*> labels);

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::vector<const TLabel*> labels_;
};

// The program's picture, stretched to the image's size.
class TImage final : public Window {
 public:
  TImage(HWND parent, const ControlLayout& layout);

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// The About window's system objects: the window and its controls.
class TAboutBox;

class TAboutWindow final : public Window {
 public:
  // At `place`, owned by `owner`; what closes it goes to `box`.
  TAboutWindow(HWND owner, const Bounds& place, TAboutBox& box);

  // The labels first: the panel that shows them is made with them.
  TLabel ProductName;
  TLabel Version;
  TLabel Author;
  TLabel Licence;
  TPanel Panel1;
  TImage ProgramIcon;
  HWND OKButton;  // its command is IDOK, the window's default

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TAboutBox& box_;
};

// The forms layer's AboutBox behind the window's messages, with its modal loop.
class TAboutBox final : public AboutBoxFrontEnd {
 public:
  // Owned by the game window, which it disables while it is shown.
  explicit TAboutBox(zorvik::Window& owner);

  // Shows the window and runs its modal loop until it is closed (AboutBox says by what); none
  // when the program is asked to end meanwhile.
  std::optional<ModalResult> ShowModal();
  // What closed the window when it was last shown.
  std::optional<ModalResult> Result() const { return result_; }
  // The window, made when it is first asked for: until the player opens it, nothing of it is on
  // screen, and the program starts without waiting for it. Should it have been destroyed, it is
  // made anew.
  TAboutWindow& Window();
  // The window's handle; none until it is made, or once it is destroyed.
  HWND Handle() const { return window_ ? window_->Handle : nullptr; }
  AboutBox& Behaviour() { return behaviour_; }

  // What the behaviour asks of the window.
  Extent OuterSize() const override;
  Point OuterCorner() const override;
  void PlaceOuterCorner(Point corner) override;
  Bounds Screen() const override;
  Bounds AvailableArea() const override;
  void EndModal(ModalResult result) override { result_ = result; }

 private:
  zorvik::Window& owner_;  // made before this window is
  std::optional<ModalResult> result_;
  AboutBox behaviour_{*this};
  std::unique_ptr<TAboutWindow> window_;  // last: it tells the behaviour as it goes
};

extern TAboutBox* AboutBox;

}  // namespace zorvik
