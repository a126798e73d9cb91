// The About window, shown modally from the game window.
#pragma once

#include <QDialog>

class QPushButton;

class TAboutBox final : public QDialog {
 public:
  TAboutBox();

  QPushButton* OKButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

extern TAboutBox* AboutBox;
