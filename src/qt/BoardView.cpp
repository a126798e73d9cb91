#include "qt/BoardView.h"

#include <QExposeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include "qt/BoardAccessible.h"
#include "qt/QtCanvas.h"
#include "qt/Scaling.h"
#include "qt/Unit1.h"

namespace zorvik {

namespace {

// The exposed part of a window, in its coordinates. Qt 6 marks the accessor deprecated, meaning
// that widgets should wait for their paint event, which is the paint that does not come.
QRegion ExposedRegion(const QExposeEvent& event) {
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  return event.region();
  QT_WARNING_POP
}

}  // namespace

BoardView::BoardView(TForm1& form)
    : QWidget(&form), form_(form), canvas_(std::make_unique<QtCanvas>(surface_, form.font())) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);  // the keyboard plays on the board
  canvas_->SetPixelsPerInch(FormsDpi());
  BoardAccessible::InstallFactory();
}

BoardView::~BoardView() = default;

Canvas& BoardView::canvas() { return *canvas_; }

GameWindow& BoardView::behaviour() { return form_.behaviour(); }

const GameWindow& BoardView::behaviour() const { return form_.behaviour(); }

void BoardView::setBoardSize(int32_t width, int32_t height) {
  surface_ = QImage(width, height, QImage::Format_RGB32);
}

void BoardView::setRatio(int32_t ratio) {
  if (ratio == ratio_) return;
  ratio_ = ratio;
  update();
}

qreal BoardView::scale() const { return ratio_ / devicePixelRatio(); }

QSize BoardView::boardViewSize() const {
  return toView({0, 0, surface_.width(), surface_.height()}).size();
}

QRect BoardView::toView(const Rect& board) const {
  const qreal s = scale();
  return QRectF(QPointF(board.X1 * s, board.Y1 * s), QPointF(board.X2 * s, board.Y2 * s))
      .toAlignedRect();
}

QPoint BoardView::toBoard(QPointF at) const {
  const qreal s = scale();
  return {qFloor(at.x() / s), qFloor(at.y() / s)};
}

void BoardView::showNow(const ChangedPixels& changed) {
  QRegion shown;
  for (const Rect& part : {changed.Drawn, changed.CueTakenOff})
    if (!part.IsEmpty()) shown += toView(part);
  if (!shown.isEmpty()) repaint(shown);
}

bool BoardView::eventFilter(QObject* window, QEvent* event) {
  if (event->type() == QEvent::Expose) {
    form_.FormPaint();
    update(
        ExposedRegion(*static_cast<QExposeEvent*>(event)).translated(-mapTo(&form_, QPoint(0, 0))));
  }
  return QWidget::eventFilter(window, event);
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = toBoard(event->position());
  form_.FormMouseDown(event->button(), at.x(), at.y());
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void BoardView::keyPressEvent(QKeyEvent* event) {
  if (!form_.FormKeyDown(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

void BoardView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Qt tells the readers of the board's own focus after this handler, and a reader keeps the
  // focus it heard last: the cell's focus is told after it.
  QMetaObject::invokeMethod(
      this, [this] { behaviour().BoardEnter(); }, Qt::QueuedConnection);
}

void BoardView::paintEvent(QPaintEvent* event) {
  // The surface holds the board alone; the rest of the client area is the window's colour. A
  // logical pixel that the board's edge cuts is filled first and then drawn over.
  QPainter painter(this);
  const QRegion dirty = event->region();
  const QRect whole = toView({0, 0, surface_.width(), surface_.height()});
  for (const QRect& rest : dirty.subtracted(whole.adjusted(0, 0, -1, -1)))
    painter.fillRect(rest, palette().color(QPalette::Window));
  // Scaled by a whole number of device pixels, without smoothing, which the painter does not do
  // unless asked. Each of the region's rectangles on its own: two cues far apart copy two cues'
  // pixels, not the board between them.
  painter.scale(scale(), scale());
  for (const QRect& part : dirty) {
    const QPoint first = toBoard(part.topLeft());
    const QPoint last = toBoard(QPointF(part.x() + part.width(), part.y() + part.height()));
    const QRect board = QRect(first, last) & surface_.rect();
    painter.drawImage(board, surface_, board);
  }
}

}  // namespace zorvik
