// What the About window does and decides, whatever toolkit shows it: where it opens, and what
// closes it. Its front end implements AboutBoxFrontEnd; each of its handlers unpacks its toolkit's
// event into one call of AboutBox's.
#pragma once

#include <optional>
#include <string>

#include "forms/Keys.h"
#include "forms/Layouts.h"
#include "paint/Canvas.h"

namespace zorvik {

// The window's texts in their reading order, one sentence each, as a screen reader reads them when
// the window opens: the window's description.
std::string AboutBoxText();

// How a modal window was closed: by its OK button (or Enter, or Space on it), or cancelled.
enum class ModalResult { Ok, Cancel };

// What the About window's behaviour asks of the window that shows it.
class AboutBoxFrontEnd {
 public:
  // The window's outer size, its frame as far as it is known, and its outer corner.
  virtual Extent OuterSize() const = 0;
  virtual Point OuterCorner() const = 0;
  // Puts the window's outer corner there, for its showing.
  virtual void PlaceOuterCorner(Point corner) = 0;
  // The primary screen, in whole and the part of it that windows may take.
  virtual Bounds Screen() const = 0;
  virtual Bounds AvailableArea() const = 0;
  // Ends the window's modal loop with `result`, hiding the window.
  virtual void EndModal(ModalResult result) = 0;

 protected:
  ~AboutBoxFrontEnd() = default;
};

class AboutBox {
 public:
  explicit AboutBox(AboutBoxFrontEnd& frontEnd) : frontEnd_(frontEnd) {}

  // The window is about to show: centred on the primary screen by its outer frame the first time,
  // and kept on the screen's available area. Later it opens where it was left, wherever the player
  // (or another program) moved it, which its window keeps; a window made anew after the old one
  // was destroyed, where the old one was.
  void FormShow();
  // Its frame has become known after it showed, as some toolkits learn it only then: the first
  // showing is centred by it, unless the player has moved it meanwhile.
  void Framed();
  void FormHide() { firstShowing_ = false; }
  void OKButtonClick();  // the OK button, Enter (its default) or Space on it: closed with OK
  void FormClose();      // the frame's close button: closed, cancelled
  // The window's system object destroyed by something other than its closing: it is closed all
  // the same, cancelled, rather than leave its modal loop waiting for a window that is gone.
  void FormDestroyed();
  // A key on the window: true for one that it takes itself. Esc is taken, and does nothing.
  bool FormKeyDown(KeyCode key);

 private:
  Point CentredCorner() const;

  AboutBoxFrontEnd& frontEnd_;
  bool shownBefore_ = false;
  bool firstShowing_ = false;         // shown for the first time, and not hidden since
  Point centredAt_{};                 // where that showing is centred
  std::optional<Point> destroyedAt_;  // the outer corner of a window destroyed, until made anew
};

}  // namespace zorvik
