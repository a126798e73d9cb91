// The About window, shown modally from the game window.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace zorvik {

class TAboutBox final : public QDialog {
  // First, as the controls are laid out at it.
  const int32_t ratio_;

 public:
  TAboutBox();

  // Makes the controls, unless they are made: as the window is first shown. Nothing of them is
  // on the screen before, and the start-up that the player waits through does without them.
  void makeControls();

  // Its X window destroyed by another program: the window closes as by its frame's close button,
  // which ends its modal loop, and gets a new X window at its next showing. Left open, the loop
  // would wait for a window that no one can reach, with the game window blocked.
  void closeDestroyed();

  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  QLabel* Author = nullptr;
  QLabel* Town = nullptr;
  QPushButton* OKButton = nullptr;

 protected:
  void setVisible(bool visible) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The outer corner that centres the window with the frame `frame` round it.
  QPoint centredCorner(const QMargins& frame) const;

  bool placed_ = false;
};

extern TAboutBox* AboutBox;

}  // namespace zorvik
