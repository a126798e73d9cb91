// The yardstick the start-up script measures the game against: one main window with a menu bar
// and a widget that paints a 401 by 401 grid in its paint event. It repaints the clicked cell, and
// the same cell again at a key.
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

class Grid final : public QWidget {
 public:
  Grid() {
    setFixedSize(401, 401);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (int row = 0; row < 10; ++row)
      for (int col = 0; col < 10; ++col) {
        const bool on = row == clickedRow_ && col == clickedCol_;
        painter.fillRect(col * 40, row * 40, 41, 41, Qt::black);
        const QColor face = on ? (keyed_ ? Qt::red : Qt::white) : Qt::lightGray;
        painter.fillRect(col * 40 + 1, row * 40 + 1, 39, 39, face);
      }
  }
  void mousePressEvent(QMouseEvent* event) override {
    clickedRow_ = event->position().toPoint().y() / 40;
    clickedCol_ = event->position().toPoint().x() / 40;
    update(clickedCol_ * 40, clickedRow_ * 40, 41, 41);
  }
  void keyPressEvent(QKeyEvent*) override {
    keyed_ = !keyed_;
    update(clickedCol_ * 40, clickedRow_ * 40, 41, 41);
  }

 private:
  int clickedRow_ = -1;
  int clickedCol_ = -1;
  bool keyed_ = false;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("minimal");
  window.menuBar()->addMenu("File")->addAction("Quit", &app, &QApplication::quit);
  window.setCentralWidget(new Grid);
  window.show();
  return app.exec();
}
