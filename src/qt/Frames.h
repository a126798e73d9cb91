// Windows placed by their outer frame, the one that the window manager draws round them: a
// window's position is its outer left-top corner.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;
class QWindow;

namespace zorvik {

// Where a window of the given outer size opens when its outer corner is meant to be at `corner`:
// there when it fits on that screen's available area, else moved as little as it must to lie
// inside it (a window larger than the area keeps its top-left corner in it).
QPoint OnScreen(QPoint corner, QSize outer);

// Puts a hidden window's outer corner at `corner` for its next showing.
void PlaceOuterCorner(QWidget& window, QPoint corner);

// Holds the window on the screens, whoever asks otherwise: no larger than they can show with its
// frame (until its own frame is known, with that of a window already shown), and a window of a
// fixed size (its minimum its maximum, set after this call) at that size, on every resize (a
// window manager keeps to the size hints, but without one another program's request becomes the
// window's size, and the window system keeps a copy of all of its pixels); and, whenever it is
// shown unmaximised, on the available area (OnScreen), where another program may have moved it
// off while it was hidden, by the frame that it had when it was last shown.
void HoldOnScreen(QWidget& window);

// The frame margins of a shown window of the program: the best guess at the frame of a window
// that the manager has not framed yet. None when no shown window has a frame.
QMargins ShownFrameMargins();

// The frame that the window manager will draw round a window not yet shown, asked of it before
// the window is mapped, so that the window can be mapped at its outer size at once. Asked as the
// request is made, ahead of building the window: the manager answers while the program builds it.
class FrameRequest {
 public:
  FrameRequest();
  ~FrameRequest();
  FrameRequest(const FrameRequest&) = delete;
  FrameRequest& operator=(const FrameRequest&) = delete;

  // The manager's answer, waited for until a fifth of a second after the asking. None where the
  // manager does not answer such a request (or the platform has no such thing).
  QMargins Answer();

 private:
  void forget();

  uint32_t standIn_ = 0;  // the unmapped window the request is made for, until answered
  uint32_t extents_ = 0;  // the answer's property
  std::chrono::steady_clock::time_point deadline_;
};

// Calls `framed` with the window's frame margins once, as soon as the window manager has framed
// the window. (Qt learns the frame only then and says nothing when it does; the window's own
// show, move and resize events come at that time.)
void WhenFramed(QWidget& window, std::function<void(const QMargins&)> framed);

// Where the window system has the top-left corner of the window's client area, in its own pixels
// (twice Qt's on a screen of device-pixel ratio 2, where Qt's rounded place may be one off). None
// where it cannot be asked: on another platform than X11, or before the window is made there.
std::optional<QPoint> WindowSystemPosition(const QWindow& window);

}  // namespace zorvik
