#include "qt/Unit2.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "qt/Art.h"
#include "qt/Frames.h"
#include "qt/Looks.h"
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

namespace L = AboutBoxLayout;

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
  ProgramIcon = MakeLabel(Panel1, L::ProgramIcon, ratio_);
  ProductName = MakeLabel(Panel1, L::ProductName, ratio_);
  Version = MakeLabel(Panel1, L::Version, ratio_);
  Author = MakeLabel(Panel1, L::Author, ratio_);
  Town = MakeLabel(Panel1, L::Town, ratio_);
  OKButton = new QPushButton(ToQString(L::OKButton.Text), this);
  LayOut(*Panel1, L::Panel1, ratio_);
  ProgramIcon->setPixmap(ProgramPicture());
  ProgramIcon->setScaledContents(true);
  LayOut(*OKButton, L::OKButton, ratio_);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  setFocusProxy(OKButton);
}

void TAboutBox::setVisible(bool visible) {
  if (visible) makeControls();
  QDialog::setVisible(visible);
}

void TAboutBox::closeDestroyed() {
  reject();
  destroy();
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  // Esc does nothing here; only OK, Enter, Space on OK and the frame's close button close it.
  if (event->matches(QKeySequence::Cancel)) return;
  QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Centred on the primary screen by its outer frame the first time; afterwards it opens where
  // it was left. Its frame is not known before it shows: it is taken to be like that of the
  // window already shown, and the window is moved once should its own differ.
  if (!placed_) {
    placed_ = true;
    const QMargins assumed = ShownFrameMargins();
    PlaceOuterCorner(*this, centredCorner(assumed));
    WhenFramed(*this, [this, assumed](const QMargins& frame) {
      if (frame != assumed) move(centredCorner(frame));
    });
  }
  QDialog::showEvent(event);
}

QPoint TAboutBox::centredCorner(const QMargins& frame) const {
  const QSize outer = size().grownBy(frame);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const Bounds centred = CentreIn(outer.width(), outer.height(),
                                  {screen.x(), screen.y(), screen.width(), screen.height()});
  return OnScreen({centred.Left, centred.Top}, outer);
}

}  // namespace zorvik
