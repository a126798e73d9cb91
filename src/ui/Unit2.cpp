#include "Unit2.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "Looks.h"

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

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

TAboutBox::TAboutBox()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      Panel1(new BevelPanel(this)),
      ProgramIcon(MakeLabel(Panel1, {}, {8, 8, 65, 57})),
      ProductName(MakeLabel(Panel1, QStringLiteral("Зорвик"), {88, 16, 58, 13})),
      Version(MakeLabel(Panel1, QStringLiteral("Версия-1.0"), {88, 40, 55, 13})),
      Author(MakeLabel(Panel1, QStringLiteral("Проект Зорвик"), {8, 80, 79, 13})),
      Town(MakeLabel(Panel1, QStringLiteral("Свободная игра, лицензия MIT"), {8, 104, 97, 26})),
      OKButton(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QStringLiteral("О программе"));
  ApplyWindowLooks(*this);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(298, 213);
  Panel1->setGeometry(8, 8, 281, 161);
  ProgramIcon->setPixmap(ProgramPicture());
  ProgramIcon->setScaledContents(true);
  Town->setWordWrap(true);
  Town->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  OKButton->setGeometry(111, 180, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  setFocusProxy(OKButton);
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  // Esc does nothing here; only OK, Enter, Space on OK and the frame's close button close it.
  if (event->matches(QKeySequence::Cancel)) return;
  QDialog::keyPressEvent(event);
}

void TAboutBox::showEvent(QShowEvent* event) {
  // Centred on the primary screen the first time; afterwards it opens where it was left.
  if (!placed_) {
    placed_ = true;
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    move(pos() + centre - frameGeometry().center());
  }
  QDialog::showEvent(event);
}

}  // namespace zorvik
