// The board as screen readers meet it through Microsoft Active Accessibility: the game window's
// client object is a table of cells, each named by the forms layer from the model, the keyboard's
// cursor their focus, the game's end its description, and the news of a press the description of
// the cell pressed. oleacc.dll, which carries the calls between a reader and the window, is loaded
// at a reader's first request: a game that no reader asks for loads nothing more and tells
// nothing.
#pragma once

#include "forms/Unit1.h"
#include "game/Game.h"
#include "win32/WinApi.h"

namespace zorvik {

class BoardAccessible;

// The game window's side of it: its answer to WM_GETOBJECT, and what it tells the readers.
class BoardReaders {
 public:
  // `window` is the window's handle as it stands when a reader asks, made after this; the answers
  // are `behaviour`'s.
  BoardReaders(const HWND& window, GameWindow& behaviour);
  // The window's state goes with it: a reader that still holds the board is told it is gone.
  ~BoardReaders();
  BoardReaders(const BoardReaders&) = delete;
  BoardReaders& operator=(const BoardReaders&) = delete;

  // WM_GETOBJECT's answer for the client object, made at the first request; 0 where the system's
  // standard object is to answer instead (oleacc.dll missing).
  LRESULT AnswerClientObject(WPARAM flags);
  // Tells the readers the event as a WinEvent of the client object or one of its cells.
  void Relay(const ReaderEvent& event);

 private:
  void Notify(DWORD event, LONG child) const;

  const HWND& window_;
  GameWindow& behaviour_;
  BoardAccessible* board_ = nullptr;  // one reference of ours
};

}  // namespace zorvik
