// The game window: the board, its menu and the one game model of the program.
#pragma once

#include <QMainWindow>

#include "forms/ReaderNews.h"
#include "forms/Unit1.h"
#include "game/Game.h"
#include "game/Moves.h"
#include "qt/BoardView.h"
#include "qt/Keys.h"

class QAction;
class QMenu;
class QMenuBar;

namespace zorvik {

class BoardAccessible;

// The model's name for a Qt mouse button.
MouseButton ButtonOf(Qt::MouseButton button);

class TForm1 final : public QMainWindow, public GameForm {
 public:
  TForm1();

  // Sets up the board from the settings window's fields, lays out a game and sizes the client
  // area to the board.
  void FormCreate() override;
  // Repaints the whole board from the model onto the window's surface.
  void FormPaint();
  // A mouse press in the client area: the player's move.
  void FormMouseDown(Qt::MouseButton Button, int X, int Y);
  // A key in the client area: the cursor moved or a press at it. False for a key the board does
  // not take, which goes on to the window.
  bool FormKeyDown(int Key, Qt::KeyboardModifiers held);
  // Readies the board's canvas for the digits of the first open, drawing nothing: done once, after
  // the program's first frame, the first press that opens a digit costs what a later one does.
  void PrepareCanvas();
  void N2Click() override;
  void N4Click() override;
  void N6Click() override;
  void N7Click() override;
  void ShowForm() override { show(); }
  void HideForm() override { hide(); }

  // Makes the menu bar, once, as the window is first shown: nothing of it is seen before.
  void makeMainMenu();
  QMenuBar* MainMenu1 = nullptr;
  QMenu* N1 = nullptr;
  QAction* N2 = nullptr;
  QAction* N7 = nullptr;
  QAction* N3 = nullptr;
  QAction* N4 = nullptr;
  QMenu* N5 = nullptr;
  QAction* N6 = nullptr;

  Game& game() { return window_.game(); }
  const Game& game() const { return window_.game(); }
  const BoardCursor& cursor() const { return window_.cursor(); }
  BoardView* board() const { return board_; }
  void setVisible(bool visible) override;
  // Tells the screen readers that the focus is on the cursor's cell, where the board has it.
  void tellReadersFocus();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Shows what a handler drew at once, and tells the readers its news.
  void showNow(const GameWindow::Shown& shown);
  // Tells the screen readers, where one listens, which cells a handler renamed, the game's end,
  // the cursor's move and the news of a press.
  void tellReaders(const ReaderNews::News& news);
  // The board's interface, which the readers have asked for.
  BoardAccessible* boardInterface() const;
  // Sizes the client area, at once if the window is shown, else as it is shown.
  void setClientSize(const Rect& board);
  void fitClientSize();
  void placeForShowing();
  // Keeps, as the window is hidden, how it is to be shown again.
  void keepPlacement();
  // Restored from maximised: the window takes the board's size at its normal place.
  void restoreNormalPlacement();

  GameWindow window_;
  std::optional<QPoint> outerCorner_;  // where the window was when it was last hidden unmaximised
  bool maximised_ = false;             // when it was last hidden
  // Where the client area was when the window was last maximised, for restoring it there.
  std::optional<QPoint> normalClientCorner_;
  BoardView* board_;
};

extern TForm1* Form1;

}  // namespace zorvik
