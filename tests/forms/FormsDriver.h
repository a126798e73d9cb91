// What the windows' scenarios ask of a front end: each front end's tests implement this driver over
// their toolkit (Qt's events on the offscreen platform and on a real X server, messages under
// Wine), and the same rows run through both. A driver sees what the window shows and hears what
// the toolkit tells the readers, as a player and a screen reader would.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ReferencePictures.h"
#include "forms/Layouts.h"
#include "forms/StepButton.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "game/Game.h"
#include "game/Moves.h"

namespace zorvik::scenarios {

// The windows and controls by their designer's names.
enum class Window { Form3, Form1, AboutBox };
enum class Control { SpinEdit1, SpinEdit2, SpinEdit3, BitBtn1, OKButton };
enum class Key {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  Enter,
  Tab,
  BackTab,
  Space,
  Escape,
  ContextMenu,
  F10
};

// How the game window was out of sight before an expose: under another window, or minimised.
enum class Hiding { Covered, Minimised };

// An item of the game window's menu bar as the toolkit holds it.
struct MenuEntry {
  std::string Caption;  // "-" for a separator
  bool TopLevel = false;
  bool HasShortcut = false;  // a shortcut key or an access letter
  bool operator==(const MenuEntry&) const = default;
};

// The game window's board as a screen reader reads it: the table's name, rows and columns, its
// description (the game's end) and the cell with the reader's focus; empty texts where it has none.
struct ReaderTable {
  std::string Name;
  int32_t Rows = 0;
  int32_t Cols = 0;
  std::string Outcome;
  std::optional<CellPos> Focus;
};

// A toolkit's modal result, given its codes for OK and Cancel; none for any other.
constexpr std::optional<ModalResult> ModalResultOf(int result, int ok, int cancel) {
  if (result == ok) return ModalResult::Ok;
  if (result == cancel) return ModalResult::Cancel;
  return std::nullopt;
}

class FormsDriver {
 public:
  virtual ~FormsDriver() = default;

  // The windows created as at start-up, and the settings window shown and active.
  virtual void Start() = 0;
  virtual void Stop() = 0;

  virtual bool IsShown(Window window) = 0;
  // Runs the event loop until the window system shows the window on the screen; whether it does.
  virtual bool WaitUntilOnScreen(Window window) = 0;
  // Whether the window is the active one, which has the keyboard's focus.
  virtual bool IsActive(Window window) = 0;
  // Another program destroys the window's system object outright, without asking it to close;
  // false where none can (offscreen, where there is no other program).
  virtual bool DestroyFromOutside(Window window) = 0;
  // Another program, or the system, asks for the window's size.
  virtual void AskForSize(Window window, int32_t width, int32_t height) = 0;
  // Whether the window takes the player's input now (not while a modal window is open).
  virtual bool TakesInput(Window window) = 0;
  virtual Bounds OuterBounds(Window window) = 0;
  virtual void MoveTo(Window window, int32_t left, int32_t top) = 0;
  // The frame's maximise and restore buttons, as the player uses them on a shown window.
  virtual void Maximise(Window window) = 0;
  virtual void Restore(Window window) = 0;
  virtual bool IsMaximised(Window window) = 0;
  // The primary screen, in whole, and the part of it that windows may take (without the taskbar
  // or the panels).
  virtual Bounds Screen() = 0;
  virtual Bounds AvailableArea() = 0;
  // The window's close button in its frame.
  virtual void Close(Window window) = 0;
  // What the program's event loop returns when `action`, run inside it, ends the program; empty
  // when it does not end within seconds.
  virtual std::optional<int> ExitCodeAfter(const std::function<void()>& action) = 0;

  // The focus goes to another program's window, and the program's windows are no longer active.
  virtual void FocusAnotherProgram() = 0;
  // The player goes back to the window, which becomes the active one.
  virtual void Activate(Window window) = 0;

  // The window's title, and a control's place in its window's client area and the text it shows
  // (a field's text, a button's caption).
  virtual std::string Title(Window window) = 0;
  virtual Bounds PlaceInWindow(Control control) = 0;
  virtual std::string Caption(Control control) = 0;
  // The pixels per inch that the system gives the windows: 96 at the standard font size.
  virtual int32_t SystemDpi() = 0;

  // The settings window's fields.
  virtual std::string Text(Control field) = 0;
  virtual void SetText(Control field, std::string_view utf8) = 0;
  virtual int32_t Value(Control field) = 0;
  virtual char32_t DecimalSeparator() = 0;
  // The held step buttons repeat through `timer` from now on.
  virtual void UseRepeatTimer(RepeatTimer& timer) = 0;
  // Runs the event loop until `done` holds, for at most `ms`; whether it held.
  virtual bool WaitUntil(const std::function<bool()>& done, int32_t ms) = 0;
  // Runs the event loop until a timer of the toolkit's own, started now for `ms`, has fired: every
  // timer of the program's that was due before it has fired too.
  virtual void RunTimerOut(int32_t ms) = 0;

  // The keyboard and the mouse on the controls.
  virtual void Focus(Control control) = 0;
  virtual std::optional<Control> Focused() = 0;
  // Characters typed into the control with the focus, as the keyboard brings them.
  virtual void Type(std::string_view utf8) = 0;
  // Text pasted from the clipboard into the control with the focus.
  virtual void Paste(std::string_view utf8) = 0;
  // A key pressed and released on the control with the focus.
  virtual void Press(Key key) = 0;
  virtual void Click(Control control) = 0;
  // The left button on a field's up (delta 1) or down (delta -1) button.
  virtual void PressStepButton(Control field, int32_t delta) = 0;
  virtual void MovePointer(Control field, int32_t delta, bool onTheButton) = 0;
  virtual void ReleaseStepButton(Control field, int32_t delta) = 0;

  // The game window.
  virtual Game& GameModel() = 0;
  virtual Bounds ClientBounds() = 0;
  virtual void ResizeClient(int32_t width, int32_t height) = 0;
  // A key pressed and released on the board with the modifiers held, whatever has the focus.
  virtual void PressOnBoard(Key key, Modifiers held = {}) = 0;
  virtual BoardCursor Cursor() = 0;
  // The menu item's command, as choosing it in the menu gives it.
  virtual void ChooseMenuItem(int32_t number) = 0;
  // The menu bar's items in order, each top-level item followed by its submenu's.
  virtual std::vector<MenuEntry> MenuBar() = 0;
  virtual void PressBoard(MouseButton button, int32_t x, int32_t y) = 0;
  // The game window is hidden from sight and shown again, and the platform asks for the client area
  // to be painted again (offscreen and under Wine, as on uncovering it, whatever hid it).
  virtual void Expose(Hiding hidden = Hiding::Covered) = 0;
  // The board as the window shows it, and as a repaint of the whole board from the model draws
  // it with the window's canvas.
  virtual reference::Image BoardShown() = 0;
  virtual reference::Image BoardRepainted() = 0;
  // The whole client area as the window shows it, and the windows' background colour.
  virtual reference::Image ClientShown() = 0;
  virtual uint32_t WindowColour() = 0;

  // The board as a screen reader reads it, through the toolkit's accessibility; the first read is a
  // reader's first look, from which on the window tells the readers what changes. A cell's name,
  // and its description: the news there, which a reader reads once.
  virtual ReaderTable ReadBoard() = 0;
  virtual std::string ReadCellName(CellPos cell) = 0;
  virtual std::string ReadCellNews(CellPos cell) = 0;
  // What the readers have heard of the board and its cells since the last call, in order, through
  // the toolkit's own path for it (Qt's accessibility events, WinEvents), each as the event of the
  // table that it stands for. The toolkit's own focus event of the board's window is not among
  // them.
  virtual std::vector<ReaderEvent> ReadersHeard() = 0;
  // What the news that the readers heard since the last call said, in order: each cell's
  // description as the reader that heard the news read it then.
  virtual std::vector<std::string> NewsHeard() = 0;

  // Opens the About window from the game window's menu and runs `whileOpen` inside its modal
  // loop; its result once it has closed, none when it closed by neither.
  virtual std::optional<ModalResult> RunAbout(const std::function<void()>& whileOpen) = 0;
};

// The front end's driver, which its test program provides.
std::unique_ptr<FormsDriver> MakeFormsDriver();

}  // namespace zorvik::scenarios
