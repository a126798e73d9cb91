#include "Unit3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "Game.h"
#include "SpinEdit.h"
#include "Unit1.h"

TForm3* Form3 = nullptr;

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  return label;
}

TSpinEdit* MakeField(QWidget* parent, int32_t min, int32_t max, QRect geometry) {
  auto* field = new TSpinEdit(parent, min, max, 10);
  field->setGeometry(geometry);
  return field;
}

}  // namespace

TForm3::TForm3()
    : Label1(MakeLabel(this, QStringLiteral("Количество клеток"), {72, 24, 308, 37})),
      Label2(MakeLabel(this, QStringLiteral("по горизонтали"), {8, 112, 215, 29})),
      Label3(MakeLabel(this, QStringLiteral("по вертикали"), {256, 112, 185, 29})),
      Label4(MakeLabel(this, QStringLiteral("Количество мин"), {96, 192, 261, 37})),
      SpinEdit1(MakeField(this, zorvik::MinSide, zorvik::MaxSide, {40, 152, 121, 22})),
      SpinEdit2(MakeField(this, zorvik::MinSide, zorvik::MaxSide, {280, 152, 121, 22})),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)),
      SpinEdit3(MakeField(this, zorvik::MinMines, zorvik::MaxMines, {144, 272, 121, 22})) {
  setWindowTitle(QStringLiteral("Настройка"));
  BitBtn1->setGeometry(168, 336, 75, 25);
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

void TForm3::closeEvent(QCloseEvent* event) {
  event->accept();
  QCoreApplication::exit(0);
}
