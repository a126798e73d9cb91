// The game window: the board, its menu and the one game model of the program.
#pragma once

#include <QMainWindow>

#include "forms/Unit1.h"
#include "game/Game.h"
#include "game/Moves.h"
#include "qt/BoardView.h"
#include "qt/Keys.h"

class QAction;
class QMenu;
class QMenuBar;

namespace zorvik {

// The model's name for a Qt mouse button.
MouseButton ButtonOf(Qt::MouseButton button);

// The game window: the forms layer's GameWindow behind Qt's events, on the board's surface.
class TForm1 final : public QMainWindow, public GameForm, public GameWindowFrontEnd {
 public:
  TForm1();

  // The handlers, each the forms layer's (GameWindow says what they do).
  void FormCreate() override;
  void FormPaint() { behaviour_.FormPaint(); }
  // At client pixel (X, Y) of the board's own pixels.
  void FormMouseDown(Qt::MouseButton Button, int X, int Y);
  // False for a key the board does not take, which goes on to the window.
  bool FormKeyDown(int Key, Qt::KeyboardModifiers held);
  void PrepareCanvas() override { behaviour_.PrepareCanvas(); }
  void N2Click() override { behaviour_.N2Click(); }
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

  GameWindow& behaviour() { return behaviour_; }
  const GameWindow& behaviour() const { return behaviour_; }
  Game& game() { return behaviour_.game(); }
  const Game& game() const { return behaviour_.game(); }
  const BoardCursor& cursor() const { return behaviour_.cursor(); }
  BoardView* board() const { return board_; }
  void setVisible(bool visible) override;

  // What the behaviour asks of the window: the board's surface and its canvas, the client area's
  // size, the board's focus, and its readers.
  Canvas& BoardCanvas() override;
  void ShowChanged(const ChangedPixels& changed) override;
  // At once if the window is shown, else as it is shown.
  void SetClientSize(int32_t width, int32_t height) override;
  bool BoardHasFocus() const override;
  void TellReaders(const ReaderEvent& event) override;
  bool OpenMenuBar() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fitClientSize();
  void placeForShowing();
  // Keeps, as the window is hidden, how it is to be shown again.
  void keepPlacement();
  // Restored from maximised: the window takes the board's size at its normal place.
  void restoreNormalPlacement();

  GameWindow behaviour_{*this};
  std::optional<QPoint> outerCorner_;  // where the window was when it was last hidden unmaximised
  bool maximised_ = false;             // when it was last hidden
  // Where the client area was when the window was last maximised, for restoring it there.
  std::optional<QPoint> normalClientCorner_;
  BoardView* board_;
};

extern TForm1* Form1;

}  // namespace zorvik
