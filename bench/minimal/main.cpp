// The yardstick the start-up script measures the game against, written as a plain Qt Widgets
// program would be: a window "minimal" of the settings window's client size with three spin boxes
// and a button where that window has its fields and its OK button, and behind the button a main
// window "minimal board" with a menu bar and a 10 by 10 grid of 40-pixel cells. A left press or
// Space opens a cell (white), a right press or the context-menu key flags it (red) or takes the
// flag off, the arrow keys move a dotted cursor; each repaints the cells it changed.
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

class Grid final : public QWidget {
 public:
  Grid() {
    setFixedSize(Cells * Cell + 1, Cells * Cell + 1);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (int row = 0; row < Cells; ++row)
      for (int col = 0; col < Cells; ++col) {
        const QRect cell = cellRect({col, row});
        if (!event->rect().intersects(cell)) continue;
        painter.fillRect(cell, Qt::black);
        painter.fillRect(cell.adjusted(1, 1, -1, -1), colour(looks_[row][col]));
      }
    if (cursorShown_) {
      painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
      painter.drawRect(cellRect(cursor_).adjusted(2, 2, -3, -3));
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
        return moveCursor(cursor_ + QPoint(-1, 0));
      case Qt::Key_Right:
        return moveCursor(cursor_ + QPoint(1, 0));
      case Qt::Key_Up:
        return moveCursor(cursor_ + QPoint(0, -1));
      case Qt::Key_Down:
        return moveCursor(cursor_ + QPoint(0, 1));
      case Qt::Key_Space:
        return press(Look::Opened);
      case Qt::Key_Menu:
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
  // A cell as (column, row).
  static QRect cellRect(QPoint cell) { return {cell * Cell, QSize(Cell + 1, Cell + 1)}; }
  void moveCursor(QPoint to) {
    update(cellRect(cursor_));
    cursor_ = {qBound(0, to.x(), Cells - 1), qBound(0, to.y(), Cells - 1)};
    cursorShown_ = true;
    update(cellRect(cursor_));
  }
  void press(Look look) {
    Look& shown = looks_[cursor_.y()][cursor_.x()];
    shown = shown == Look::Flagged && look == Look::Flagged ? Look::Covered : look;
    update(cellRect(cursor_));
  }

  std::array<std::array<Look, Cells>, Cells> looks_{};
  QPoint cursor_{0, 0};
  bool cursorShown_ = false;
};

class Board final : public QMainWindow {
 public:
  Board() {
    setWindowTitle("minimal board");
    menuBar()->addMenu("File")->addAction("Quit", qApp, &QApplication::quit);
    setCentralWidget(new Grid);
  }
};

// The settings window's fields and OK button, at their places in its client area.
class Settings final : public QWidget {
 public:
  Settings() {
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
    if (!board_) board_ = std::make_unique<Board>();
    board_->show();
    hide();
  }

  std::unique_ptr<Board> board_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Settings settings;
  settings.show();
  return app.exec();
}
