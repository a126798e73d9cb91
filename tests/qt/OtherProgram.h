// Another program on the window system, as the tests meet it: on a real X server, an X client of
// the test's own (XSession) that moves, closes, covers and destroys the windows and plays the
// player's keys there; offscreen, where no other program is, none.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

class OtherProgram {
 public:
  // The window manager's frame round a client window, as the screen has it.
  virtual QRect outerFrame(unsigned long window) const = 0;
  // Asks the window manager to close the window, as its frame's close button does.
  virtual void close(unsigned long window) const = 0;
  // As a taskbar asks the window manager: minimised, and brought back.
  virtual void minimise(unsigned long window) const = 0;
  virtual void restore(unsigned long window) const = 0;
  // As the frame's buttons ask the window manager.
  virtual void setMaximised(unsigned long window, bool maximised) const = 0;
  // A window of its own laid over `area`, and taken away.
  virtual void cover(QRect area) = 0;
  virtual void uncover() = 0;
  // Presses and releases the keys (X key symbols, as "Right", "space"), the `held` ones held round
  // them, on the window with the focus.
  virtual void typeKeys(const QStringList& keys, const QStringList& held = {}) const = 0;
  // What a hostile or careless program may do to another's window.
  virtual void destroy(unsigned long window) const = 0;
  virtual void resize(unsigned long window, QSize size) const = 0;
  virtual void move(unsigned long window, QPoint to) const = 0;
  // Returns once the window manager has handled every request made before: it answers one made
  // after them.
  virtual void settle() const = 0;
  // Pings the program through its window, as a window manager does, and says when the program
  // has answered: by then it has handled every event that the server sent it before the ping.
  virtual void ping(unsigned long window) = 0;
  virtual bool answered() = 0;

 protected:
  ~OtherProgram() = default;
};

namespace zorvik::scenarios {

// The other program that the shared scenarios' Qt driver plays on the window system, from now on.
void UseOtherProgram(OtherProgram* program);

}  // namespace zorvik::scenarios
