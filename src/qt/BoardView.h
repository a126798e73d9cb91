// The game window's client area: the board as the screen shows it.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "forms/Unit1.h"

namespace zorvik {

class QtCanvas;
class TForm1;

// The client area. Its pixels are kept in an image, the surface, which the handlers draw into
// and the screen shows: a paint copies the surface, and an expose (the window first shown,
// restored, uncovered) repaints the board from the model first. The surface is in the board's own
// pixels, each shown as a square block of device pixels, as many across as the ratio the board is
// drawn at (below the screen's where the board would not fit the screen at that).
class BoardView final : public QWidget {
 public:
  // Of `form`, whose behaviour it shows.
  explicit BoardView(TForm1& form);
  ~BoardView() override;

  Canvas& canvas();
  GameWindow& behaviour();
  const GameWindow& behaviour() const;
  // The board's pixels alone, however large the window is made.
  const QImage& surface() const { return surface_; }
  void setBoardSize(int32_t width, int32_t height);
  int32_t ratio() const { return ratio_; }
  void setRatio(int32_t ratio);
  // The size, in Qt's logical pixels, that shows the whole board at its ratio.
  QSize boardViewSize() const;
  // Board pixels to the view's logical pixels, rounded outwards, and back.
  QRect toView(const Rect& board) const;
  QPoint toBoard(QPointF at) const;
  // Shows the changed pixels at once.
  void showNow(const ChangedPixels& changed);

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

}  // namespace zorvik
