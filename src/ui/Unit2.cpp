#include "Unit2.h"

#include <QKeyEvent>
#include <QPushButton>

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      OKButton(new QPushButton(QStringLiteral("OK"), this)) {
  setWindowTitle(QStringLiteral("О программе"));
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(298, 213);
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
