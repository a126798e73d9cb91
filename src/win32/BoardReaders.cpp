#include "win32/BoardReaders.h"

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
  BoardAccessible(HWND window, GameWindow& behaviour) : window_(window), behaviour_(&behaviour) {}
  void Disconnect() { behaviour_ = nullptr; }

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
    if (behaviour_ == nullptr) return CO_E_OBJNOTCONNECTED;
    return LoadReaderCalls().CreateStdAccessibleObject(window_, OBJID_WINDOW, IID_IDispatch,
                                                       reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    if (behaviour_ == nullptr) return CO_E_OBJNOTCONNECTED;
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
    return GiveText(id, name, [this](LONG child) { return behaviour_->ReaderName(CellOf(child)); });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* description) override {
    return GiveText(id, description,
                    [this](LONG child) { return behaviour_->ReaderDescription(CellOf(child)); });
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
    if (behaviour_ == nullptr) return CO_E_OBJNOTCONNECTED;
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
    if (behaviour_ == nullptr) return CO_E_OBJNOTCONNECTED;
    POINT at{x, y};
    ScreenToClient(window_, &at);
    RECT client{};
    GetClientRect(window_, &client);
    if (!PtInRect(&client, at)) return GiveNothing(hit);
    const std::optional<CellPos> cell = behaviour_->ReaderCellAt(at.x, at.y);
    return GiveNumber(hit, cell ? ChildIdOf(game(), *cell) : CHILDID_SELF);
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
    if (behaviour_ == nullptr) return CO_E_OBJNOTCONNECTED;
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

  const Game& game() const { return behaviour_->game(); }
  LONG ChildCount() const { return CellCount(game()); }
  // The cell of a child id that Check has let through; none for the board itself.
  std::optional<CellPos> CellOf(LONG child) const {
    if (child == CHILDID_SELF) return std::nullopt;
    return CellOfChild(game(), child);
  }

  // S_OK when the board is still there and `id` names it (CHILDID_SELF) or one of its cells.
  HRESULT Check(const VARIANT& id, LONG* child = nullptr) const {
    if (behaviour_ == nullptr) return CO_E_OBJNOTCONNECTED;
    if (id.vt != VT_I4 || id.lVal < CHILDID_SELF || id.lVal > ChildCount()) return E_INVALIDARG;
    if (child != nullptr) *child = id.lVal;
    return S_OK;
  }

  // In client pixels: the whole client area for the board.
  Rect CellPlace(LONG child) const {
    if (child != CHILDID_SELF) {
      const CellPos cell = CellOfChild(game(), child);
      return CellRect(cell.Row, cell.Col);
    }
    RECT client{};
    GetClientRect(window_, &client);
    return {0, 0, client.right, client.bottom};
  }

  std::optional<LONG> FocusedChild() const {
    const std::optional<CellPos> focus = behaviour_->ReaderFocus();
    if (!focus) return std::nullopt;
    return ChildIdOf(game(), *focus);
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
    const std::optional<CellPos> to = StepFrom(game(), CellOfChild(game(), from), *step);
    if (!to) return std::nullopt;
    return ChildIdOf(game(), *to);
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
  GameWindow* behaviour_;  // none once the window is gone
};

BoardReaders::BoardReaders(const HWND& window, GameWindow& behaviour)
    : window_(window), behaviour_(behaviour) {}

BoardReaders::~BoardReaders() {
  if (board_ == nullptr) return;
  board_->Disconnect();
  board_->Release();
}

LRESULT BoardReaders::AnswerClientObject(WPARAM flags) {
  if (!LoadReaderCalls().Loaded()) return 0;
  if (board_ == nullptr) {
    board_ = new BoardAccessible(window_, behaviour_);
    behaviour_.ReaderAsked();
  }
  return AnswerWith(board_, flags);
}

void BoardReaders::Relay(const ReaderEvent& event) {
  // The board's events are its client object's, a cell's are of the cell's child id.
  const LONG cell = ChildIdOf(behaviour_.game(), event.Cell);
  switch (event.What) {
    case ReaderEvent::Kind::NewTable:
      return Notify(EVENT_OBJECT_REORDER, CHILDID_SELF);
    case ReaderEvent::Kind::Renamed:
      return Notify(EVENT_OBJECT_NAMECHANGE, cell);
    case ReaderEvent::Kind::Outcome:
      return Notify(EVENT_OBJECT_DESCRIPTIONCHANGE, CHILDID_SELF);
    case ReaderEvent::Kind::Focus:
      return Notify(EVENT_OBJECT_FOCUS, cell);
    case ReaderEvent::Kind::News:
      return Notify(EVENT_OBJECT_DESCRIPTIONCHANGE, cell);
  }
}

void BoardReaders::Notify(DWORD event, LONG child) const {
  NotifyWinEvent(event, window_, OBJID_CLIENT, child);
}

}  // namespace zorvik
