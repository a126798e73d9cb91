#include "qt/Frames.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "forms/Layouts.h"

#ifdef ZORVIK_HAVE_XCB
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>
#endif

namespace zorvik {

namespace {

QMargins FrameMargins(const QWidget& window) {
  return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

// The largest client area whose frame fits the screens' available area.
QSize LargestClientArea(const QMargins& frame) {
  return QGuiApplication::primaryScreen()->availableVirtualSize().shrunkBy(frame);
}

// Holds a window on the screen: within its minimum and maximum sizes on every resize (a fixed
// one at its size), and onto the available area whenever it is shown, unless maximised.
class ScreenHold final : public QObject {
 public:
  explicit ScreenHold(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    // Resized back at once, before the window's pixels are kept at the size asked for.
    if (type == QEvent::Resize) {
      const QSize limited =
          window_.size().expandedTo(window_.minimumSize()).boundedTo(window_.maximumSize());
      if (limited != window_.size()) window_.resize(limited);
    }
    if (type == QEvent::Move || type == QEvent::Resize) keepFrame();
    // The show event comes before the window is mapped: it maps where it is put here.
    if (type == QEvent::Show && !window_.isMaximized()) keepOnScreen();
    return false;
  }

 private:
  // The frame is lost with the window's mapping (the manager hands the window back to the root
  // as it is hidden): kept while the window is framed, for its next showing. A window that may be
  // resized is held to a size at which its frame fits the screens.
  void keepFrame() {
    const QMargins frame = FrameMargins(window_);
    if (!window_.isVisible() || frame.isNull() || frame == frame_) return;
    frame_ = frame;
    if (window_.minimumSize() != window_.maximumSize())
      window_.setMaximumSize(LargestClientArea(frame));
  }

  // Moved as little as it must to lie on the available area (OnScreen), by its own frame as it
  // was when last shown; before it has ever been framed, by that of a window already shown, as
  // the frames of different windows differ (a sizeable one has a handle at its foot). Where it
  // lies there already, it is left alone.
  void keepOnScreen() {
    const QPoint corner = window_.pos();
    const QMargins frame = frame_.value_or(ShownFrameMargins());
    const QPoint placed = OnScreen(corner, window_.size().grownBy(frame));
    if (placed != corner) PlaceOuterCorner(window_, placed);
  }

  QWidget& window_;
  std::optional<QMargins> frame_;
};

class FrameWatch final : public QObject {
 public:
  FrameWatch(QWidget& window, std::function<void(const QMargins&)> framed)
      : QObject(&window), window_(window), framed_(std::move(framed)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) return false;
    const QMargins frame = FrameMargins(window_);
    if (frame.isNull()) return false;
    window_.removeEventFilter(this);
    deleteLater();
    framed_(frame);
    return false;
  }

 private:
  QWidget& window_;
  std::function<void(const QMargins&)> framed_;
};

#ifdef ZORVIK_HAVE_XCB
// The X server's replies, freed with free() as the protocol library asks.
template <class Reply>
std::unique_ptr<Reply, decltype(&std::free)> Own(Reply* reply) {
  return {reply, &std::free};
}

// The atoms of the given names, asked for together: one round trip to the server.
template <size_t N>
std::array<xcb_atom_t, N> AtomsNamed(xcb_connection_t* c, const std::array<const char*, N>& names) {
  std::array<xcb_intern_atom_cookie_t, N> asked{};
  for (size_t i = 0; i < N; ++i)
    asked[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
  std::array<xcb_atom_t, N> atoms{};
  for (size_t i = 0; i < N; ++i) {
    const auto reply = Own(xcb_intern_atom_reply(c, asked[i], nullptr));
    atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  return atoms;
}

// The 32-bit values of a window's property of the given type.
std::vector<uint32_t> PropertyValues(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                     xcb_atom_t type) {
  const auto reply = Own(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents) {
  const std::vector<uint32_t> v = PropertyValues(c, window, extents, XCB_ATOM_CARDINAL);
  if (v.size() != 4) return std::nullopt;  // left, right, top, bottom
  return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// Only the X11 platform has a connection to ask through (the offscreen one may say it is X11).
xcb_connection_t* XConnection() {
  if (!qGuiApp) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// The root window of the screen that the display's name chooses, as Qt's own.
xcb_window_t DefaultRoot(xcb_connection_t* c) {
  char* host = nullptr;
  int display = 0;
  int screen = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen)) std::free(host);
  xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (; roots.rem > 1 && screen > 0; --screen) xcb_screen_next(&roots);
  return roots.rem ? roots.data->root : xcb_window_t{XCB_WINDOW_NONE};
}
#endif

}  // namespace

#ifdef ZORVIK_HAVE_XCB
// The request is made for a stand-in of our own, an unmapped window that Qt does not know: the
// manager may answer it with a synthetic configure event of the window's present size as well,
// which Qt, reading it late, would take for the real window's after that has been shown at its
// final size.
FrameRequest::FrameRequest() {
  xcb_connection_t* c = XConnection();
  const xcb_window_t root = c ? DefaultRoot(c) : xcb_window_t{XCB_WINDOW_NONE};
  if (!root) return;
  const auto [supported, request, extents] =
      AtomsNamed<3>(c, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
  const std::vector<uint32_t> answered = PropertyValues(c, root, supported, XCB_ATOM_ATOM);
  if (std::find(answered.begin(), answered.end(), request) == answered.end()) return;
  standIn_ = xcb_generate_id(c);
  extents_ = extents;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, standIn_, root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = standIn_;
  message.type = request;
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(c);
  deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
}

QMargins FrameRequest::Answer() {
  xcb_connection_t* c = XConnection();
  if (!standIn_ || !c) return {};
  QMargins frame;
  for (;;) {
    if (const std::optional<QMargins> answer = FrameExtents(c, standIn_, extents_)) {
      frame = *answer;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline_) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  forget();
  return frame;
}

void FrameRequest::forget() {
  if (!standIn_) return;
  xcb_connection_t* c = XConnection();
  if (!c) return;
  xcb_destroy_window(c, std::exchange(standIn_, 0));
  xcb_flush(c);
}
#else
FrameRequest::FrameRequest() = default;
QMargins FrameRequest::Answer() { return {}; }
void FrameRequest::forget() {}
#endif

FrameRequest::~FrameRequest() { forget(); }

QPoint OnScreen(QPoint corner, QSize outer) {
  const QScreen* screen = QGuiApplication::screenAt(corner);
  const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
  const Bounds placed = PlaceInside({corner.x(), corner.y(), outer.width(), outer.height()},
                                    {area.x(), area.y(), area.width(), area.height()});
  return {placed.Left, placed.Top};
}

void PlaceOuterCorner(QWidget& window, QPoint corner) {
  QWindow* handle = window.windowHandle();
  // Before the window exists, Qt takes its position as the outer corner.
  if (!handle) return window.move(corner);
  // Once it exists, a position given to the widget is taken as the client area's while no frame
  // is known, as for a hidden window: the outer corner goes to the platform window instead, and
  // the widget takes the platform window's geometry, so that showing it passes on nothing else.
  handle->resize(window.size());
  handle->setFramePosition(corner);
  window.setGeometry(handle->geometry());
}

void HoldOnScreen(QWidget& window) {
  window.setMaximumSize(LargestClientArea(ShownFrameMargins()));
  new ScreenHold(window);
}

QMargins ShownFrameMargins() {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && !FrameMargins(*window).isNull()) return FrameMargins(*window);
  return {};
}

void WhenFramed(QWidget& window, std::function<void(const QMargins&)> framed) {
  new FrameWatch(window, std::move(framed));
}

std::optional<QPoint> WindowSystemPosition(const QWindow& window) {
#ifdef ZORVIK_HAVE_XCB
  xcb_connection_t* c = XConnection();
  if (c == nullptr || window.handle() == nullptr) return std::nullopt;
  const auto xcbWindow = static_cast<xcb_window_t>(window.winId());
  const auto at = Own(xcb_translate_coordinates_reply(
      c, xcb_translate_coordinates(c, xcbWindow, DefaultRoot(c), 0, 0), nullptr));
  if (at) return QPoint(at->dst_x, at->dst_y);
#else
  (void)window;
#endif
  return std::nullopt;
}

}  // namespace zorvik
