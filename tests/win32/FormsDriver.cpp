// The windows' scenarios through the Windows front end, under Wine: messages posted and sent
// through the program's own message handling.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "FormsDriver.h"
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
  POINT at = onTheButton ? POINT{button.Left + 2, button.Top + 2} : POINT{200, 200};
  POINT screen = at;
  ClientToScreen(StepButtonsOf(field), &screen);
  SetCursorPos(screen.x, screen.y);
  return MAKELPARAM(at.x, at.y);
}

const std::function<void()>* aboutAction = nullptr;

void CALLBACK RunWhileAboutOpen(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  (*aboutAction)();
}

// A modal loop left open closes after a few seconds, so that a failing row cannot hang the test.
void CALLBACK CloseAboutLeftOpen(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  PostMessageW(AboutBox->Handle(), WM_CLOSE, 0, 0);
}

class Win32FormsDriver final : public FormsDriver {
 public:
  void Start() override { OpenSettingsWindow(); }
  void Stop() override {
    Pump();
    DestroyForms();
  }

  bool IsShown(Window window) override { return IsWindowVisible(HandleOf(window)) != 0; }
  bool TakesInput(Window window) override { return IsWindowEnabled(HandleOf(window)) != 0; }
  Bounds OuterBounds(Window window) override { return zorvik::OuterBounds(HandleOf(window)); }
  void MoveTo(Window window, int32_t left, int32_t top) override {
    SetWindowPos(HandleOf(window), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  void Maximise(Window window) override {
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
  void Close(Window window) override {
    PostMessageW(HandleOf(window), WM_SYSCOMMAND, SC_CLOSE, 0);
    Pump();
  }
  std::optional<int> ExitCodeAfter(const std::function<void()>& action) override {
    TakeExitCode();
    action();
    Pump();
    return TakeExitCode();
  }

  std::string Text(Control field) override { return FieldOf(field).Text(); }
  void SetText(Control field, std::string_view utf8) override { FieldOf(field).SetText(utf8); }
  int32_t Value(Control field) override { return FieldOf(field).Value(); }
  char32_t DecimalSeparator() override {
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
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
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
    SendMessageW(StepButtonsOf(field), WM_LBUTTONDOWN, MK_LBUTTON, PointTo(field, delta, true));
  }
  void MovePointer(Control field, int32_t delta, bool onTheButton) override {
    SendMessageW(StepButtonsOf(field), WM_MOUSEMOVE, MK_LBUTTON,
                 PointTo(field, delta, onTheButton));
  }
  void ReleaseStepButton(Control field, int32_t delta) override {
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
    UpdateWindow(Form1->Handle);
  }
  void ChooseMenuItem(int32_t number) override {
    SendMessageW(Form1->Handle, WM_COMMAND, static_cast<WPARAM>(number), 0);
    Pump();
  }
  void PressBoard(MouseButton button, int32_t x, int32_t y) override {
    const UINT down = button == MouseButton::Left    ? WM_LBUTTONDOWN
                      : button == MouseButton::Right ? WM_RBUTTONDOWN
                                                     : WM_MBUTTONDOWN;
    zorvik::testing::Click(Form1->Handle, x, y, down);
  }
  void Expose() override {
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
    return 0xff000000 | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
  }

  ModalResult RunAbout(const std::function<void()>& whileOpen) override {
    aboutAction = &whileOpen;
    SetTimer(nullptr, 0, 0, RunWhileAboutOpen);
    const UINT_PTR limit = SetTimer(nullptr, 0, 5000, CloseAboutLeftOpen);
    Form1->N6Click();
    KillTimer(nullptr, limit);
    // The display's late notices of the window's hiding (the X server's focus changes, which
    // Wine takes up in its own time) arrive before anything else is shown.
    PumpFor(200);
    return ModalResultOf(AboutBox->ModalResult(), IDOK, IDCANCEL);
  }
};

}  // namespace

std::unique_ptr<FormsDriver> MakeFormsDriver() { return std::make_unique<Win32FormsDriver>(); }

}  // namespace zorvik::scenarios
