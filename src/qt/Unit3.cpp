#include "qt/Unit3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "forms/Unit3.h"
#include "qt/Frames.h"
#include "qt/Looks.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"

namespace zorvik {

TForm3* Form3 = nullptr;

namespace {

namespace L = Form3Layout;

TSpinEdit* MakeField(QWidget* parent, const FieldLayout& layout) {
  auto* field = new TSpinEdit(parent, layout, L::InitialValue);
  LayOut(*field, layout.Control);
  return field;
}

QPushButton* MakeOkButton(QWidget* parent) {
  auto* button = new QPushButton(TextOf(L::BitBtn1.Text), parent);
  LayOut(*button, L::BitBtn1);
  button->setIcon(CheckMarkIcon());
  button->setIconSize({L::GlyphSize, L::GlyphSize});
  button->setDefault(true);
  return button;
}

QSize OuterSize() { return PlaceOf(L::Place).size(); }

}  // namespace

TForm3::TForm3()
    : Label1(MakeLabel(this, L::Label1)),
      Label2(MakeLabel(this, L::Label2)),
      Label3(MakeLabel(this, L::Label3)),
      Label4(MakeLabel(this, L::Label4)),
      SpinEdit1(MakeField(this, L::SpinEdit1)),
      SpinEdit2(MakeField(this, L::SpinEdit2)),
      BitBtn1(MakeOkButton(this)),
      SpinEdit3(MakeField(this, L::SpinEdit3)) {
  setWindowTitle(TextOf(L::Caption));
  ApplyWindowLooks(*this);
  move(OnScreen(PlaceOf(L::Place).topLeft(), OuterSize()));
  resize(OuterSize());
  connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
  for (size_t i = 0; i + 1 < L::TabOrder.size(); ++i)
    setTabOrder(findChild<QWidget*>(TextOf(L::TabOrder[i])),
                findChild<QWidget*>(TextOf(L::TabOrder[i + 1])));
  SpinEdit1->setFocus();
}

void TForm3::setVisible(bool visible) {
  if (visible && !fitted_) fitOuterSize();
  QWidget::setVisible(visible);
}

void TForm3::fitOuterSize() {
  // The outer size holds for the frame that the window manager draws. Asked of the manager
  // before the window is mapped, the frame lets the window appear once, at its size; where the
  // manager does not say, the client area takes the whole outer size until it has framed the
  // window, and is fitted then.
  fitted_ = true;
  const QPoint corner = pos();
  if (const QMargins frame = FrameBeforeShowing(*this); !frame.isNull()) {
    resize(OuterSize().shrunkBy(frame));
    PlaceOuterCorner(*this, corner);
    return;
  }
  WhenFramed(*this, [this](const QMargins& frame) { resize(OuterSize().shrunkBy(frame)); });
}

void TForm3::BitBtn1Click() { ConfirmSettings(*Form1, *this); }

void TForm3::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::exit(0);
}

}  // namespace zorvik
