// The game window: the board, its menu and the one game model of the program.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <memory>
#include <optional>

#include "Game.h"
#include "Moves.h"

class QAction;
class QMenu;
class QMenuBar;

namespace zorvik {

class QtCanvas;
class BoardView;

// The model's name for a Qt mouse button.
MouseButton ButtonOf(Qt::MouseButton button);

class TForm1 final : public QMainWindow {
 public:
  TForm1();
  ~TForm1() override;

  // Sets up the board from the settings window's fields, lays out a game and sizes the client
  // area to the board.
  void FormCreate();
  // Repaints the whole board from the model onto the window's surface.
  void FormPaint();
  // A mouse press in the client area: the player's move.
  void FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void N2Click();  // "Новая игра"
  void N4Click();  // "Выход"
  void N6Click();  // "О программе"
  void N7Click();  // "Настройка"

  QMenuBar* MainMenu1;
  QMenu* N1;
  QAction* N2;
  QAction* N7;
  QAction* N3;
  QAction* N4;
  QMenu* N5;
  QAction* N6;

  Game& game() { return game_; }
  // The board's pixels, which the window shows at its client area's top-left corner: the size of
  // the board alone, however large the window is made.
  const QImage& surface() const { return surface_; }
  QWidget* board() const;
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class BoardView;
  // Sizes the client area, at once if the window is shown, else as it is shown.
  void setClientSize(int width, int height);
  void fitClientSize();
  void placeForShowing();

  Game game_;
  ClockRandom random_;
  QSize clientSize_;
  std::optional<QPoint> outerCorner_;  // where the window was when it was last hidden
  QImage surface_;
  // The window's canvas: what its drawing sets stays set, and it keeps what it has worked out.
  std::unique_ptr<QtCanvas> canvas_;
  BoardView* board_;
};

extern TForm1* Form1;

}  // namespace zorvik
