#include "Unit3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "Canvas.h"
#include "Game.h"
#include "Looks.h"
#include "SpinEdit.h"
#include "Unit1.h"

namespace zorvik {

TForm3* Form3 = nullptr;

namespace {

constexpr QSize OuterSize(470, 404);

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry, Color color,
                  int pixelHeight, bool underline) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setFont(LabelFont(pixelHeight, underline));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(color.r, color.g, color.b));
  label->setPalette(palette);
  return label;
}

TSpinEdit* MakeField(QWidget* parent, int32_t min, int32_t max, QRect geometry) {
  auto* field = new TSpinEdit(parent, min, max, 10);
  field->setGeometry(geometry);
  return field;
}

}  // namespace

TForm3::TForm3()
    : Label1(MakeLabel(this, QStringLiteral("Количество клеток"), {72, 24, 308, 37}, Colors::Purple,
                       32, true)),
      Label2(MakeLabel(this, QStringLiteral("по горизонтали"), {8, 112, 215, 29}, Colors::Teal, 24,
                       false)),
      Label3(MakeLabel(this, QStringLiteral("по вертикали"), {256, 112, 185, 29}, Colors::Teal, 24,
                       false)),
      Label4(MakeLabel(this, QStringLiteral("Количество мин"), {96, 192, 261, 37}, Colors::Purple,
                       32, true)),
      SpinEdit1(MakeField(this, MinSide, MaxSide, {40, 152, 121, 22})),
      SpinEdit2(MakeField(this, MinSide, MaxSide, {280, 152, 121, 22})),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      SpinEdit3(MakeField(this, MinMines, MaxMines, {144, 272, 121, 22})) {
  setWindowTitle(QStringLiteral("Настройка"));
  ApplyWindowLooks(*this);
  move(253, 210);
  resize(OuterSize);
  BitBtn1->setGeometry(168, 336, 75, 25);
  BitBtn1->setIcon(CheckMarkIcon());
  BitBtn1->setIconSize({18, 18});
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
  setTabOrder(SpinEdit1, SpinEdit2);
  setTabOrder(SpinEdit2, BitBtn1);
  setTabOrder(BitBtn1, SpinEdit3);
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
  resize(OuterSize.shrunkBy(frame));
}

void TForm3::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::exit(0);
}

}  // namespace zorvik
