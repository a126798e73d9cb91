#include "qt/Unit2.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "qt/Art.h"
#include "qt/Frames.h"
#include "qt/Keys.h"
#include "qt/Looks.h"
#include "qt/Unit1.h"
#include "qt/Utf8.h"

namespace zorvik {

TAboutBox* AboutBox = nullptr;

namespace {

// A panel with a lowered outer and a raised inner bevel, one pixel each.
class BevelPanel final : public QFrame {
 public:
  explicit BevelPanel(QWidget* parent) : QFrame(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QPalette& p = palette();
    const QRect outer = rect();
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    drawBevel(painter, outer, p.color(QPalette::Dark), p.color(QPalette::Light));
    drawBevel(painter, inner, p.color(QPalette::Light), p.color(QPalette::Dark));
  }

 private:
  static void drawBevel(QPainter& painter, const QRect& r, QColor topLeft, QColor bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  }
};

// The program's picture stretched to the image's size in whole pixels, each pixel shown the
// picture's pixel under its centre, as the design stretches it (QLabel's own stretch smooths it).
class StretchedPicture final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);  // without smooth pixmap transforms: the nearest pixel
    painter.drawPixmap(rect(), pixmap());
  }
};

namespace L = AboutBoxLayout;

Bounds BoundsOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

TAboutBox::TAboutBox()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      // The frame is known where a window of the program is shown.
      ratio_(WindowRatio(L::Client, QSize(0, 0).grownBy(ShownFrameMargins()))) {
  setWindowTitle(ToQString(L::Caption));
  ApplyWindowLooks(*this, ratio_);
  HoldOnScreen(*this);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(ScaledPlace(L::Client, ratio_).size());
}

void TAboutBox::makeControls() {
  if (Panel1 != nullptr) return;
  Panel1 = new BevelPanel(this);
  ProgramIcon = new StretchedPicture(Panel1);
  LayOut(*ProgramIcon, L::ProgramIcon, ratio_);
  ProductName = MakeLabel(Panel1, L::ProductName, ratio_);
  Version = MakeLabel(Panel1, L::Version, ratio_);
  Author = MakeLabel(Panel1, L::Author, ratio_);
  Licence = MakeLabel(Panel1, L::Licence, ratio_);
  OKButton = new QPushButton(ToQString(L::OKButton.Text), this);
  LayOut(*Panel1, L::Panel1, ratio_);
  ProgramIcon->setPixmap(ProgramPicture());
  LayOut(*OKButton, L::OKButton, ratio_);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, [this] { behaviour_.OKButtonClick(); });
  setFocusProxy(OKButton);
  // A reader reads a dialog's description as it opens, where its texts label nothing else: the
  // texts label the panel that holds them, and describe the window, in their reading order.
  for (const ControlLayout* text : L::Texts)
    Panel1->findChild<QLabel*>(ToQString(text->Name))->setBuddy(Panel1);
  setAccessibleDescription(ToQString(AboutBoxText()));
}

void TAboutBox::setVisible(bool visible) {
  if (visible) makeControls();
  if (!visible && isVisible()) behaviour_.FormHide();
  QDialog::setVisible(visible);
}

void TAboutBox::ownByGameWindow() {
  if (Form1 != nullptr) windowHandle()->setTransientParent(Form1->windowHandle());
}

void TAboutBox::closeDestroyed() {
  behaviour_.FormDestroyed();
  destroy();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (behaviour_.FormKeyDown(KeyCodeOf(event->key()))) return;
  QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
  ownByGameWindow();
  behaviour_.FormShow();
  if (!std::exchange(framing_, true))
    WhenFramed(*this, [this](const QMargins&) {
      behaviour_.Framed();
      keepOuterCorner();
    });
  QDialog::showEvent(event);
}

void TAboutBox::moveEvent(QMoveEvent* event) {
  keepOuterCorner();
  QDialog::moveEvent(event);
}

bool TAboutBox::FrameKnown() const {
  return windowHandle() != nullptr && !windowHandle()->frameMargins().isNull();
}

void TAboutBox::keepOuterCorner() {
  if (!isVisible() || !FrameKnown()) return;
  outerCorner_ = frameGeometry().topLeft();
  frame_ = windowHandle()->frameMargins();
}

void TAboutBox::closeEvent(QCloseEvent* event) {
  if (isVisible()) behaviour_.FormClose();
  event->accept();
}

Extent TAboutBox::OuterSize() const {
  const QSize outer =
      size().grownBy(FrameKnown() ? windowHandle()->frameMargins() : ShownFrameMargins());
  return {outer.width(), outer.height()};
}

Point TAboutBox::OuterCorner() const {
  const QPoint corner =
      FrameKnown() ? frameGeometry().topLeft() : outerCorner_.value_or(frameGeometry().topLeft());
  return {corner.x(), corner.y()};
}

void TAboutBox::PlaceOuterCorner(Point corner) {
  // On the screen, the window moves by its outer corner as any window there does. A window made
  // anew after its X window was destroyed has its client area placed inside the frame that the
  // old one had, which the window manager draws round it as it maps it; one never framed is placed
  // by its outer corner, which the manager keeps.
  const QPoint at(corner.X, corner.Y);
  if (windowHandle() != nullptr && windowHandle()->isExposed()) return move(at);
  if (!frame_) return zorvik::PlaceOuterCorner(*this, at);
  setGeometry(QRect(at + QPoint(frame_->left(), frame_->top()), size()));
}

Bounds TAboutBox::Screen() const { return BoundsOf(QGuiApplication::primaryScreen()->geometry()); }

Bounds TAboutBox::AvailableArea() const {
  return BoundsOf(QGuiApplication::primaryScreen()->availableGeometry());
}

void TAboutBox::EndModal(ModalResult result) {
  done(result == ModalResult::Ok ? QDialog::Accepted : QDialog::Rejected);
}

}  // namespace zorvik
