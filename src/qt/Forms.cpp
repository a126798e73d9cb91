#include "qt/Forms.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>

#include "forms/Forms.h"
#include "qt/Unit1.h"
#include "qt/Unit2.h"
#include "qt/Unit3.h"

#ifdef ZORVIK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace zorvik {
namespace {

#ifdef ZORVIK_HAVE_XCB
bool IsMainWindow(xcb_window_t window) {
  return (Form1 && Form1->internalWinId() == window) || (Form3 && Form3->internalWinId() == window);
}

bool IsAboutBox(xcb_window_t window) { return AboutBox && AboutBox->internalWinId() == window; }

// Another program may destroy a window of ours outright, without asking it to close: the game
// window or the settings window going so ends the program, as when the player closes it, and the
// About window going so closes it. (Qt passes the X server's notice on to no one.)
class DestroyWatch final : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const xcb_window_t window = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
    if (IsMainWindow(window)) QCoreApplication::exit(0);
    // Once Qt is done with the notice, which it may still look up the window for.
    if (IsAboutBox(window)) QTimer::singleShot(0, AboutBox, &TAboutBox::closeDestroyed);
    return false;
  }
};

void WatchForDestroyedWindows() {
  static DestroyWatch watch;
  static const bool installed =
      (QCoreApplication::instance()->installNativeEventFilter(&watch), true);
  (void)installed;
}
#else
void WatchForDestroyedWindows() {}
#endif

}  // namespace

void CreateForms() {
  CreateFormsInOrder(Form3, Form1, AboutBox, [] { return new TAboutBox; });
  WatchForDestroyedWindows();
}

void DestroyForms() { DestroyFormsInOrder(Form3, Form1, AboutBox); }

}  // namespace zorvik
