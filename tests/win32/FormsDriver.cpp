// The windows' scenarios through the Windows front end, under Wine: messages posted and sent
// through the program's own message handling; the pixels read back from the windows, and what the
// readers hear through a WinEvent hook, as a reader out of the process hears it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "FormsDriver.h"
#include "Readers.h"
#include "WindowFixture.h"
#include "forms/Unit1.h"
#include "win32/Forms.h"
#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/Utf16.h"
#include "win32/Window.h"

namespace zorvik::scenarios {
namespace {

using namespace zorvik::testing;

// Carries out the shared scenarios' steps as Win32 calls on the program's global forms, and gives
// back what the windows hold in the scenarios' terms. The lookup functions turn a control, window
// or key into its handle or code at the time of each call, and the driver's methods act on the
// result by sending or posting messages and then pumping the queue. Start sets the event hook and
// opens the settings window, and Stop drops the reader's interface and destroys the forms. What
// the hook hears gathers in two lists outside the class until ReadersHeard and NewsHeard take it.
TSpinEdit& FieldOf(Control control) {
  switch (control) {
    case Control::SpinEdit1:
      return Form3->SpinEdit1;
    case Control::SpinEdit2:
      return Form3->SpinEdit2;
    default:
      return Form3->SpinEdit3;
  }
}

// Whatever has no case here goes on to FieldOf, whose own default is SpinEdit3, so a new control
// needs a case in one of the two or it is taken for that field.
HWND HandleOf(Control control) {
  switch (control) {
    case Control::BitBtn1:
      return Form3->BitBtn1;
    case Control::OKButton:
      return AboutBox->Window().OKButton;
    default:
      return FieldOf(control).Handle;
  }
}

// Form1's handle is null until its window is made, so methods that may be called earlier, such as
// Title and MenuBar, call MakeWindow before they read it.
HWND HandleOf(Window window) {
  switch (window) {
    case Window::Form3:
      return Form3->Handle;
    case Window::Form1:
      return Form1->Handle;
    default:
      return AboutBox->Handle();
  }
}

// Tab and BackTab share one virtual key. Press adds the Shift that tells them apart, while
// PressOnBoard holds down just the modifiers it is given.
UINT VirtualKeyOf(Key key) {
  switch (key) {
    case Key::Up:
      return VK_UP;
    case Key::Down:
      return VK_DOWN;
    case Key::Left:
      return VK_LEFT;
    case Key::Right:
      return VK_RIGHT;
    case Key::Home:
      return VK_HOME;
    case Key::End:
      return VK_END;
    case Key::Enter:
      return VK_RETURN;
    case Key::Tab:
    case Key::BackTab:
      return VK_TAB;
    case Key::Space:
      return VK_SPACE;
    case Key::Escape:
      return VK_ESCAPE;
    case Key::ContextMenu:
      return VK_APPS;
    case Key::F10:
      return VK_F10;
  }
  return 0;
}

HWND StepButtonsOf(Control field) { return FieldOf(field).Buttons.Handle; }

// Puts the pointer on the button or off it, and tells the buttons' window where it is as the
// pointer's own moves would: once the window is active, Wine reports where the display's pointer
// really is.
LPARAM PointTo(Control field, int32_t delta, bool onTheButton) {
  const Bounds button = FieldOf(field).Buttons.ButtonPlace(delta);
  // Both points are in the buttons window's client coordinates: two pixels inside the button's
  // corner, or a point that has to lie clear of the button.
  POINT at = onTheButton ? POINT{button.Left + 2, button.Top + 2} : POINT{200, 200};
  // SetCursorPos takes screen coordinates and a mouse message's lParam client ones, so the point
  // is kept in both forms.
  POINT screen = at;
  ClientToScreen(StepButtonsOf(field), &screen);
  SetCursorPos(screen.x, screen.y);
  return MAKELPARAM(at.x, at.y);
}

// These lists stand outside the driver because a WinEvent callback is handed no pointer of the
// caller's own.
std::vector<ReaderEvent> heard;
std::vector<std::string> newsHeard;

// The cell's description, as a reader asks for it on hearing that it changed.
std::string DescriptionOf(HWND window, LONG object, LONG child) {
  IAccessible* source = nullptr;
  VARIANT id{};
  // On success the source is a reference that must be released here, and the id names the child to
  // ask it about. A failure gives "(failed)", which a scenario can tell from a description that is
  // empty.
  if (AccessibleObjectFromEvent(window, object, child, &source, &id) != S_OK) return "(failed)";
  std::string text = AskText(&IAccessible::get_accDescription, source, id.lVal);
  source->Release();
  return text == "(none)" ? "" : text;
}

bool timerFired = false;
void CALLBACK FireTimer(HWND, UINT, UINT_PTR, DWORD) { timerFired = true; }

// The game window's client object's events, in the table's terms: the board's, or a cell's by its
// child id. The system's own focus event of the window is not among them.
void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (Form1 == nullptr || window != Form1->Handle || object != OBJID_CLIENT) return;
  // Child ids count the cells from 1, row by row: with 9 columns, child 11 gives 10 / 9 + 1 = row
  // 2 and 10 % 9 + 1 = column 2. For the board itself the id is 0 and the cell has no meaning, so
  // it is used just where board is false.
  const int32_t cols = Form1->game().ColCount;
  const CellPos cell{(child - 1) / cols + 1, (child - 1) % cols + 1};
  const bool board = child == CHILDID_SELF;
  using Kind = ReaderEvent::Kind;
  if (event == EVENT_OBJECT_REORDER && board) heard.push_back({Kind::NewTable});
  if (event == EVENT_OBJECT_DESCRIPTIONCHANGE && board) heard.push_back({Kind::Outcome});
  if (event == EVENT_OBJECT_DESCRIPTIONCHANGE && !board) {
    heard.push_back({Kind::News, cell});
    // Asked for while the event is handled, so the text is the one the cell has on delivery. One
    // text is added for each News event, in the same order.
    newsHeard.push_back(DescriptionOf(window, object, child));
  }
  if (event == EVENT_OBJECT_NAMECHANGE && !board) heard.push_back({Kind::Renamed, cell});
  if (event == EVENT_OBJECT_FOCUS && !board) heard.push_back({Kind::Focus, cell});
}

MenuEntry EntryOf(HMENU menu, int position, bool topLevel) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE;
  GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
  // A separator has no caption to read, so it is answered before the text is asked for.
  if (info.fType & MFT_SEPARATOR) return {"-", topLevel, false};
  wchar_t text[64]{};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
  const std::wstring caption = text;
  // The last field tells whether the caption has an access key's mark or a tab before a shortcut:
  // "&A" and "A\tF2" give true, "A" gives false.
  return {ToUtf8(caption), topLevel, caption.find_first_of(L"&\t") != caption.npos};
}

class Win32FormsDriver final : public FormsDriver {
 public:
  // The hook takes a range of event codes, and the focus and name changes that Hear looks for lie
  // between the two ends. It is set once and stays through later starts.
  void Start() override {
    // Out of context, as a reader's: the events come through this thread's queue as it pumps.
    if (hook_ == nullptr)
      hook_ = SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, Hear,
                              GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    // Opened after the hook is set, so that events raised from the window's opening on are heard.
    OpenSettingsWindow();
  }
  // The hook and the extra window last through Stop and end here. Windows requires both to be
  // ended by the thread that made them.
  ~Win32FormsDriver() override {
    if (elsewhere_ != nullptr) DestroyWindow(elsewhere_);
    if (hook_ != nullptr) UnhookWinEvent(hook_);
  }
  void Stop() override {
    // Events and messages still queued are handled while the forms exist. The interface is then
    // released before its window goes, and cleared so that the next ReadBoard asks for a new one.
    Pump();
    if (board_ != nullptr) board_->Release();
    board_ = nullptr;
    DestroyForms();
  }

  bool IsShown(Window window) override { return IsWindowVisible(HandleOf(window)) != 0; }
  // Painted: the window's pixels are what the display shows.
  bool WaitUntilOnScreen(Window window) override {
    // UpdateWindow has any outstanding paint done before it returns, so there is nothing to wait
    // for afterwards.
    return IsShown(window) && UpdateWindow(HandleOf(window)) != 0;
  }
  bool IsActive(Window window) override { return GetActiveWindow() == HandleOf(window); }
  // As near as a program comes: only the window's own thread can destroy it.
  bool DestroyFromOutside(Window window) override {
    DestroyWindow(HandleOf(window));
    Pump();
    return true;
  }
  void AskForSize(Window window, int32_t width, int32_t height) override {
    SetWindowPos(HandleOf(window), nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
  }
  bool TakesInput(Window window) override { return IsWindowEnabled(HandleOf(window)) != 0; }
  Bounds OuterBounds(Window window) override { return zorvik::OuterBounds(HandleOf(window)); }
  void MoveTo(Window window, int32_t left, int32_t top) override {
    SetWindowPos(HandleOf(window), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  void Maximise(Window window) override {
    // Posted rather than sent, so the command comes through the message loop as one from the
    // system menu does; Pump then has it handled.
    PostMessageW(HandleOf(window), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Pump();
  }
  void Restore(Window window) override {
    PostMessageW(HandleOf(window), WM_SYSCOMMAND, SC_RESTORE, 0);
    Pump();
  }
  bool IsMaximised(Window window) override { return IsZoomed(HandleOf(window)) != 0; }
  Bounds Screen() override {
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  Bounds AvailableArea() override { return WorkArea(); }
  void FocusAnotherProgram() override {
    // Made at the first call and used again later. It belongs to this same thread, so once it is
    // active GetActiveWindow returns it and IsActive is false for the program's windows.
    if (elsewhere_ == nullptr)
      elsewhere_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   nullptr, nullptr);
    ShowWindow(elsewhere_, SW_SHOW);
    SetActiveWindow(elsewhere_);
    SetFocus(elsewhere_);
    PumpUntilQuiet();
  }
  void Activate(Window window) override {
    SetActiveWindow(HandleOf(window));
    EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == HandleOf(window); }, 5000));
    PumpUntilQuiet();
  }
  void Close(Window window) override {
    PostMessageW(HandleOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
  }
  std::optional<int> ExitCodeAfter(const std::function<void()>& action) override {
    // Takes away a code left from before, so that the one returned can come just from the action
    // or the messages it leaves in the queue.
    TakeExitCode();
    action();
    Pump();
    return TakeExitCode();
  }

  std::string Title(Window window) override {
    if (window == Window::AboutBox) return ToUtf8(WindowText(AboutBox->Window().Handle));
    // The title can be asked for before the game window is first shown; the handle read on the
    // next line would still be null then.
    if (window == Window::Form1) Form1->MakeWindow();
    return ToUtf8(WindowText(HandleOf(window)));
  }
  Bounds PlaceInWindow(Control control) override { return PlaceInParent(HandleOf(control)); }
  std::string Caption(Control control) override { return ToUtf8(WindowText(HandleOf(control))); }
  int32_t SystemDpi() override { return zorvik::testing::SystemDpi(); }

  std::string Text(Control field) override { return FieldOf(field).Text(); }
  void SetText(Control field, std::string_view utf8) override { FieldOf(field).SetText(utf8); }
  int32_t Value(Control field) override { return FieldOf(field).Value(); }
  char32_t DecimalSeparator() override {
    // The buffer starts as zeros, so a failed call gives 0. Of a separator longer than one unit,
    // the first is returned.
    wchar_t separator[4]{};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 4);
    return separator[0];
  }
  void UseRepeatTimer(RepeatTimer& timer) override {
    for (const Control field : {Control::SpinEdit1, Control::SpinEdit2, Control::SpinEdit3})
      FieldOf(field).UseRepeatTimer(timer);
  }
  bool WaitUntil(const std::function<bool()>& done, int32_t ms) override {
    return PumpUntil(done, static_cast<DWORD>(ms));
  }

  void RunTimerOut(int32_t ms) override {
    timerFired = false;
    // A timer without a window gets its id from the system, and KillTimer needs that id. The timer
    // would go on firing, so it is ended even when the wait fails. The wait allows 5 seconds
    // beyond the time asked for: 300 ms may take up to 5300.
    const UINT_PTR timer = SetTimer(nullptr, 0, static_cast<UINT>(ms), FireTimer);
    EXPECT_TRUE(PumpUntil([] { return timerFired; }, static_cast<DWORD>(5000 + ms)));
    KillTimer(nullptr, timer);
  }

  void Focus(Control control) override { SetFocus(HandleOf(control)); }
  std::optional<Control> Focused() override {
    for (const Control control : {Control::SpinEdit1, Control::SpinEdit2, Control::SpinEdit3,
                                  Control::BitBtn1, Control::OKButton})
      if (GetFocus() == HandleOf(control)) return control;
    return std::nullopt;
  }
  void Type(std::string_view utf8) override { zorvik::testing::Type(ToUtf16(utf8)); }
  void Paste(std::string_view utf8) override {
    const std::wstring text = ToUtf16(utf8);
    ASSERT_TRUE(OpenClipboard(Form3->Handle));
    EmptyClipboard();
    // The clipboard's text must end with a null, so its unit is counted too: "12" takes 3 units, 6
    // bytes.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    // From here the clipboard owns the memory, which is why it is not freed.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    zorvik::testing::Type(L"\x16");  // Ctrl+V
  }
  void Press(Key key) override { PressKey(VirtualKeyOf(key), key == Key::BackTab ? VK_SHIFT : 0); }
  void PressOnBoard(Key key, Modifiers held) override {
    std::vector<UINT> modifiers;
    for (const auto& [on, vk] :
         {std::pair{held.Shift, VK_SHIFT}, std::pair{held.Control, VK_CONTROL},
          std::pair{held.Alt, VK_MENU}, std::pair{held.Meta, VK_LWIN}})
      if (on) modifiers.push_back(vk);
    PressKeyOn(Form1->Handle, VirtualKeyOf(key), modifiers);
  }
  BoardCursor Cursor() override { return Form1->cursor(); }
  void Click(Control control) override {
    const Bounds client = zorvik::ClientBounds(HandleOf(control));
    zorvik::testing::Click(HandleOf(control), client.Width / 2, client.Height / 2);
  }
  void PressStepButton(Control field, int32_t delta) override {
    // PointTo runs as the argument is worked out, so the pointer is already in place when the
    // window gets the message.
    SendMessageW(StepButtonsOf(field), WM_LBUTTONDOWN, MK_LBUTTON, PointTo(field, delta, true));
  }
  void MovePointer(Control field, int32_t delta, bool onTheButton) override {
    SendMessageW(StepButtonsOf(field), WM_MOUSEMOVE, MK_LBUTTON,
                 PointTo(field, delta, onTheButton));
  }
  void ReleaseStepButton(Control field, int32_t delta) override {
    // The release names a point on the button wherever MovePointer left the pointer, which is not
    // moved here.
    const Bounds button = FieldOf(field).Buttons.ButtonPlace(delta);
    SendMessageW(StepButtonsOf(field), WM_LBUTTONUP, 0,
                 MAKELPARAM(button.Left + 2, button.Top + 2));
  }

  Game& GameModel() override { return Form1->game(); }
  // The window made, if it is not yet, as it will be shown.
  Bounds ClientBounds() override {
    Form1->MakeWindow();
    return zorvik::ClientBounds(Form1->Handle);
  }
  void ResizeClient(int32_t width, int32_t height) override {
    SetClientSize(Form1->Handle, width, height);
    // Paints at once, so that pixels read next are those of the new size.
    UpdateWindow(Form1->Handle);
  }
  void ChooseMenuItem(int32_t number) override {
    // A zero high word in wParam and a zero lParam mark the command as a menu's, with the item's
    // number in the low word.
    SendMessageW(Form1->Handle, WM_COMMAND, static_cast<WPARAM>(number), 0);
    Pump();
  }
  std::vector<MenuEntry> MenuBar() override {
    Form1->MakeWindow();
    std::vector<MenuEntry> entries;
    HMENU bar = GetMenu(Form1->Handle);
    // Each top item is followed by its submenu's items, so two submenus of 4 and 1 items give 7
    // entries. A top item without a submenu adds just itself, as the count for a null menu is -1.
    for (int top = 0; top < GetMenuItemCount(bar); ++top) {
      entries.push_back(EntryOf(bar, top, true));
      HMENU submenu = GetSubMenu(bar, top);
      for (int item = 0; item < GetMenuItemCount(submenu); ++item)
        entries.push_back(EntryOf(submenu, item, false));
    }
    return entries;
  }
  void PressBoard(MouseButton button, int32_t x, int32_t y) override {
    const UINT down = button == MouseButton::Left    ? WM_LBUTTONDOWN
                      : button == MouseButton::Right ? WM_RBUTTONDOWN
                                                     : WM_MBUTTONDOWN;
    zorvik::testing::Click(Form1->Handle, x, y, down);
  }
  void Expose(Hiding) override {
    // The kind of hiding makes no difference here: the whole client area is marked for erasing and
    // painted again at once.
    InvalidateRect(Form1->Handle, nullptr, TRUE);
    UpdateWindow(Form1->Handle);
  }
  reference::Image BoardShown() override { return zorvik::testing::BoardShown(); }
  reference::Image BoardRepainted() override { return zorvik::testing::BoardRepainted(); }
  reference::Image ClientShown() override {
    const Bounds client = zorvik::ClientBounds(Form1->Handle);
    return ClientPicture(Form1->Handle, client.Width, client.Height);
  }
  uint32_t WindowColour() override {
    const COLORREF c = GetSysColor(COLOR_BTNFACE);
    // A COLORREF holds red in its lowest byte, while the pictures hold blue there under a full
    // alpha: 0x00112233 becomes 0xff332211.
    return 0xff000000 | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
  }

  ReaderTable ReadBoard() override {
    // The interface is kept until Stop. ReadCellName and ReadCellNews use it without asking for
    // it, so ReadBoard must come before them.
    if (board_ == nullptr) board_ = AskForClient(Form1->Handle);
    // The table's shape as a reader finds it, stepping from the first cell right and down.
    const auto steps = [this](LONG direction) {
      // The first cell counts as one and each successful step adds another, so a row of 3 cells
      // takes two steps and gives 3. The loop relies on navigation failing at the board's edge.
      int32_t count = 1;
      VARIANT at = Id(1);
      while (board_->accNavigate(direction, at, &at) == S_OK) ++count;
      return count;
    };
    ReaderTable read{AskText(&IAccessible::get_accName, board_, CHILDID_SELF), steps(NAVDIR_DOWN),
                     steps(NAVDIR_RIGHT),
                     Blank(AskText(&IAccessible::get_accDescription, board_, CHILDID_SELF)),
                     std::nullopt};
    VARIANT focus{};
    // An id of 0 is the board itself, which leaves the focus empty. The cell is worked out from
    // the columns just counted: with 9 of them, id 12 is row 2, column 3.
    if (board_->get_accFocus(&focus) == S_OK && focus.vt == VT_I4 && focus.lVal > 0)
      read.Focus = CellPos{(focus.lVal - 1) / read.Cols + 1, (focus.lVal - 1) % read.Cols + 1};
    return read;
  }
  std::string ReadCellName(CellPos cell) override {
    return AskText(&IAccessible::get_accName, board_, ChildOf(cell));
  }
  std::string ReadCellNews(CellPos cell) override {
    return Blank(AskText(&IAccessible::get_accDescription, board_, ChildOf(cell)));
  }
  // Until the display is quiet: the events come as the queue is pumped.
  std::vector<ReaderEvent> ReadersHeard() override {
    PumpUntilQuiet();
    // Hands over the list and leaves it empty, so each call gives what came since the last. The
    // texts in newsHeard are kept until they are taken on their own.
    return std::exchange(heard, {});
  }
  std::vector<std::string> NewsHeard() override {
    PumpUntilQuiet();
    return std::exchange(newsHeard, {});
  }

  std::optional<ModalResult> RunAbout(const std::function<void()>& whileOpen) override {
    zorvik::testing::RunAbout(whileOpen);
    return AboutBox->Result();
  }

 private:
  // "(none)", where an object has no such text, as the other toolkits' empty one.
  static std::string Blank(std::string text) { return text == "(none)" ? "" : text; }
  // The reverse of the sum in Hear: row 2, column 3 of 9 columns is 1 * 9 + 3 = 12.
  LONG ChildOf(CellPos cell) const { return (cell.Row - 1) * Form1->game().ColCount + cell.Col; }

  HWND elsewhere_ = nullptr;  // another program's window
  IAccessible* board_ = nullptr;
  HWINEVENTHOOK hook_ = nullptr;
};

}  // namespace

std::unique_ptr<FormsDriver> MakeFormsDriver() { return std::make_unique<Win32FormsDriver>(); }

}  // namespace zorvik::scenarios
