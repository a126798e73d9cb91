#include "win32/BoardAccessible.h"

#include <optional>
#include <string>

#include "win32/Oleacc.h"
#include "win32/Utf16.h"

namespace zorvik {

namespace {

// The cells are the board's children 1..RowCount*ColCount, row by row.
LONG ChildIdOf(const Game& game, CellPos cell) { return IndexOfCell(game, cell) + 1; }

// Of a child id that Check has let through.
CellPos CellOfChild(const Game& game, LONG child) { return *CellOfIndex(game, child - 1); }

RECT ToScreen(HWND window, const Rect& r) {
  RECT screen{r.X1, r.Y1, r.X2, r.Y2};
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&screen), 2);
  return screen;
}

}  // namespace

// The board's client object. Hand-written, as Windows offers no table of simple elements: each
// cell is a child id of this one object. It outlives the window while a reader holds it, and
// then answers that it is no longer connected.
class BoardAccessible final : public AccessibleObject {
 public:
  BoardAccessible(HWND window, const GameWindow& form)
      : window_(window), game_(&form.game()), cursor_(&form.cursor()), form_(&form) {}
  void Disconnect() { game_ = nullptr; }

  // No type information: readers call the methods through the interface itself.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    if (game_ == nullptr) return CO_E_OBJNOTCONNECTED;
    return Calls().CreateStdAccessibleObject(window_, OBJID_WINDOW, IID_IDispatch,
                                             reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    if (game_ == nullptr) return CO_E_OBJNOTCONNECTED;
    *count = ChildCount();
    return S_OK;
  }
  // The cells are simple elements, with no object of their own.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override {
    if (child == nullptr) return E_POINTER;
    *child = nullptr;
    const HRESULT known = Check(id);
    return known != S_OK ? known : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override {
    return GiveText(id, name, [this](LONG child) -> std::string {
      return child == CHILDID_SELF ? std::string(BoardName)
                                   : CellName(*game_, CellOfChild(*game_, child));
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* description) override {
    // The board's is the game's end; a cell's, the news of a press there.
    return GiveText(id, description, [this](LONG child) {
      return child == CHILDID_SELF ? GameOutcome(*game_)
                                   : form_->ReaderDescriptionOf(CellOfChild(*game_, child));
    });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override {
    if (role == nullptr) return E_POINTER;
    role->vt = VT_EMPTY;
    LONG child = 0;
    if (const HRESULT known = Check(id, &child); known != S_OK) return known;
    return GiveNumber(role, child == CHILDID_SELF ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_CELL);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override {
    if (state == nullptr) return E_POINTER;
    state->vt = VT_EMPTY;
    LONG child = 0;
    if (const HRESULT known = Check(id, &child); known != S_OK) return known;
    const bool focused = child != CHILDID_SELF && FocusedChild() == child;
    return GiveNumber(state, STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0));
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    focus->vt = VT_EMPTY;
    if (game_ == nullptr) return CO_E_OBJNOTCONNECTED;
    const std::optional<LONG> child = FocusedChild();
    return child ? GiveNumber(focus, *child) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT id) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
      return E_POINTER;
    LONG child = 0;
    if (const HRESULT known = Check(id, &child); known != S_OK) return known;
    const RECT r = ToScreen(window_, CellPlace(child));
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    end->vt = VT_EMPTY;
    LONG from = 0;
    if (const HRESULT known = Check(start, &from); known != S_OK) return known;
    const std::optional<LONG> to = Navigate(direction, from);
    return to ? GiveNumber(end, *to) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override {
    if (hit == nullptr) return E_POINTER;
    hit->vt = VT_EMPTY;
    if (game_ == nullptr) return CO_E_OBJNOTCONNECTED;
    POINT at{x, y};
    ScreenToClient(window_, &at);
    RECT client{};
    GetClientRect(window_, &client);
    if (!PtInRect(&client, at)) return GiveNothing(hit);
    const std::optional<CellPos> cell = CellUnderPixel(*game_, at.x, at.y);
    return GiveNumber(hit, cell ? ChildIdOf(*game_, *cell) : CHILDID_SELF);
  }

  // Nothing more to read or do: no value, help, shortcut, selection or default action.
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* value) override {
    return GiveNone(id, value);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT id, BSTR* help) override {
    return GiveNone(id, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT id, LONG* topic) override {
    if (topic != nullptr) *topic = 0;
    return GiveNone(id, file);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* shortcut) override {
    return GiveNone(id, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* action) override {
    return GiveNone(id, action);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    if (game_ == nullptr) return CO_E_OBJNOTCONNECTED;
    return GiveNothing(selection);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG, VARIANT id) override {
    const HRESULT known = Check(id);
    return known != S_OK ? known : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override {
    const HRESULT known = Check(id);
    return known != S_OK ? known : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~BoardAccessible() override = default;

  LONG ChildCount() const { return CellCount(*game_); }

  // S_OK when the board is still there and `id` names it (CHILDID_SELF) or one of its cells.
  HRESULT Check(const VARIANT& id, LONG* child = nullptr) const {
    if (game_ == nullptr) return CO_E_OBJNOTCONNECTED;
    if (id.vt != VT_I4 || id.lVal < CHILDID_SELF || id.lVal > ChildCount()) return E_INVALIDARG;
    if (child != nullptr) *child = id.lVal;
    return S_OK;
  }

  // In client pixels: the whole client area for the board.
  Rect CellPlace(LONG child) const {
    if (child != CHILDID_SELF) {
      const CellPos cell = CellOfChild(*game_, child);
      return CellRect(cell.Row, cell.Col);
    }
    RECT client{};
    GetClientRect(window_, &client);
    return {0, 0, client.right, client.bottom};
  }

  std::optional<LONG> FocusedChild() const {
    if (GetFocus() != window_) return std::nullopt;
    return ChildIdOf(*game_, cursor_->Cell);
  }

  // The board's first and last cell; from a cell, the steps a table takes.
  std::optional<LONG> Navigate(LONG direction, LONG from) const {
    if (from == CHILDID_SELF) {
      if (direction == NAVDIR_FIRSTCHILD) return 1;
      if (direction == NAVDIR_LASTCHILD) return ChildCount();
      return std::nullopt;  // the board's siblings are its window's
    }
    const std::optional<CellStep> step = StepOf(direction);
    if (!step) return std::nullopt;  // a cell has no children
    const std::optional<CellPos> to = StepFrom(*game_, CellOfChild(*game_, from), *step);
    if (!to) return std::nullopt;
    return ChildIdOf(*game_, *to);
  }

  static std::optional<CellStep> StepOf(LONG direction) {
    switch (direction) {
      case NAVDIR_LEFT:
        return CellStep::Left;
      case NAVDIR_RIGHT:
        return CellStep::Right;
      case NAVDIR_UP:
        return CellStep::Up;
      case NAVDIR_DOWN:
        return CellStep::Down;
      case NAVDIR_NEXT:
        return CellStep::Next;
      case NAVDIR_PREVIOUS:
        return CellStep::Previous;
      default:
        return std::nullopt;
    }
  }

  // A text of the board or a cell, S_FALSE with none where it is empty.
  template <typename Answer>
  HRESULT GiveText(const VARIANT& id, BSTR* out, Answer textOf) const {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    LONG child = 0;
    if (const HRESULT known = Check(id, &child); known != S_OK) return known;
    const std::string text = textOf(child);
    return text.empty() ? S_FALSE : GiveString(out, ToUtf16(text));
  }

  HRESULT GiveNone(const VARIANT& id, BSTR* out) const {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    const HRESULT known = Check(id);
    return known != S_OK ? known : DISP_E_MEMBERNOTFOUND;
  }

  HWND window_;
  const Game* game_;  // none once the window is gone
  const BoardCursor* cursor_;
  const GameWindow* form_;
};

BoardReaders::BoardReaders(const HWND& window, GameWindow& form) : window_(window), form_(form) {}

BoardReaders::~BoardReaders() {
  if (board_ == nullptr) return;
  board_->Disconnect();
  board_->Release();
}

LRESULT BoardReaders::AnswerClientObject(WPARAM flags) {
  if (!Calls().Loaded()) return 0;
  if (board_ == nullptr) {
    board_ = new BoardAccessible(window_, form_);
    form_.ReaderAsked();
  }
  return AnswerWith(board_, flags);
}

void BoardReaders::Tell(const ReaderNews::News& news) {
  if (news.NewBoard) NotifyWinEvent(EVENT_OBJECT_REORDER, window_, OBJID_CLIENT, CHILDID_SELF);
  for (const CellPos cell : news.Renamed)
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_, OBJID_CLIENT, ChildIdOf(form_.game(), cell));
  if (news.Outcome)
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window_, OBJID_CLIENT, CHILDID_SELF);
  if (news.FocusMoved) TellFocus();
  // Readers speak the description of the object with the focus alone: the news of a press,
  // the end among it, is the cursor's cell's.
  if (news.Pressed) TellOfCursorsCell(EVENT_OBJECT_DESCRIPTIONCHANGE);
}

void BoardReaders::TellFocus() { TellOfCursorsCell(EVENT_OBJECT_FOCUS); }

void BoardReaders::TellOfCursorsCell(DWORD event) {
  if (form_.ReadersListening() && GetFocus() == window_)
    NotifyWinEvent(event, window_, OBJID_CLIENT, ChildIdOf(form_.game(), form_.cursor().Cell));
}

}  // namespace zorvik
