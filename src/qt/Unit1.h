// The game window: the board, its menu and the one game model of the program.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <memory>
#include <optional>

#include "forms/BoardNames.h"
#include "forms/Unit1.h"
#include "game/Game.h"
#include "game/Moves.h"

class QAction;
class QMenu;
class QMenuBar;

namespace zorvik {

class BoardAccessible;
class QtCanvas;
class TForm1;

// The model's name for a Qt mouse button.
MouseButton ButtonOf(Qt::MouseButton button);
// The board's name for a Qt key, by its code, and for the modifiers held with it.
KeyCode KeyCodeOf(int key);
Modifiers ModifiersOf(Qt::KeyboardModifiers held);

// The client area. Its pixels are kept in an image, the surface, which the handlers draw into
// and the screen shows: a paint copies the surface, and an expose (the window first shown,
// restored, uncovered) repaints the board from the model first. The surface is in the board's own
// pixels, each shown as a square block of device pixels, as many across as the ratio the board is
// drawn at (below the screen's where the board would not fit the screen at that).
class BoardView final : public QWidget {
 public:
  explicit BoardView(TForm1& form);
  ~BoardView() override;

  Canvas& canvas();
  TForm1& form() { return form_; }
  const TForm1& form() const { return form_; }
  // The board's pixels alone, however large the window is made.
  const QImage& surface() const { return surface_; }
  void setBoardSize(const Rect& board);
  int32_t ratio() const { return ratio_; }
  void setRatio(int32_t ratio);
  // The size, in Qt's logical pixels, that shows the whole board at its ratio.
  QSize boardViewSize() const;
  // Board pixels to the view's logical pixels, rounded outwards, and back.
  QRect toView(const Rect& board) const;
  QPoint toBoard(QPointF at) const;
  // Shows the changed pixels at once.
  void showNow(const Rect& changed);

  // The window's exposes, which the view filters. Qt answers an expose of a window whose kept
  // picture is up to date by showing that picture again, without a paint.
  bool eventFilter(QObject* window, QEvent* event) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // The second press of a double click comes as a double-click event; it is a press all the same.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // A held key repeats as key presses of its own, each a press on the board.
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  qreal scale() const;  // of the board's pixels to the view's logical pixels

  TForm1& form_;
  QImage surface_;
  int32_t ratio_ = 1;
  // What the window's drawing sets stays set, and the canvas keeps what it has worked out.
  std::unique_ptr<QtCanvas> canvas_;
};

class TForm1 final : public QMainWindow, public GameForm {
 public:
  TForm1();

  // Sets up the board from the settings window's fields, lays out a game and sizes the client
  // area to the board.
  void FormCreate() override;
  // Repaints the whole board from the model onto the window's surface.
  void FormPaint();
  // A mouse press in the client area: the player's move.
  void FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  // A key in the client area: the cursor moved or a press at it. False for a key the board does
  // not take, which goes on to the window.
  bool FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
  void N2Click() override;
  void N4Click() override;
  void N6Click() override;
  void N7Click() override;
  void ShowForm() override { show(); }
  void HideForm() override { hide(); }

  QMenuBar* MainMenu1;
  QMenu* N1;
  QAction* N2;
  QAction* N7;
  QAction* N3;
  QAction* N4;
  QMenu* N5;
  QAction* N6;

  Game& game() { return window_.game(); }
  const Game& game() const { return window_.game(); }
  const BoardCursor& cursor() const { return window_.cursor(); }
  BoardView* board() const { return board_; }
  void setVisible(bool visible) override;
  // A screen reader asks for the board: from now on it is told what changes.
  void readerAsked() { window_.ReaderAsked(); }
  // Tells the screen readers that the focus is on the cursor's cell, where the board has it.
  void tellReadersFocus();
  // The cell's description for the readers: the news of a press there.
  QString readerDescription(CellPos cell) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void makeMainMenu();
  // Shows what a handler drew at once, and tells the readers its news.
  void showNow(const GameWindow::Shown& shown);
  // Tells the screen readers, where one listens, which cells a handler renamed, the game's end,
  // the cursor's move and the news of a press.
  void tellReaders(const ReaderNews::News& news);
  // Tells the readers the news of the press at the cursor's cell, as its description changing.
  void tellReadersPress();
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
  bool descriptionsBlank_ = false;     // while the readers are told the last news is gone
  std::optional<QPoint> outerCorner_;  // where the window was when it was last hidden unmaximised
  bool maximised_ = false;             // when it was last hidden
  // Where the client area was when the window was last maximised, for restoring it there.
  std::optional<QPoint> normalClientCorner_;
  BoardView* board_;
};

extern TForm1* Form1;

}  // namespace zorvik
