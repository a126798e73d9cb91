#include "qt/Unit3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "forms/Unit3.h"
#include "qt/Art.h"
#include "qt/Looks.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"
#include "qt/Utf8.h"

namespace zorvik {

TForm3* Form3 = nullptr;

namespace {

namespace L = Form3Layout;

TSpinEdit* MakeField(QWidget* parent, const FieldLayout& layout, int32_t ratio) {
  auto* field = new TSpinEdit(parent, layout, L::InitialValue, ratio);
  LayOut(*field, layout.Control, ratio);
  return field;
}

QPushButton* MakeOkButton(QWidget* parent, int32_t ratio) {
  auto* button = new QPushButton(ToQString(L::BitBtn1.Text), parent);
  LayOut(*button, L::BitBtn1, ratio);
  button->setIcon(CheckMarkIcon());
  const int32_t glyph = PixelsAt(L::GlyphSize, ratio);
  button->setIconSize({glyph, glyph});
  button->setDefault(true);
  return button;
}

}  // namespace

// Its designed outer size holds the frame: at a ratio at which that fits the screen, so does the
// window.
TForm3::TForm3()
    : ratio_(WindowRatio(L::Place, {})),
      Label1(MakeLabel(this, L::Label1, ratio_)),
      Label2(MakeLabel(this, L::Label2, ratio_)),
      Label3(MakeLabel(this, L::Label3, ratio_)),
      Label4(MakeLabel(this, L::Label4, ratio_)),
      SpinEdit1(MakeField(this, L::SpinEdit1, ratio_)),
      SpinEdit2(MakeField(this, L::SpinEdit2, ratio_)),
      BitBtn1(MakeOkButton(this, ratio_)),
      SpinEdit3(MakeField(this, L::SpinEdit3, ratio_)) {
  setWindowTitle(ToQString(L::Caption));
  ApplyWindowLooks(*this, ratio_);
  HoldOnScreen(*this);
  move(OnScreen(ScaledPlace(L::Place, ratio_).topLeft(), OuterSize()));
  resize(OuterSize());
  connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
  for (size_t i = 0; i + 1 < L::TabOrder.size(); ++i)
    setTabOrder(findChild<QWidget*>(ToQString(L::TabOrder[i])),
                findChild<QWidget*>(ToQString(L::TabOrder[i + 1])));
  for (const L::FieldLabel& named : L::FieldLabels)
    findChild<QLabel*>(ToQString(named.Label->Name))
        ->setBuddy(findChild<QWidget*>(ToQString(named.Field)));
  SpinEdit1->setFocus();
}

void TForm3::setVisible(bool visible) {
  // The first showing is fitted at the place made on the screen at start-up; a later one comes
  // back where it was left.
  if (visible && !isVisible()) {
    if (!fitted_) fitOuterSize();
    behaviour_.FormShow();
  }
  QWidget::setVisible(visible);
}

void TForm3::fitOuterSize() {
  // The outer size holds for the frame that the window manager draws. Asked of the manager
  // before the window is mapped, the frame lets the window appear once, at its size; where the
  // manager does not say, the client area takes the whole outer size until it has framed the
  // window, and is fitted then.
  fitted_ = true;
  const QPoint corner = pos();
  if (const QMargins frame = frame_.Answer(); !frame.isNull()) {
    resize(OuterSize().shrunkBy(frame));
    PlaceOuterCorner(*this, corner);
    return;
  }
  WhenFramed(*this, [this](const QMargins& frame) { resize(OuterSize().shrunkBy(frame)); });
}

QSize TForm3::OuterSize() const { return ScaledPlace(L::Place, ratio_).size(); }

void TForm3::BitBtn1Click() { ConfirmSettings(*Form1, *this); }

int32_t TForm3::ValueOf(const FieldLayout& field) const {
  return findChild<const TSpinEdit*>(ToQString(field.Control.Name))->Value();
}

void TForm3::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  behaviour_.FormPaint(*Form1);
}

FieldControl* TForm3::FocusedField() { return dynamic_cast<TSpinEdit*>(focusWidget()); }

void TForm3::AfterFrame(std::function<void()> run) { QTimer::singleShot(0, this, std::move(run)); }

void TForm3::closeEvent(QCloseEvent* event) {
  event->accept();
  CloseMainWindow(*Form1);
}

}  // namespace zorvik
