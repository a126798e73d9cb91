#include "Unit3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "Looks.h"
#include "SpinEdit.h"
#include "Unit1.h"

namespace zorvik {

TForm3* Form3 = nullptr;

namespace {

namespace L = Form3Layout;

TSpinEdit* MakeField(QWidget* parent, const FieldLayout& layout) {
  auto* field = new TSpinEdit(parent, layout.MinValue, layout.MaxValue, L::InitialValue);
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
  move(PlaceOf(L::Place).topLeft());
  resize(OuterSize());
  connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
  for (size_t i = 0; i + 1 < L::TabOrder.size(); ++i)
    setTabOrder(findChild<QWidget*>(TextOf(L::TabOrder[i])),
                findChild<QWidget*>(TextOf(L::TabOrder[i + 1])));
  SpinEdit1->setFocus();
}

void TForm3::BitBtn1Click() {
  Form1->FormCreate();
  Form1->N2Click();
  Form1->show();
  hide();
}

bool TForm3::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  const QEvent::Type type = event->type();
  if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) fitOuterSize();
  return handled;
}

void TForm3::fitOuterSize() {
  // The frame is known only once the window manager has framed the window, so the client area
  // is sized when that first happens; without a frame the client area is the outer size.
  if (outerSizeFitted_ || !windowHandle()) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  outerSizeFitted_ = true;
  resize(OuterSize().shrunkBy(frame));
}

void TForm3::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::exit(0);
}

}  // namespace zorvik
