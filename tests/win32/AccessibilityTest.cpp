// What only Microsoft Active Accessibility has of the windows, from a client in this process: the
// board's cells in their places, navigation, a thread without COM, a reader holding the board
// after the window is gone, nothing told before a reader asks, and the settings window's labels
// and its fields' step buttons among its objects. (What a reader reads of the board, and what it
// hears as a game is played, are in the shared scenarios.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Readers.h"
#include "TestGames.h"
#include "WindowFixture.h"
#include "win32/Forms.h"
#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/Unit3.h"
#include "win32/Utf16.h"

using namespace zorvik;
using namespace zorvik::testing;

namespace {

// An event of the game window's client object: the board (CHILDID_SELF) or a cell.
struct Heard {
  DWORD Event;
  LONG Child;
  bool operator==(const Heard&) const = default;
};

std::vector<Heard> heard;

void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  if (Form1 != nullptr && window == Form1->Handle && object == OBJID_CLIENT)
    heard.push_back({event, child});
}

Heard Focus(LONG child) { return {EVENT_OBJECT_FOCUS, child}; }

// The child id of the cell at (row, col) of the 10-by-10 board.
LONG Child(int row, int col) { return (row - 1) * 10 + col; }

// Takes COM off this thread, however often it was set up: CoInitializeEx answers S_FALSE while it
// is still set up (CoGetApartmentType, which would say so at once, came with Windows 7).
void UninitializeCom() {
  for (;;) {
    HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (result == RPC_E_CHANGED_MODE) result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(result)) return;
    CoUninitialize();  // this call's
    if (result == S_OK) return;
    CoUninitialize();  // one of the earlier calls'
  }
}

// A part that a window draws itself, child `id` of the window's client object, at `place` in the
// client area: where the object says it lies, and what a point in its middle hits.
void ExpectPartAt(IAccessible* client, LONG id, HWND window, const Bounds& place) {
  POINT corner{place.Left, place.Top};
  ClientToScreen(window, &corner);
  LONG left = 0, top = 0, width = 0, height = 0;
  ASSERT_EQ(client->accLocation(&left, &top, &width, &height, Id(id)), S_OK);
  EXPECT_EQ((std::vector<LONG>{left, top, width, height}),
            (std::vector<LONG>{corner.x, corner.y, place.Width, place.Height}));
  VARIANT hit{};
  ASSERT_EQ(client->accHitTest(left + width / 2, top + height / 2, &hit), S_OK);
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, id);
}

class AccessibilityTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    ConfirmSettings();
    ASSERT_TRUE(PumpUntil([] { return GetFocus() == Form1->Handle; }, 5000));
    Form1->game() = LaidOut(10, 10, {{2, 3}, {9, 9}});
    hook_ = SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, Hear,
                            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook_, nullptr);
    Forget();
  }
  void TearDown() override {
    UnhookWinEvent(hook_);
    if (board_ != nullptr) board_->Release();
    FormsTest::TearDown();
  }

  // A reader asks for the board, as a screen reader's first look at the window does.
  void AskForTheBoard() {
    board_ = AskForClient(Form1->Handle);
    ASSERT_NE(board_, nullptr);
  }
  // What the hook hears from the client object comes through this thread's queue: pumped until
  // as many events as expected have come, then until the display is quiet, for any more.
  void ExpectHeard(const std::vector<Heard>& expected) {
    PumpUntil([&] { return heard.size() >= expected.size(); }, 2000);
    PumpUntilQuiet();
    EXPECT_EQ(std::exchange(heard, {}), expected);
  }
  void Forget() {
    PumpUntilQuiet();
    heard.clear();
  }
  void Keys(std::initializer_list<UINT> keys, const std::vector<UINT>& held = {}) {
    for (const UINT key : keys) PressKeyOn(Form1->Handle, key, held);
  }
  LONG Focused() {
    VARIANT focus{};
    const HRESULT result = board_->get_accFocus(&focus);
    return result == S_OK && focus.vt == VT_I4 ? focus.lVal : -1;
  }
  std::string Name(LONG child) { return AskText(&IAccessible::get_accName, board_, child); }

  HWINEVENTHOOK hook_ = nullptr;
  IAccessible* board_ = nullptr;
};

}  // namespace

// The table's names and shape are the shared scenarios'; here, what MSAA has of it: the roles,
// each cell a simple element in its place, the hit test and the parent.
TEST_F(AccessibilityTest, TheBoardsCellsLieInTheirPlaces) {
  AskForTheBoard();
  EXPECT_EQ(AskNumber(&IAccessible::get_accRole, board_, CHILDID_SELF), ROLE_SYSTEM_TABLE);
  LONG count = 0;
  ASSERT_EQ(board_->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, 100);
  POINT corner{0, 0};
  ClientToScreen(Form1->Handle, &corner);
  for (LONG child = 1; child <= count; ++child) {
    SCOPED_TRACE(child);
    EXPECT_EQ(AskNumber(&IAccessible::get_accRole, board_, child), ROLE_SYSTEM_CELL);
    IDispatch* object = nullptr;
    EXPECT_EQ(board_->get_accChild(Id(child), &object), S_FALSE);  // a simple element
    EXPECT_EQ(object, nullptr);
    LONG left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(board_->accLocation(&left, &top, &width, &height, Id(child)), S_OK);
    EXPECT_EQ(left, corner.x + (child - 1) % 10 * CellSize);
    EXPECT_EQ(top, corner.y + (child - 1) / 10 * CellSize);
    EXPECT_EQ(width, CellSize + 1);
    EXPECT_EQ(height, CellSize + 1);
    VARIANT hit{};
    ASSERT_EQ(board_->accHitTest(left + 20, top + 20, &hit), S_OK);
    EXPECT_EQ(hit.lVal, child);
  }
  VARIANT outside{};
  EXPECT_EQ(board_->accHitTest(corner.x - 1, corner.y, &outside), S_FALSE);
  EXPECT_EQ(outside.vt, VT_EMPTY);
  EXPECT_EQ(Name(101), "(failed)");

  // Its parent is the window's standard object, which a reader climbs to for the window.
  HWND window = nullptr;
  ASSERT_EQ(WindowFromAccessibleObject(board_, &window), S_OK);
  EXPECT_EQ(window, Form1->Handle);
  IDispatch* parent = nullptr;
  ASSERT_EQ(board_->get_accParent(&parent), S_OK);
  EXPECT_NE(parent, static_cast<IDispatch*>(board_));
  parent->Release();
}

// Wine sets up COM on the thread as it shows a window, and the answer needs it; a thread without
// it is answered all the same.
TEST_F(AccessibilityTest, TheBoardIsAnsweredOnAThreadWithoutCom) {
  UninitializeCom();
  AskForTheBoard();
  EXPECT_EQ(Name(CHILDID_SELF), "Поле");
}

TEST_F(AccessibilityTest, NavigationGoesByTheBoardsRowsAndColumns) {
  AskForTheBoard();
  struct Step {
    LONG From;
    LONG Direction;
    LONG To;  // 0: nothing there
  };
  for (const Step& step : std::vector<Step>{{CHILDID_SELF, NAVDIR_FIRSTCHILD, 1},
                                            {CHILDID_SELF, NAVDIR_LASTCHILD, 100},
                                            {Child(1, 1), NAVDIR_RIGHT, Child(1, 2)},
                                            {Child(1, 1), NAVDIR_DOWN, Child(2, 1)},
                                            {Child(1, 1), NAVDIR_LEFT, 0},
                                            {Child(1, 1), NAVDIR_UP, 0},
                                            {Child(1, 10), NAVDIR_RIGHT, 0},
                                            {Child(1, 10), NAVDIR_NEXT, Child(2, 1)},
                                            {Child(2, 1), NAVDIR_PREVIOUS, Child(1, 10)},
                                            {Child(10, 10), NAVDIR_UP, Child(9, 10)},
                                            {Child(10, 10), NAVDIR_DOWN, 0},
                                            {Child(10, 10), NAVDIR_NEXT, 0}}) {
    SCOPED_TRACE(::testing::Message() << step.From << " " << step.Direction);
    VARIANT end{};
    const HRESULT result = board_->accNavigate(step.Direction, Id(step.From), &end);
    if (step.To == 0) {
      EXPECT_EQ(result, S_FALSE);
      EXPECT_EQ(end.vt, VT_EMPTY);
    } else {
      EXPECT_EQ(result, S_OK);
      EXPECT_EQ(end.lVal, step.To);
    }
  }
}

// Until a reader asks for the board, the window loads nothing for readers and tells them nothing
// (what it tells from then on is the shared scenarios'); the focused cell is the cursor's, in the
// states MSAA gives.
TEST_F(AccessibilityTest, NothingIsToldUntilAReaderAsksThenTheFocusIsTheCursors) {
  Keys({VK_RIGHT, VK_SPACE});
  ExpectHeard(std::vector<Heard>{});

  AskForTheBoard();
  EXPECT_EQ(Focused(), Child(1, 2));
  Keys({VK_END}, {VK_CONTROL});
  ExpectHeard(std::vector<Heard>{Focus(Child(10, 10))});
  EXPECT_EQ(AskNumber(&IAccessible::get_accState, board_, Child(10, 10)),
            STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
  EXPECT_EQ(AskNumber(&IAccessible::get_accState, board_, Child(1, 2)), STATE_SYSTEM_FOCUSABLE);
  SetFocus(nullptr);
  EXPECT_EQ(Focused(), -1);
}

TEST_F(AccessibilityTest, AReaderHoldingTheBoardIsToldWhenTheWindowIsGone) {
  AskForTheBoard();
  DestroyForms();
  LONG count = 0;
  EXPECT_EQ(board_->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
  BSTR name = nullptr;
  EXPECT_EQ(board_->get_accName(Id(1), &name), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(name, nullptr);
  VARIANT focus{};
  EXPECT_EQ(board_->get_accFocus(&focus), CO_E_OBJNOTCONNECTED);
}

// A reader asks for a settings field: the system's own object for an edit control, named by the
// field's label, which has no window of its own to name it by.
TEST_F(FormsTest, TheSettingsFieldsAreNamedByTheirLabels) {
  const std::pair<const TSpinEdit*, const char*> fields[]{{&Form3->SpinEdit1, "по горизонтали"},
                                                          {&Form3->SpinEdit2, "по вертикали"},
                                                          {&Form3->SpinEdit3, "Количество мин"}};
  for (const auto& [field, label] : fields) {
    IAccessible* object = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(field->Handle, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(&object)),
              S_OK);
    EXPECT_EQ(AskText(&IAccessible::get_accName, object, CHILDID_SELF), label);
    // The rest is the system's: its place is the field's client area.
    LONG left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(object->accLocation(&left, &top, &width, &height, Id(CHILDID_SELF)), S_OK);
    RECT r{};
    GetClientRect(field->Handle, &r);
    MapWindowPoints(field->Handle, nullptr, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ((std::vector<LONG>{left, top, width, height}),
              (std::vector<LONG>{r.left, r.top, r.right - r.left, r.bottom - r.top}))
        << label;
    object->Release();
  }
}

// A reader asks for a field's step buttons, which one window inside the field draws: two push
// buttons in their places, named by the field's label and what they do.
TEST_F(FormsTest, TheStepButtonsAreNamedByTheirFieldAndWhatTheyDo) {
  const std::pair<const TSpinEdit*, std::string> fields[]{{&Form3->SpinEdit1, "по горизонтали"},
                                                          {&Form3->SpinEdit2, "по вертикали"},
                                                          {&Form3->SpinEdit3, "Количество мин"}};
  for (const auto& [field, label] : fields) {
    SCOPED_TRACE(label);
    IAccessible* buttons = nullptr;
    ASSERT_EQ(AccessibleObjectFromWindow(field->Buttons.Handle, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(&buttons)),
              S_OK);
    LONG count = 0;
    ASSERT_EQ(buttons->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 2);
    const std::tuple<LONG, int32_t, std::string> named[]{{1, 1, label + ", больше"},
                                                         {2, -1, label + ", меньше"}};
    for (const auto& [id, delta, name] : named) {
      EXPECT_EQ(AskText(&IAccessible::get_accName, buttons, id), name);
      EXPECT_EQ(AskNumber(&IAccessible::get_accRole, buttons, id), ROLE_SYSTEM_PUSHBUTTON);
      ExpectPartAt(buttons, id, field->Buttons.Handle, field->Buttons.ButtonPlace(delta));
    }
    buttons->Release();
  }
}

namespace {

// A child as a reader walking a window meets it: a simple element read from its parent, a child
// window from its own client object (Wine's window objects lead nowhere).
std::string NameOfChild(IAccessible* parent, VARIANT& child) {
  if (child.vt == VT_I4) return AskText(&IAccessible::get_accName, parent, child.lVal);
  if (child.vt != VT_DISPATCH) return "(no child)";
  IAccessible* object = nullptr;
  HWND window = nullptr;
  if (SUCCEEDED(child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&object))))
    WindowFromAccessibleObject(object, &window);
  if (object != nullptr) object->Release();
  VariantClear(&child);
  IAccessible* client = nullptr;
  if (window == nullptr || FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                                             reinterpret_cast<void**>(&client))))
    return "(no window)";
  std::string name = AskText(&IAccessible::get_accName, client, CHILDID_SELF);
  client->Release();
  return name;
}

}  // namespace

// The labels have no windows, so the window's client object gives them as static texts, its first
// children, before its controls, as the labels' windows once were; walked through its children or
// step by step, a reader meets the headings and the fields' labels.
TEST_F(FormsTest, WalkingTheSettingsWindowMeetsItsLabelsThenItsControls) {
  IAccessible* client = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(Form3->Handle, OBJID_CLIENT, IID_IAccessible,
                                       reinterpret_cast<void**>(&client)),
            S_OK);
  const std::vector<std::string> expected{
      "Количество клеток", "по горизонтали", "по вертикали", "Количество мин",
      "по горизонтали",    "по вертикали",   "OK",           "Количество мин"};
  LONG count = 0;
  ASSERT_EQ(client->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, 8);
  std::vector<VARIANT> children(8);
  LONG got = 0;
  ASSERT_EQ(AccessibleChildren(client, 0, count, children.data(), &got), S_OK);
  std::vector<std::string> listed;
  for (VARIANT& child : children) listed.push_back(NameOfChild(client, child));
  EXPECT_EQ(listed, expected);

  std::vector<std::string> stepped;
  VARIANT at{};
  for (HRESULT step = client->accNavigate(NAVDIR_FIRSTCHILD, Id(CHILDID_SELF), &at);
       step == S_OK && stepped.size() < 10;) {
    const LONG index = static_cast<LONG>(stepped.size()) + 1;
    stepped.push_back(NameOfChild(client, at));
    step = client->accNavigate(NAVDIR_NEXT, Id(index), &at);
  }
  EXPECT_EQ(stepped, expected);

  const TLabel* labels[]{&Form3->Label1, &Form3->Label2, &Form3->Label3, &Form3->Label4};
  for (LONG child = 1; child <= 4; ++child) {
    SCOPED_TRACE(child);
    EXPECT_EQ(AskNumber(&IAccessible::get_accRole, client, child), ROLE_SYSTEM_STATICTEXT);
    ExpectPartAt(client, child, Form3->Handle, labels[child - 1]->Place());
  }
  client->Release();
}

// The About window is a dialog described by its texts, which a reader reads as it opens; they have
// no windows, and its panel's client object gives them as static texts, in their reading order,
// before the picture's window.
TEST_F(FormsTest, TheAboutWindowIsADialogOfItsTextsInReadingOrder) {
  Form1->MakeWindow();
  const TAboutWindow& about = AboutBox->Window();
  IAccessible* dialog = AskForClient(about.Handle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(AskNumber(&IAccessible::get_accRole, dialog, CHILDID_SELF), ROLE_SYSTEM_DIALOG);
  const std::string description = AskText(&IAccessible::get_accDescription, dialog, CHILDID_SELF);
  size_t at = 0;
  for (const ControlLayout* text : AboutBoxLayout::Texts) {
    at = description.find(text->Text, at);
    ASSERT_NE(at, description.npos) << description << " lacks " << text->Text << " in its place";
    at += text->Text.size();
  }
  dialog->Release();

  IAccessible* client = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(about.Panel1.Handle, OBJID_CLIENT, IID_IAccessible,
                                       reinterpret_cast<void**>(&client)),
            S_OK);
  std::vector<std::string> expected;
  for (const ControlLayout* text : AboutBoxLayout::Texts) expected.emplace_back(text->Text);
  expected.emplace_back("(none)");  // the picture, which has no name
  LONG count = 0;
  ASSERT_EQ(client->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, LONG(expected.size()));
  std::vector<VARIANT> children(expected.size());
  LONG got = 0;
  ASSERT_EQ(AccessibleChildren(client, 0, count, children.data(), &got), S_OK);
  std::vector<std::string> listed;
  for (VARIANT& child : children) listed.push_back(NameOfChild(client, child));
  EXPECT_EQ(listed, expected);
  for (LONG child = 1; child <= LONG(AboutBoxLayout::Texts.size()); ++child)
    EXPECT_EQ(AskNumber(&IAccessible::get_accRole, client, child), ROLE_SYSTEM_STATICTEXT);
  client->Release();
}
