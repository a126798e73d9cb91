// The windows keep the names of the program's original design, on purpose: `Unit1` is the game
// window `TForm1` (its one instance `Form1`), `Unit2` the About window `TAboutBox` (`AboutBox`:
// hence no `Form2`), `Unit3` the settings window `TForm3` (`Form3`); the menu items are `N1` to
// `N7`, the controls `SpinEdit1`…, `Label1`…, `BitBtn1`, as the designer numbered them.
//
// The program's three windows, made at start-up in their required order and removed at the end,
// whatever toolkit makes them: the settings window first, since the game window's set-up reads
// its fields; then the game window, whose creation handler runs as soon as it exists; then the
// About window. Each window's variable is set before that window's creation handler runs, since
// the handlers reach the windows through them. What is made here is each window's object, with
// its model; a front end may make the system's window for one when it is first shown, since
// nothing of it is on the screen before (the Windows front end does so for the game window and
// the About window).
#pragma once

#include <utility>

namespace zorvik {

// `makeAboutBox` makes the About window, which may need the game window.
template <typename TForm3, typename TForm1, typename TAboutBox, typename MakeAboutBox>
void CreateFormsInOrder(TForm3*& Form3, TForm1*& Form1, TAboutBox*& AboutBox,
                        MakeAboutBox makeAboutBox) {
  Form3 = new TForm3;
  Form1 = new TForm1;
  Form1->FormCreate();
  AboutBox = makeAboutBox();
}

// In the reverse order, each variable cleared.
template <typename TForm3, typename TForm1, typename TAboutBox>
void DestroyFormsInOrder(TForm3*& Form3, TForm1*& Form1, TAboutBox*& AboutBox) {
  delete std::exchange(AboutBox, nullptr);
  delete std::exchange(Form1, nullptr);
  delete std::exchange(Form3, nullptr);
}

}  // namespace zorvik
