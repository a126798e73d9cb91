#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <QtMath>

#include "Frames.h"
#include "Geometry.h"
#include "Looks.h"
#include "Moves.h"
#include "Painter.h"
#include "QtCanvas.h"
#include "SpinEdit.h"
#include "Unit2.h"
#include "Unit3.h"

namespace zorvik {

TForm1* Form1 = nullptr;

namespace {

// The exposed part of a window, in its coordinates. Qt 6 marks the accessor deprecated, meaning
// that widgets should wait for their paint event, which is the paint that does not come.
QRegion ExposedRegion(const QExposeEvent& event) {
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  return event.region();
  QT_WARNING_POP
}

QPoint DesignedCorner() { return PlaceOf({Form1Layout::Left, Form1Layout::Top, 0, 0}).topLeft(); }

}  // namespace

// The client area. It shows the form's surface; a paint that the platform asks for (first
// showing, resizing, restoring, uncovering) repaints the board from the model first, while the
// handlers' own direct drawing is only copied to the screen.
class BoardView final : public QWidget {
 public:
  explicit BoardView(TForm1& form) : QWidget(&form), form_(form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  // Qt answers an expose of a window whose kept picture is up to date by showing that picture
  // again, without a paint; the exposed part is marked for painting first, so that the expose
  // paints it from the model. (The window filters its own window's events through here.)
  bool eventFilter(QObject* window, QEvent* event) override {
    if (event->type() == QEvent::Expose)
      update(ExposedRegion(*static_cast<QExposeEvent*>(event))
                 .translated(-mapTo(&form_, QPoint(0, 0))));
    return QWidget::eventFilter(window, event);
  }

  void showNow(const QRect& changed) {
    if (changed.isEmpty()) return;
    copyOnly_ = true;
    repaint(changed);
    copyOnly_ = false;
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override { pass(event); }
  // The second press of a double click comes as a double-click event; it is a press all the same.
  void mouseDoubleClickEvent(QMouseEvent* event) override { pass(event); }

  void paintEvent(QPaintEvent* event) override {
    if (!copyOnly_) form_.FormPaint();
    // The surface holds the board alone; the rest of the client area is the window's colour.
    QPainter painter(this);
    const QRect board = event->rect() & form_.surface_.rect();
    painter.drawImage(board, form_.surface_, board);
    for (const QRect& rest : QRegion(event->rect()).subtracted(board))
      painter.fillRect(rest, palette().color(QPalette::Window));
  }

 private:
  void pass(QMouseEvent* event) {
    const QPointF at = event->position();
    form_.FormMouseDown(event->button(), event->modifiers(), qFloor(at.x()), qFloor(at.y()));
  }

  TForm1& form_;
  bool copyOnly_ = false;
};

TForm1::TForm1() : MainMenu1(menuBar()), board_(new BoardView(*this)) {
  setWindowTitle(TextOf(Form1Layout::Caption));
  ApplyWindowLooks(*this);
  move(DesignedCorner());
  setCentralWidget(board_);
  MainMenu1->setNativeMenuBar(false);
  MainMenu1->setFont(QApplication::font(MainMenu1));  // menus keep the system's menu font
  N1 = MainMenu1->addMenu(TextOf(Form1Layout::N1));
  N2 = N1->addAction(TextOf(Form1Layout::N2), this, &TForm1::N2Click);
  N7 = N1->addAction(TextOf(Form1Layout::N7), this, &TForm1::N7Click);
  N3 = N1->addSeparator();
  N4 = N1->addAction(TextOf(Form1Layout::N4), this, &TForm1::N4Click);
  N5 = MainMenu1->addMenu(TextOf(Form1Layout::N5));
  N6 = N5->addAction(TextOf(Form1Layout::N6), this, &TForm1::N6Click);
  canvas_ = std::make_unique<QtCanvas>(surface_, font());
  canvas_->SetPixelsPerInch(WindowsDpi());
}

TForm1::~TForm1() = default;

QWidget* TForm1::board() const { return board_; }

void TForm1::FormCreate() {
  SetUpBoard(game_, Form3->SpinEdit2->Value(), Form3->SpinEdit1->Value(), Form3->SpinEdit3->Value(),
             random_);
  surface_ = QImage(BoardPixels(game_.ColCount), BoardPixels(game_.RowCount), QImage::Format_RGB32);
  setClientSize(surface_.width(), surface_.height());
}

void TForm1::setClientSize(int width, int height) {
  clientSize_ = QSize(width, height);
  board_->resize(clientSize_);
  if (isVisible()) fitClientSize();
}

void TForm1::fitClientSize() {
  resize(clientSize_.width(), clientSize_.height() + MainMenu1->sizeHint().height());
}

void TForm1::setVisible(bool visible) {
  if (visible && !isVisible()) placeForShowing();
  if (!visible && isVisible()) outerCorner_ = pos();
  QMainWindow::setVisible(visible);
  if (visible) windowHandle()->installEventFilter(board_);
}

void TForm1::placeForShowing() {
  // The window is fitted as it is shown: the menu bar's height needs the menu font, which need
  // not be loaded at start-up for a window that stays hidden.
  fitClientSize();
  // Shown again, the window keeps its outer corner: the window manager has left the hidden
  // window's client area at the frame's corner, and Qt would hand that on as the client area's
  // place with the new size, bringing the window back moved by its frame.
  // The first time it opens at its designed corner; either way, on the screen.
  const QPoint corner = outerCorner_.value_or(DesignedCorner());
  PlaceOuterCorner(*this, OnScreen(corner, size().grownBy(ShownFrameMargins())));
}

void TForm1::FormPaint() { DrawBoard(*canvas_, game_, game_.GameState); }

MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::Other;
  }
}

namespace {

QRect ToQRect(const Rect& r) { return QRect(QPoint(r.X1, r.Y1), QPoint(r.X2 - 1, r.Y2 - 1)); }

}  // namespace

void TForm1::FormMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  const Move move = PressBoard(game_, ButtonOf(Button), X, Y);
  PaintMove(*canvas_, game_, move);
  board_->showNow(ToQRect(MoveRect(game_, move)));
}

void TForm1::N2Click() {
  NewGame(game_, random_);
  FormPaint();
  board_->showNow(board_->rect());
}

void TForm1::N4Click() { QCoreApplication::exit(0); }

void TForm1::N6Click() { AboutBox->exec(); }

void TForm1::N7Click() {
  Form3->show();
  hide();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Closing the game window ends the program: hidden, it would leave the program running with no
  // window to reach it by.
  event->accept();
  QCoreApplication::exit(0);
}

}  // namespace zorvik
