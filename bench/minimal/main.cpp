// The yardstick the start-up script measures the game against, written as a plain Qt Widgets
// program would be: a window "minimal" of the settings window's client size with three spin boxes
// and a button where that window has its fields and its OK button, and behind the button a main
// window "minimal board" with a menu bar and a 10 by 10 grid of 40-pixel cells. A left press or
// Space opens a cell (white), a right press or the context-menu key flags it (red) or takes the
// flag off, the arrow keys move the cursor; each repaints the cells it changed. The cursor shows
// as a dotted rectangle once a key of the board has been used, as in the game.
//
//   zorvik_minimal_qt [LEFT UP RIGHT DOWN]
//
// The first open opens, with the cell pressed, as many cells to its left, above it, to its right
// and below it, and repaints them: the rectangle that the game drew for its first open, so that
// the two draw the same.
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <array>
#include <memory>

namespace {

constexpr int Cells = 10;
constexpr int Cell = 40;

// The cells round the pressed one that the first open opens with it.
struct Reach {
  int left = 0, up = 0, right = 0, down = 0;
};

class Grid final : public QWidget {
 public:
  explicit Grid(Reach firstOpen) : firstOpen_(firstOpen) {
    setFixedSize(Cells * Cell + 1, Cells * Cell + 1);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (int row = 0; row < Cells; ++row)
      for (int col = 0; col < Cells; ++col) {
        const QRect cell = pixels({col, row, 1, 1});
        if (!event->rect().intersects(cell)) continue;
        painter.fillRect(cell, Qt::black);
        painter.fillRect(cell.adjusted(1, 1, -1, -1), colour(looks_[row][col]));
      }
    if (cueShown_) {
      painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
      painter.drawRect(pixels({cursor_, QSize(1, 1)}).adjusted(2, 2, -3, -3));
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint at = event->position().toPoint();
    moveCursor({at.x() / Cell, at.y() / Cell});
    press(event->button() == Qt::RightButton ? Look::Flagged : Look::Opened);
  }
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Left:
        return moveCursorByKey(cursor_ + QPoint(-1, 0));
      case Qt::Key_Right:
        return moveCursorByKey(cursor_ + QPoint(1, 0));
      case Qt::Key_Up:
        return moveCursorByKey(cursor_ + QPoint(0, -1));
      case Qt::Key_Down:
        return moveCursorByKey(cursor_ + QPoint(0, 1));
      case Qt::Key_Space:
        showCue();
        return press(Look::Opened);
      case Qt::Key_Menu:
        showCue();
        return press(Look::Flagged);
      default:
        QWidget::keyPressEvent(event);
    }
  }

 private:
  enum class Look { Covered, Opened, Flagged };

  static QColor colour(Look look) {
    return look == Look::Opened ? Qt::white : look == Look::Flagged ? Qt::red : Qt::lightGray;
  }
  // Cells (columns and rows from the top-left cell, counted from 0) to the pixels they cover,
  // neighbours sharing their border line.
  static QRect pixels(QRect cells) {
    return {cells.topLeft() * Cell, QSize(cells.width() * Cell + 1, cells.height() * Cell + 1)};
  }
  void showCue() {
    if (cueShown_) return;
    cueShown_ = true;
    update(pixels({cursor_, QSize(1, 1)}));
  }
  void moveCursor(QPoint to) {
    if (cueShown_) update(pixels({cursor_, QSize(1, 1)}));
    cursor_ = {qBound(0, to.x(), Cells - 1), qBound(0, to.y(), Cells - 1)};
    if (cueShown_) update(pixels({cursor_, QSize(1, 1)}));
  }
  void moveCursorByKey(QPoint to) {
    moveCursor(to);
    showCue();
  }
  void press(Look look) {
    QRect cells(cursor_, QSize(1, 1));
    if (look == Look::Opened && !opened_) {
      opened_ = true;
      cells = QRect(QPoint(cursor_.x() - firstOpen_.left, cursor_.y() - firstOpen_.up),
                    QPoint(cursor_.x() + firstOpen_.right, cursor_.y() + firstOpen_.down)) &
              QRect(0, 0, Cells, Cells);
    }
    for (int row = cells.top(); row <= cells.bottom(); ++row)
      for (int col = cells.left(); col <= cells.right(); ++col) {
        Look& shown = looks_[row][col];
        shown = shown == Look::Flagged && look == Look::Flagged ? Look::Covered : look;
      }
    update(pixels(cells));
  }

  std::array<std::array<Look, Cells>, Cells> looks_{};
  QPoint cursor_{0, 0};
  bool cueShown_ = false;
  const Reach firstOpen_;
  bool opened_ = false;
};

class Board final : public QMainWindow {
 public:
  explicit Board(Reach firstOpen) {
    setWindowTitle("minimal board");
    menuBar()->addMenu("File")->addAction("Quit", qApp, &QApplication::quit);
    setCentralWidget(new Grid(firstOpen));
  }
};

// The settings window's fields and OK button, at their places in its client area.
class Settings final : public QWidget {
 public:
  explicit Settings(Reach firstOpen) : firstOpen_(firstOpen) {
    setWindowTitle("minimal");
    resize(468, 379);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, Qt::lightGray);
    setPalette(grey);
    for (const QRect place : {QRect(40, 152, 121, 22), QRect(280, 152, 121, 22)}) field(place, 16);
    auto* ok = new QPushButton("OK", this);
    ok->setGeometry(168, 336, 75, 25);
    field(QRect(144, 272, 121, 22), 20);
    connect(ok, &QPushButton::clicked, this, &Settings::play);
  }

 private:
  void field(QRect place, int most) {
    auto* box = new QSpinBox(this);
    box->setRange(1, most);
    box->setValue(10);
    box->setGeometry(place);
  }
  void play() {
    if (!board_) board_ = std::make_unique<Board>(firstOpen_);
    board_->show();
    hide();
  }

  const Reach firstOpen_;
  std::unique_ptr<Board> board_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Reach firstOpen;
  const QStringList reach = QApplication::arguments();
  if (reach.size() == 5)
    firstOpen = {reach[1].toInt(), reach[2].toInt(), reach[3].toInt(), reach[4].toInt()};
  Settings settings(firstOpen);
  settings.show();
  return app.exec();
}
