// The windows' scenarios through the Qt front end, on the offscreen platform: Qt's events, sent as
// the platform sends them where Qt Test can, to the widgets' handlers where it cannot. What the
// window shows is read from its backing store, the pixels Qt puts on the screen; what the readers
// hear, from Qt's accessibility events, with accessibility on as a reader on the bus turns it on.
// On a real X server with a window manager, another program there (OtherProgram) moves, covers,
// closes, resizes and destroys the windows and types the board's keys, and the pixels are read
// back from the screen.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>
#include <utility>
#include <vector>

#include "FormsDriver.h"
#include "OtherProgram.h"
#include "WindowFixture.h"
#include "forms/Unit1.h"
#include "qt/Forms.h"
#include "qt/Looks.h"
#include "qt/QtCanvas.h"
#include "qt/SpinEdit.h"
#include "qt/Unit1.h"
#include "qt/Unit2.h"
#include "qt/Unit3.h"

namespace zorvik::scenarios {
namespace {

OtherProgram* other = nullptr;  // none offscreen

// Only the three fields belong here: whatever is neither SpinEdit1 nor SpinEdit2 comes back as
// SpinEdit3.
TSpinEdit* FieldOf(Control control) {
  switch (control) {
    case Control::SpinEdit1:
      return Form3->SpinEdit1;
    case Control::SpinEdit2:
      return Form3->SpinEdit2;
    default:
      return Form3->SpinEdit3;
  }
}

// The globals are read at each call and no widget is remembered, so a result holds only until Stop
// destroys the forms. The about window's button is fetched after makeControls, since the window
// may not have been shown yet.
QWidget* WidgetOf(Control control) {
  switch (control) {
    case Control::BitBtn1:
      return Form3->BitBtn1;
    case Control::OKButton:
      AboutBox->makeControls();  // as showing it would
      return AboutBox->OKButton;
    default:
      return FieldOf(control);
  }
}

// The game window's menu bar, made as showing the window would make it.
QMenuBar* MenuBarOf() {
  Form1->makeMainMenu();
  return Form1->MainMenu1;
}

QWidget* WindowOf(Window window) {
  switch (window) {
    case Window::Form3:
      return Form3;
    case Window::Form1:
      return Form1;
    default:
      return AboutBox;
  }
}

// Enter is Key_Return, the main key, as Qt keeps Key_Enter for the keypad. BackTab is a key of its
// own in Qt, and Press adds the Shift that goes with it.
Qt::Key QtKeyOf(Key key) {
  switch (key) {
    case Key::Up:
      return Qt::Key_Up;
    case Key::Down:
      return Qt::Key_Down;
    case Key::Left:
      return Qt::Key_Left;
    case Key::Right:
      return Qt::Key_Right;
    case Key::Home:
      return Qt::Key_Home;
    case Key::End:
      return Qt::Key_End;
    case Key::Enter:
      return Qt::Key_Return;
    case Key::Tab:
      return Qt::Key_Tab;
    case Key::BackTab:
      return Qt::Key_Backtab;
    case Key::Space:
      return Qt::Key_Space;
    case Key::Escape:
      return Qt::Key_Escape;
    case Key::ContextMenu:
      return Qt::Key_Menu;
    case Key::F10:
      return Qt::Key_F10;
  }
  // Reached only by a value outside the cases above.
  return Qt::Key_unknown;
}

// The X key symbol of the key, and of the modifiers held with it.
QString KeySymbolOf(Key key) {
  switch (key) {
    case Key::Enter:
      return "Return";
    case Key::Space:
      return "space";
    case Key::ContextMenu:
      return "Menu";
    case Key::Tab:
    case Key::BackTab:
      return "Tab";
    case Key::Escape:
      return "Escape";
    default:
      return QKeySequence(QtKeyOf(key)).toString();  // "Up", "Left", "Home", "F10"…
  }
}

QStringList KeySymbolsOf(Modifiers held) {
  QStringList symbols;
  for (const auto& [on, symbol] :
       {std::pair{held.Shift, "Shift_L"}, std::pair{held.Control, "Control_L"},
        std::pair{held.Alt, "Alt_L"}, std::pair{held.Meta, "Super_L"}})
    if (on) symbols << symbol;
  return symbols;
}

// Counts the events of one type that a widget or window has had.
class EventCount final : public QObject {
 public:
  EventCount(QObject& watched, QEvent::Type type) : type_(type) {
    watched.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == type_;
    return false;
  }
  int count = 0;

 private:
  QEvent::Type type_;
};

// Only the sign of delta counts: 1 and 10 both give the up button, and zero counts as down.
QToolButton* StepButtonOf(Control field, int32_t delta) {
  return delta > 0 ? FieldOf(field)->upButton() : FieldOf(field)->downButton();
}

Bounds BoundsOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The text keeps its ampersand, so scenarios see the access letter as the menu stores it. The last
// member is true when the keyboard can reach the entry, by a shortcut or by such a letter.
MenuEntry EntryOf(const QAction& action, bool topLevel) {
  const bool accessLetter = action.text().contains(u'&');
  return {action.isSeparator() ? "-" : action.text().toStdString(), topLevel,
          !action.shortcut().isEmpty() || accessLetter};
}

// Qt keeps the interface in its own cache and owns it, so callers must not delete it.
QAccessibleInterface* ReadersBoard() {
  return QAccessible::queryAccessibleInterface(Form1->board());
}

// Cells count from 1 and the accessible table from 0, row first: the cell in row 1, column 1 is
// cellAt(0, 0).
QAccessibleInterface* ReadersCell(CellPos cell) {
  return ReadersBoard()->tableInterface()->cellAt(cell.Row - 1, cell.Col - 1);
}

// The part of the game window's client area (in its coordinates) as the window shows it.
QImage ClientPart(const QRect& part) {
  const QRect at = part.translated(Form1->board()->mapTo(Form1, QPoint(0, 0)));
  return Form1->screen()
      ->grabWindow(Form1->winId(), at.x(), at.y(), at.width(), at.height())
      .toImage();
}

std::vector<ReaderEvent> heard;
std::vector<std::string> newsHeard;

// What a reader hears of the board and its cells, in the table's terms. Qt's own focus event of
// the board itself is not among them, nor the news told gone after it was told
// (BoardAccessible::relay says why).
void Hear(QAccessibleEvent* event) {
  if (Form1 == nullptr) return;
  QAccessibleInterface* object = event->accessibleInterface();
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Form1->board());
  const QAccessible::Event type = event->type();
  if (object == board) {
    if (type == QAccessible::TableModelChanged) heard.push_back({ReaderEvent::Kind::NewTable});
    if (type == QAccessible::DescriptionChanged) heard.push_back({ReaderEvent::Kind::Outcome});
    return;
  }
  const QAccessibleTableCellInterface* cell = object ? object->tableCellInterface() : nullptr;
  if (cell == nullptr || object->parent() != board) return;
  const CellPos at{cell->rowIndex() + 1, cell->columnIndex() + 1};
  if (type == QAccessible::NameChanged) heard.push_back({ReaderEvent::Kind::Renamed, at});
  if (type == QAccessible::Focus) heard.push_back({ReaderEvent::Kind::Focus, at});
  if (type == QAccessible::DescriptionChanged) {
    const QString news = object->text(QAccessible::Description);
    if (news.isEmpty()) return;
    heard.push_back({ReaderEvent::Kind::News, at});
    newsHeard.push_back(news.toStdString());
  }
}

// As a reader on the bus does, whatever bridge the platform has: offscreen no bridge turns
// accessibility on, and the platform's own switch does.
void ListenAsAReader() {
  static const bool listening = [] {
    QAccessible::installUpdateHandler(Hear);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    return true;
  }();
  (void)listening;
}

// Pixels go in row by row, so (x, y) lands at y * width + x. The conversion to RGB32 makes each
// alpha 255, which lets pictures from different sources be compared as plain numbers.
reference::Image ImageOf(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  reference::Image result{image.width(), image.height(), {}};
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) result.Pixels.push_back(image.pixel(x, y));
  return result;
}

class QtFormsDriver final : public FormsDriver {
  // The state is the widget's at once; the frame follows when the platform has moved it.
  void ChangeState(Window window, void (QWidget::*show)(), bool maximised) {
    QWidget* w = WindowOf(window);
    const QRect before = w->frameGeometry();
    if (other == nullptr)
      (w->*show)();
    else
      other->setMaximised(w->winId(), maximised);
    EXPECT_TRUE(WaitUntil(
        [&] { return w->isMaximized() == maximised && w->frameGeometry() != before; }, 5000))
        << "the window's state and frame did not follow";
    settle();
  }
  // The window manager has done what it was asked, and the program has had the events it sent.
  // Twice: what the program does about what the manager did, as moving a window once its frame
  // is known, the manager does in turn.
  void settle() {
    if (other == nullptr) return;
    for (int round = 0; round < 2; ++round) {
      other->settle();
      other->ping(Form3->winId());
      EXPECT_TRUE(WaitUntil([] { return other->answered(); }, 5000)) << "no answer";
    }
  }

 public:
  void Start() override {
    ListenAsAReader();
    CreateForms();
    Form3->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form3));
  }
  void Stop() override { DestroyForms(); }

  bool IsShown(Window window) override { return WindowOf(window)->isVisible(); }
  // Exposed, and the expose handled: a window shown again may say it is exposed before the
  // platform's expose of its showing has come.
  bool WaitUntilOnScreen(Window window) override {
    const bool exposed = QTest::qWaitForWindowExposed(WindowOf(window));
    QCoreApplication::processEvents();
    settle();  // where the window manager places it
    return exposed;
  }
  bool IsActive(Window window) override { return WindowOf(window)->isActiveWindow(); }
  bool DestroyFromOutside(Window window) override {
    if (other == nullptr) return false;  // only a window system has other programs
    other->destroy(WindowOf(window)->winId());
    return true;
  }
  void AskForSize(Window window, int32_t width, int32_t height) override {
    QWidget* w = WindowOf(window);
    if (other == nullptr) return w->resize(width, height);
    other->resize(w->winId(), {width, height});
    settle();
  }
  bool TakesInput(Window window) override {
    QWidget* modal = QApplication::activeModalWidget();
    return modal == nullptr || modal == WindowOf(window);
  }
  Bounds OuterBounds(Window window) override {
    QWidget* w = WindowOf(window);
    return BoundsOf(other != nullptr && w->isVisible() ? other->outerFrame(w->winId())
                                                       : w->frameGeometry());
  }
  void MoveTo(Window window, int32_t left, int32_t top) override {
    QWidget* w = WindowOf(window);
    if (other == nullptr) return w->move(left, top);
    other->move(w->winId(), {left, top});
    settle();
  }
  void Maximise(Window window) override { ChangeState(window, &QWidget::showMaximized, true); }
  void Restore(Window window) override { ChangeState(window, &QWidget::showNormal, false); }
  bool IsMaximised(Window window) override { return WindowOf(window)->isMaximized(); }
  Bounds Screen() override { return BoundsOf(QGuiApplication::primaryScreen()->geometry()); }
  Bounds AvailableArea() override {
    return BoundsOf(QGuiApplication::primaryScreen()->availableGeometry());
  }
  void Close(Window window) override {
    if (other == nullptr) return (void)WindowOf(window)->close();
    other->close(WindowOf(window)->winId());
  }
  void FocusAnotherProgram() override {
    elsewhere_.show();
    elsewhere_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere_));
  }
  // As the player asks through the taskbar where there is a window system.
  void Activate(Window window) override {
    if (other != nullptr)
      other->restore(WindowOf(window)->winId());
    else
      WindowOf(window)->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(WindowOf(window)));
  }
  std::optional<int> ExitCodeAfter(const std::function<void()>& action) override {
    QTimer::singleShot(0, action);
    QTimer limit;
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    limit.start(5000);
    const int code = QCoreApplication::exec();
    return code == -1 ? std::nullopt : std::optional<int>(code);
  }

  std::string Title(Window window) override {
    return WindowOf(window)->windowTitle().toStdString();
  }
  // QWidget::geometry is relative to the parent, which is the window itself for the controls
  // handled here.
  Bounds PlaceInWindow(Control control) override { return BoundsOf(WidgetOf(control)->geometry()); }
  std::string Caption(Control control) override {
    if (auto* button = qobject_cast<QPushButton*>(WidgetOf(control)))
      return button->text().toStdString();
    return Text(control);
  }
  // The logical density, which follows the font scaling and not the panel's physical size.
  int32_t SystemDpi() override {
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
  }

  std::string Text(Control field) override { return FieldOf(field)->Text(); }
  void SetText(Control field, std::string_view utf8) override { FieldOf(field)->SetText(utf8); }
  int32_t Value(Control field) override { return FieldOf(field)->Value(); }
  // Read as a whole code point; an empty separator gives 0.
  char32_t DecimalSeparator() override {
    return FieldOf(Control::SpinEdit1)->locale().decimalPoint().toUcs4().value(0);
  }
  void UseRepeatTimer(RepeatTimer& timer) override {
    for (const Control field : {Control::SpinEdit1, Control::SpinEdit2, Control::SpinEdit3})
      FieldOf(field)->UseRepeatTimer(timer);
  }
  // The condition is tested before the deadline, so one that already holds succeeds even with 0
  // ms, and it is tested once more after the last wait. Waiting by qWait keeps Qt's events
  // running; a plain sleep would hold back the very change awaited.
  bool WaitUntil(const std::function<bool()>& done, int32_t ms) override {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
      if (deadline.hasExpired()) return false;
      QTest::qWait(10);
    }
    return true;
  }

  void RunTimerOut(int32_t ms) override {
    bool fired = false;
    QTimer::singleShot(ms, [&fired] { fired = true; });
    EXPECT_TRUE(WaitUntil([&fired] { return fired; }, 5000 + ms));
  }

  void Focus(Control control) override { WidgetOf(control)->setFocus(Qt::OtherFocusReason); }
  std::optional<Control> Focused() override {
    for (const Control control : {Control::SpinEdit1, Control::SpinEdit2, Control::SpinEdit3,
                                  Control::BitBtn1, Control::OKButton})
      if (QApplication::focusWidget() == WidgetOf(control)) return control;
    return std::nullopt;
  }
  // Each character as a key of its own that types it; Qt Test's typing takes Latin-1 alone.
  void Type(std::string_view utf8) override {
    for (const char32_t c : QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4()) {
      const QString text = QString::fromUcs4(&c, 1);
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(QApplication::focusWidget(), &key);
      }
    }
  }
  void Paste(std::string_view utf8) override {
    QApplication::clipboard()->setText(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
  }
  void Press(Key key) override {
    QTest::keyClick(QApplication::focusWidget(), QtKeyOf(key),
                    key == Key::BackTab ? Qt::ShiftModifier : Qt::NoModifier);
  }
  // Through the X server where the game window has the keyboard, until the board has had the key.
  void PressOnBoard(Key key, Modifiers held) override {
    if (other != nullptr && Form1->isActiveWindow()) {
      const EventCount released(*Form1->board(), QEvent::KeyRelease);
      other->typeKeys({KeySymbolOf(key)}, KeySymbolsOf(held));
      EXPECT_TRUE(WaitUntil([&] { return released.count > int(KeySymbolsOf(held).size()); }, 5000))
          << "the board did not have the key";
      return;
    }
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, held.Shift);
    modifiers.setFlag(Qt::ControlModifier, held.Control);
    modifiers.setFlag(Qt::AltModifier, held.Alt);
    modifiers.setFlag(Qt::MetaModifier, held.Meta);
    QTest::keyClick(Form1->board(), QtKeyOf(key), modifiers);
  }
  BoardCursor Cursor() override { return Form1->cursor(); }
  void Click(Control control) override {
    QTest::mouseClick(WidgetOf(control), Qt::LeftButton);
    settle();
  }
  void PressStepButton(Control field, int32_t delta) override {
    QTest::mousePress(StepButtonOf(field, delta), Qt::LeftButton, {}, QPoint(2, 2));
  }
  void MovePointer(Control field, int32_t delta, bool onTheButton) override {
    QToolButton* button = StepButtonOf(field, delta);
    const QPoint at = onTheButton ? QPoint(2, 2) : QPoint(200, 200);
    QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(button, &move);
  }
  void ReleaseStepButton(Control field, int32_t delta) override {
    QTest::mouseRelease(StepButtonOf(field, delta), Qt::LeftButton, {}, QPoint(2, 2));
  }

  Game& GameModel() override { return Form1->game(); }
  Bounds ClientBounds() override { return BoundsOf(Form1->board()->rect()); }
  void ResizeClient(int32_t width, int32_t height) override {
    Form1->resize(width, height + MenuBarOf()->height());
    EXPECT_TRUE(WaitUntil([width] { return Form1->board()->width() == width; }, 5000))
        << "the client area did not take the width " << width;
  }
  void ChooseMenuItem(int32_t number) override {
    MenuBarOf()->findChild<QAction*>(QString("N%1").arg(number))->trigger();
    settle();
  }
  std::vector<MenuEntry> MenuBar() override {
    std::vector<MenuEntry> entries;
    for (const QAction* top : MenuBarOf()->actions()) {
      entries.push_back(EntryOf(*top, true));
      for (const QAction* item : top->menu()->actions()) entries.push_back(EntryOf(*item, false));
    }
    return entries;
  }
  void PressBoard(MouseButton button, int32_t x, int32_t y) override {
    const Qt::MouseButton qt = button == MouseButton::Left    ? Qt::LeftButton
                               : button == MouseButton::Right ? Qt::RightButton
                                                              : Qt::MiddleButton;
    QTest::mousePress(Form1->board(), qt, {}, QPoint(x, y));
    QTest::mouseRelease(Form1->board(), qt, {}, QPoint(x, y));
  }
  void Expose(Hiding hidden) override {
    QWindow* window = Form1->windowHandle();
    if (other == nullptr) {
      QExposeEvent expose(QRect(QPoint(0, 0), window->size()));
      QCoreApplication::sendEvent(window, &expose);
      return;
    }
    const EventCount exposed(*window, QEvent::Expose);
    const EventCount painted(*Form1->board(), QEvent::Paint);
    if (hidden == Hiding::Covered) {
      other->cover(QRect(Form1->board()->mapToGlobal(QPoint(0, 0)), Form1->board()->size()));
      const auto covered = [] { return ClientPart({3, 3, 1, 1}).pixel(0, 0) == qRgb(0, 0, 0); };
      EXPECT_TRUE(WaitUntil(covered, 5000)) << "not covered";
      other->uncover();
    } else {
      other->minimise(Form1->winId());
      EXPECT_TRUE(WaitUntil([&] { return !window->isExposed(); }, 5000)) << "not minimised";
      other->restore(Form1->winId());
    }
    const int before = exposed.count;
    const int paints = painted.count;
    EXPECT_TRUE(WaitUntil([&] { return window->isExposed() && exposed.count > before; }, 5000))
        << "not exposed again";
    settle();  // the window mapped again, and every expose of it handled
    EXPECT_TRUE(WaitUntil([&] { return painted.count > paints; }, 5000)) << "not painted";
  }
  reference::Image BoardShown() override {
    const Game& game = Form1->game();
    return ImageOf(ClientPart({0, 0, BoardPixels(game.ColCount), BoardPixels(game.RowCount)}));
  }
  reference::Image ClientShown() override { return ImageOf(ClientPart(Form1->board()->rect())); }
  uint32_t WindowColour() override { return Form1->palette().color(QPalette::Window).rgb(); }
  reference::Image BoardRepainted() override { return ImageOf(FreshBoard()); }

  ReaderTable ReadBoard() override {
    QAccessibleInterface* board = ReadersBoard();
    QAccessibleTableInterface* table = board->tableInterface();
    ReaderTable read{board->text(QAccessible::Name).toStdString(), table->rowCount(),
                     table->columnCount(), board->text(QAccessible::Description).toStdString(),
                     std::nullopt};
    if (QAccessibleInterface* focus = board->focusChild()) {
      const QAccessibleTableCellInterface* cell = focus->tableCellInterface();
      read.Focus = CellPos{cell->rowIndex() + 1, cell->columnIndex() + 1};
    }
    return read;
  }
  std::string ReadCellName(CellPos cell) override {
    return ReadersCell(cell)->text(QAccessible::Name).toStdString();
  }
  std::string ReadCellNews(CellPos cell) override {
    return ReadersCell(cell)->text(QAccessible::Description).toStdString();
  }
  // What Qt posted, the board's focus told after Qt's own among it, is told first.
  std::vector<ReaderEvent> ReadersHeard() override {
    QCoreApplication::processEvents();
    return std::exchange(heard, {});
  }
  std::vector<std::string> NewsHeard() override {
    QCoreApplication::processEvents();
    return std::exchange(newsHeard, {});
  }

  std::optional<ModalResult> RunAbout(const std::function<void()>& whileOpen) override {
    QTimer::singleShot(0, [this, &whileOpen] {
      // The window itself has the focus: Qt counts a dialog active while its owner is.
      ASSERT_TRUE(WaitUntil(
          [] { return QGuiApplication::focusWindow() == AboutBox->windowHandle(); }, 5000));
      settle();  // placed as the window manager frames it
      whileOpen();
    });
    QTimer limit;
    QObject::connect(&limit, &QTimer::timeout, [] { AboutBox->done(-1); });
    limit.start(5000);
    MenuBarOf()->findChild<QAction*>("N6")->trigger();
    settle();
    return ModalResultOf(AboutBox->result(), QDialog::Accepted, QDialog::Rejected);
  }

 private:
  QWidget elsewhere_;  // another program's window
};

}  // namespace

// The only way to the class from outside. The forms are not made here but by Start.
std::unique_ptr<FormsDriver> MakeFormsDriver() { return std::make_unique<QtFormsDriver>(); }

void UseOtherProgram(OtherProgram* program) { other = program; }

}  // namespace zorvik::scenarios
