// The windows as a player meets them, driven through their messages in the program's own message
// handling: created as at start-up with the settings window shown, beeps counted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Dib.h"
#include "ReferencePictures.h"
#include "forms/Layouts.h"
#include "win32/WinApi.h"

namespace zorvik::testing {

// Dispatches what is queued as the program's loop does, the timers' messages included. The exit
// code when the program was asked to end.
std::optional<int> Pump();
// The exit code of the last request to end the program that a pump met since the last call.
std::optional<int> TakeExitCode();
// Pumps until `done` holds, for at most `timeoutMs`; whether it held.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);
// Pumps until nothing has come for `quietMs`, for at most `timeoutMs`: for what the display
// sends in its own time after a change (Wine takes the X server's focus changes up late).
void PumpUntilQuiet(DWORD quietMs = 50, DWORD timeoutMs = 2000);

// A key pressed and released on the window with the focus, through the queue: the keys' own
// route, dialog keys and the characters they make included; with `modifier` (VK_SHIFT) held.
void PressKey(UINT key, UINT modifier = 0);
// The same on `window`, with the keys in `held` held; with Alt or F10 a system key, as Windows
// sends them.
void PressKeyOn(HWND window, UINT key, const std::vector<UINT>& held);
// Characters typed into the window with the focus, UTF-16 unit by unit, as the keyboard and the
// input methods bring them.
void Type(std::wstring_view text);
// A press and a release of the button at a client point of the window.
void Click(HWND window, int x, int y, UINT down = WM_LBUTTONDOWN);
// The windows created as at start-up, and the settings window shown and active.
void OpenSettingsWindow();
// Clicks the settings window's OK button.
void ConfirmSettings();
// Chooses "О программе" in the game window's menu, and runs `whileOpen` inside the About window's
// modal loop; a loop left open is closed after a few seconds, so that a failing test cannot hang.
// Returns once the window has closed and the display has settled.
void RunAbout(const std::function<void()>& whileOpen);

// The pixels of the window's client area, the board's corner, read back from the window itself.
reference::Image ClientPicture(HWND window, int32_t width, int32_t height);
// The game window's board as it shows it, and as a whole-board repaint of the model draws it.
reference::Image BoardShown();
reference::Image BoardRepainted();
// Leaves the window's picture, its frame included, in looks/NAME.png, for a look.
void SaveLooks(HWND window, const std::string& name);

// A control's place in its parent's client area.
Bounds PlaceInParent(HWND control);
// The screen's pixels per inch, as the system gives them.
int32_t SystemDpi();

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  int beeps_ = 0;
};

}  // namespace zorvik::testing
