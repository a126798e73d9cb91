// The About window, shown modally from the game window.
#pragma once

#include <QDialog>
#include <optional>

#include "forms/Unit2.h"

class QFrame;
class QLabel;
class QPushButton;

namespace zorvik {

// The forms layer's AboutBox behind Qt's events.
class TAboutBox final : public QDialog, public AboutBoxFrontEnd {
  // First, as the controls are laid out at it.
  const int32_t ratio_;

 public:
  TAboutBox();

  // Makes the controls, unless they are made: as the window is first shown. Nothing of them is
  // on the screen before, and the start-up that the player waits through does without them.
  void makeControls();

  // Its X window destroyed by another program (AboutBox::FormDestroyed): it gets a new X window
  // at its next showing.
  void closeDestroyed();

  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Author = nullptr;
  QLabel* Licence = nullptr;
  QPushButton* OKButton = nullptr;

  // What the behaviour asks of the window. Its frame is not known before it first shows: it is
  // taken to be like that of a window already shown.
  Extent OuterSize() const override;
  Point OuterCorner() const override;
  void PlaceOuterCorner(Point corner) override;
  Bounds Screen() const override;
  Bounds AvailableArea() const override;
  void EndModal(ModalResult result) override;

 protected:
  void setVisible(bool visible) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Tells the window manager, as it is shown and before it is mapped, that it is the game window's
  // dialog, which a manager iconifies only with the game window (Qt's own choice of owner, a hidden
  // window of its own, leaves the manager free to iconify it alone, and the game window waiting for
  // a window that cannot be seen).
  void ownByGameWindow();
  bool FrameKnown() const;
  void keepOuterCorner();

  AboutBox behaviour_{*this};
  bool framing_ = false;  // whether it waits, or has waited, for its first frame
  // Its outer corner and frame when last seen with its frame, which is lost with its X window.
  std::optional<QPoint> outerCorner_;
  std::optional<QMargins> frame_;
};

extern TAboutBox* AboutBox;

}  // namespace zorvik
