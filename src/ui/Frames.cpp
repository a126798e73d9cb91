#include "Frames.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "Layouts.h"

namespace zorvik {

namespace {

QMargins FrameMargins(const QWidget& window) {
  return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

class FrameWatch final : public QObject {
 public:
  FrameWatch(QWidget& window, std::function<void(const QMargins&)> framed)
      : QObject(&window), window_(window), framed_(std::move(framed)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
    const QMargins frame = FrameMargins(window_);
    if (frame.isNull()) return false;
    window_.removeEventFilter(this);
    deleteLater();
    framed_(frame);
    return false;
  }

 private:
  QWidget& window_;
  std::function<void(const QMargins&)> framed_;
};

}  // namespace

QPoint OnScreen(QPoint corner, QSize outer) {
  const QScreen* screen = QGuiApplication::screenAt(corner);
  const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
  const Bounds placed = PlaceInside({corner.x(), corner.y(), outer.width(), outer.height()},
                                    {area.x(), area.y(), area.width(), area.height()});
  return {placed.Left, placed.Top};
}

void PlaceOuterCorner(QWidget& window, QPoint corner) {
  QWindow* handle = window.windowHandle();
  // Before the window exists, Qt takes its position as the outer corner.
  if (!handle) return window.move(corner);
  // Once it exists, a position given to the widget is taken as the client area's while no frame
  // is known, as for a hidden window: the outer corner goes to the platform window instead, and
  // the widget takes the platform window's geometry, so that showing it passes on nothing else.
  handle->resize(window.size());
  handle->setFramePosition(corner);
  window.setGeometry(handle->geometry());
}

QMargins ShownFrameMargins() {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && !FrameMargins(*window).isNull()) return FrameMargins(*window);
  return {};
}

void WhenFramed(QWidget& window, std::function<void(const QMargins&)> framed) {
  new FrameWatch(window, std::move(framed));
}

}  // namespace zorvik
