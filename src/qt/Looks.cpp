#include "qt/Looks.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QWidget>

#include "qt/Art.h"
#include "qt/Utf8.h"

namespace zorvik {
namespace {

class GameStyle final : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(icon, option, widget);
    QPixmap arrow(8, 8);
    arrow.fill(Qt::transparent);
    QPainter painter(&arrow);
    painter.setPen(QApplication::palette().color(QPalette::ButtonText));
    const bool across = icon == SP_ToolBarHorizontalExtensionButton;
    for (int i = 0; i < 4; ++i) {  // two chevrons, pointing right (across) or down
      const QLine stroke = across ? QLine(i, i, i, 7 - i) : QLine(i, i, 7 - i, i);
      painter.drawLine(stroke);
      painter.drawLine(stroke.translated(across ? 4 : 0, across ? 0 : 4));
    }
    return QIcon(arrow);
  }
};

}  // namespace

void UseGameLooks() {
  QApplication::setStyle(new GameStyle);
  // Every control starts in the window font, so that the platform's default face is not loaded
  // for the fields only to be replaced; the menus keep the platform's menu fonts.
  const QFont menuBar = QApplication::font("QMenuBar");
  const QFont menu = QApplication::font("QMenu");
  QApplication::setFont(WindowFont());
  QApplication::setFont(menuBar, "QMenuBar");
  QApplication::setFont(menu, "QMenu");
}

void LayOut(QWidget& control, const ControlLayout& layout, int32_t ratio) {
  control.setObjectName(ToQString(layout.Name));
  control.setGeometry(ScaledPlace(layout.Place, ratio));
  control.setFont(FontOf(layout.Font, ratio));
  if (const std::optional<Color> colour = layout.Colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, QColor(colour->R, colour->G, colour->B));
    control.setPalette(palette);
  }
}

QLabel* MakeLabel(QWidget* parent, const ControlLayout& layout, int32_t ratio) {
  auto* label = new QLabel(ToQString(layout.Text), parent);
  LayOut(*label, layout, ratio);
  label->setWordWrap(layout.WordWrap);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const QRect box = label->geometry();
  const Bounds fitted = FitLabel(layout, {box.x(), box.y(), box.width(), box.height()},
                                 label->fontMetrics().horizontalAdvance(label->text()),
                                 label->heightForWidth(box.width()));
  label->setGeometry(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
  return label;
}

void ApplyWindowLooks(QWidget& window, int32_t ratio) {
  window.setFont(WindowFont(ratio));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  window.setPalette(palette);
  window.setWindowIcon(ProgramIcon());
}

}  // namespace zorvik
