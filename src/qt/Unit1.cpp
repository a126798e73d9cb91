#include "qt/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

#include "forms/Layouts.h"
#include "qt/BoardAccessible.h"
#include "qt/Frames.h"
#include "qt/Looks.h"
#include "qt/SpinEdit.h"
#include "qt/Unit2.h"
#include "qt/Unit3.h"
#include "qt/Utf8.h"

namespace zorvik {

TForm1* Form1 = nullptr;

namespace {

namespace L = Form1Layout;

QPoint DesignedCorner() { return ScaledPlace(L::Corner).topLeft(); }

// The menu bar's items as Qt's menus and actions, each named by the designer's name.
class QtMenuBuilder final : public MenuBuilder {
 public:
  QtMenuBuilder(QMenuBar& bar, TForm1& form) : bar_(bar), form_(form) {}

  void AddSubmenu(const MenuItemLayout& item) override {
    submenu_ = bar_.addMenu(ToQString(item.Caption));
    submenu_->setObjectName(ToQString(item.Name));
  }
  void AddSeparator(const MenuItemLayout& item) override {
    submenu_->addSeparator()->setObjectName(ToQString(item.Name));
  }
  void AddCommand(const MenuItemLayout& item) override {
    TForm1& form = form_;
    submenu_
        ->addAction(ToQString(item.Caption), &form,
                    [&form, number = item.Number] { ClickMenuItem(form, number); })
        ->setObjectName(ToQString(item.Name));
  }

 private:
  QMenuBar& bar_;
  TForm1& form_;
  QMenu* submenu_ = nullptr;
};

// Alt alone puts the menu bar in its keyboard mode as it is released. Qt's accessibility bridge
// holds each key press and release back until the readers' registry has seen it, but not the
// press's shortcut check, which Qt makes as the press comes: where Alt is let go before the bridge
// has handed the press on (a quick tap, or a reader's replay of keys it has heard), the menu bar
// sees the release first and takes the focus, and then the press, handed on late with a shortcut
// check of its own, which makes the release that follows leave the keyboard mode and give the
// focus back to the board. Alt's press and its check that reach the menu bar when Alt is no
// longer held are that late press, and go no further.
class LateAltPressFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if ((key == Qt::Key_Alt || key == Qt::Key_Meta) &&
          !QGuiApplication::queryKeyboardModifiers().testAnyFlags(Qt::AltModifier |
                                                                  Qt::MetaModifier)) {
        event->accept();  // as the menu bar's own: not handed on to the window it is in
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

TForm1::TForm1() {
  setWindowTitle(ToQString(L::Caption));
  ApplyWindowLooks(*this);
  HoldOnScreen(*this);
  move(DesignedCorner());
  board_ = new BoardView(*this);
  setCentralWidget(board_);
  setFocusProxy(board_);  // the window's keys go to the board
}

void TForm1::makeMainMenu() {
  if (MainMenu1) return;
  MainMenu1 = menuBar();
  MainMenu1->setNativeMenuBar(false);
  MainMenu1->setFont(QApplication::font(MainMenu1));  // menus keep the system's menu font
  MainMenu1->installEventFilter(new LateAltPressFilter(MainMenu1));
  QtMenuBuilder builder(*MainMenu1, *this);
  BuildMainMenu(builder);
  N1 = MainMenu1->findChild<QMenu*>("N1");
  N2 = MainMenu1->findChild<QAction*>("N2");
  N7 = MainMenu1->findChild<QAction*>("N7");
  N3 = MainMenu1->findChild<QAction*>("N3");
  N4 = MainMenu1->findChild<QAction*>("N4");
  N5 = MainMenu1->findChild<QMenu*>("N5");
  N6 = MainMenu1->findChild<QAction*>("N6");
}

void TForm1::FormCreate() { behaviour_.FormCreate(*Form3); }

void TForm1::SetClientSize(int32_t width, int32_t height) {
  board_->setBoardSize(width, height);
  board_->resize(board_->boardViewSize());
  // A maximised window stays so: the board's size is the one it takes when it is restored.
  if (isVisible() && !isMaximized()) fitClientSize();
}

void TForm1::fitClientSize() {
  // At the largest ratio at which the whole board, with the menu bar and the frame round it, fits
  // the screen: a board wider or taller than the screen would leave cells out of reach.
  const int menu = MainMenu1->sizeHint().height();
  const QSize fixed = QSize(0, menu).grownBy(ShownFrameMargins());
  board_->setRatio(RatioToFit(board_->surface().size(), fixed));
  const QSize client = board_->boardViewSize();
  resize(client.width(), client.height() + menu);
}

void TForm1::setVisible(bool visible) {
  if (visible && !isVisible()) placeForShowing();
  if (!visible && isVisible()) keepPlacement();
  QMainWindow::setVisible(visible);
  if (visible) windowHandle()->installEventFilter(board_);
}

void TForm1::placeForShowing() {
  // The window is fitted as it is shown, with its menu bar, whose height needs the menu font.
  makeMainMenu();
  fitClientSize();
  // Shown again, the window keeps its outer corner: the window manager has left the hidden
  // window's client area at the frame's corner, and Qt would hand that on as the client area's
  // place with the new size, bringing the window back moved by its frame.
  // The first time it opens at its designed corner.
  PlaceOuterCorner(*this, outerCorner_.value_or(DesignedCorner()));
  // The window manager forgets the state of a window that is hidden. Asked again before the
  // window maps, it maximises it from the normal place and size just given, which it restores.
  if (maximised_) setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::keepPlacement() {
  maximised_ = isMaximized();
  if (!maximised_) outerCorner_ = pos();
}

void TForm1::restoreNormalPlacement() {
  // The manager would bring the window back where it was mapped, which for a window mapped
  // maximised need not be its normal place. The frame it has now is the maximised one, without
  // the borders: the place is given as the client area's.
  fitClientSize();
  if (normalClientCorner_) setGeometry(QRect(*normalClientCorner_, size()));
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && isVisible()) {
    const bool wasMaximised =
        static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMaximized);
    if (!wasMaximised && isMaximized()) normalClientCorner_ = normalGeometry().topLeft();
    if (wasMaximised && !isMaximized()) restoreNormalPlacement();
  }
  QMainWindow::changeEvent(event);
}

MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::Other;
  }
}

void TForm1::FormMouseDown(Qt::MouseButton Button, int X, int Y) {
  behaviour_.FormMouseDown(ButtonOf(Button), X, Y);
}

bool TForm1::FormKeyDown(int Key, Qt::KeyboardModifiers held) {
  return behaviour_.FormKeyDown(KeyCodeOf(Key), ModifiersOf(held));
}

Canvas& TForm1::BoardCanvas() { return board_->canvas(); }

void TForm1::ShowChanged(const ChangedPixels& changed) { board_->showNow(changed); }

bool TForm1::BoardHasFocus() const { return board_->hasFocus(); }

void TForm1::TellReaders(const ReaderEvent& event) {
  // Only a reader that has asked for the board is told, and its asking made the interface.
  static_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(board_))->relay(event);
}

bool TForm1::OpenMenuBar() {
  makeMainMenu();
  MainMenu1->setActiveAction(N1->menuAction());
  return true;
}

void TForm1::N4Click() { QCoreApplication::exit(0); }

void TForm1::N6Click() { AboutBox->exec(); }

void TForm1::N7Click() { ShowSettingsWindow(*Form3, *this); }

void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  CloseMainWindow(*this);
}

}  // namespace zorvik
