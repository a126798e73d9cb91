#include "win32/Oleacc.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "win32/Utf16.h"

namespace zorvik {

namespace {

// From the system folder by its full path: XP has no flag to keep the program's own folder out of
// the search.
HMODULE LoadSystemDll(const wchar_t* name) {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

template <typename Function>
void Find(HMODULE dll, const char* name, Function& function) {
  // Through the plain function type, which GCC lets any function pointer become.
  function =
      dll != nullptr
          ? reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(dll, name)))
          : nullptr;
}

// The system's object for a window, with what it answers changed where a derived class says:
// every call it leaves goes to the system's object.
class SystemAccessible : public AccessibleObject {
 public:
  explicit SystemAccessible(IAccessible* system) : system_(system) {}

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return system_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return system_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return system_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override {
    return system_->Invoke(member, id, locale, flags, params, result, exception, argument);
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return system_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return system_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return system_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return system_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return system_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return system_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return system_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return system_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return system_->get_accFocus(focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return system_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return system_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return system_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return system_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override {
    return system_->accHitTest(x, y, hit);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return system_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return system_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return system_->put_accValue(child, value);
  }

 protected:
  ~SystemAccessible() override { system_->Release(); }

  IAccessible* system_;  // one reference of ours
};

// Whether a call asks of the object itself rather than of one of its children.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The system's object for a control with another name, which windows of the system's own classes
// cannot be given otherwise (a control's name comes from a label window before it, and the
// program's labels have none).
class NamedAccessible final : public SystemAccessible {
 public:
  NamedAccessible(IAccessible* system, std::wstring name)
      : SystemAccessible(system), name_(std::move(name)) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!IsSelf(child)) return system_->get_accName(child, name);
    return GiveString(name, name_);
  }

 private:
  std::wstring name_;
};

// The system's client object of a window that is a dialog, described by its texts: a reader reads
// a dialog's role and description as it opens.
class DialogClient final : public SystemAccessible {
 public:
  DialogClient(IAccessible* system, std::wstring description)
      : SystemAccessible(system), description_(std::move(description)) {}

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!IsSelf(child)) return system_->get_accRole(child, role);
    return GiveNumber(role, ROLE_SYSTEM_DIALOG);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!IsSelf(child)) return system_->get_accDescription(child, description);
    return GiveString(description, description_);
  }

 private:
  std::wstring description_;
};

// A drawn part's answers where it has nothing to give, and no text.
HRESULT NoMember(const DrawnPart&) { return DISP_E_MEMBERNOTFOUND; }
auto NoText(BSTR* out) {
  return [out](const DrawnPart& part) {
    if (out != nullptr) *out = nullptr;
    return NoMember(part);
  };
}

// The system's client object of a window of ours, with the parts it draws on itself, its first
// children, before the system's own (the window's controls): with n parts, child id n + k is the
// system's k-th child, and the child ids that the system's object gives and takes are shifted by
// n.
class DrawnClient final : public SystemAccessible {
 public:
  DrawnClient(IAccessible* system, HWND window, std::vector<DrawnPart> parts)
      : SystemAccessible(system), window_(window), parts_(std::move(parts)) {}

  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    const HRESULT result = system_->get_accChildCount(count);
    if (SUCCEEDED(result)) *count += PartCount();
    return result;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override {
    if (child == nullptr) return E_POINTER;
    *child = nullptr;
    if (PartAt(id)) return S_FALSE;  // a simple element
    if (id.vt != VT_I4 || id.lVal <= CHILDID_SELF) return system_->get_accChild(id, child);
    VARIANT found{};
    if (const HRESULT result = GiveChild(id.lVal, &found); result != S_OK) return result;
    if (found.vt != VT_DISPATCH) return S_FALSE;
    *child = found.pdispVal;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override {
    return Route(
        id, [&](const DrawnPart& part) { return GiveString(name, part.Name); },
        [&](VARIANT system) { return system_->get_accName(system, name); });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override {
    return Route(
        id, [&](const DrawnPart& part) { return GiveNumber(role, part.Role); },
        [&](VARIANT system) { return system_->get_accRole(system, role); });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override {
    return Route(
        id,
        [&](const DrawnPart& part) {
          const LONG shown = IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE;
          return GiveNumber(state, part.State | shown);
        },
        [&](VARIANT system) { return system_->get_accState(system, state); });
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT id) override {
    return Route(
        id,
        [&](const DrawnPart& part) {
          if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
            return E_POINTER;
          POINT corner{part.Place.Left, part.Place.Top};
          ClientToScreen(window_, &corner);
          *left = corner.x;
          *top = corner.y;
          *width = part.Place.Width;
          *height = part.Place.Height;
          return S_OK;
        },
        [&](VARIANT system) { return system_->accLocation(left, top, width, height, system); });
  }
  // A point on a part, which the system's object takes for its own, is the part's.
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override {
    const HRESULT result = system_->accHitTest(x, y, hit);
    if (result != S_OK || hit->vt != VT_I4 || hit->lVal != CHILDID_SELF)
      return ShiftToOurs(result, hit);
    POINT at{x, y};
    ScreenToClient(window_, &at);
    for (LONG i = 0; i < PartCount(); ++i) {
      const Bounds& place = parts_[static_cast<size_t>(i)].Place;
      const RECT r{place.Left, place.Top, place.Left + place.Width, place.Top + place.Height};
      if (PtInRect(&r, at)) return GiveNumber(hit, i + 1);
    }
    return result;
  }
  // The first and the last child, and the next and the previous of one, go by the children's
  // order; the other steps are the system's, and none leads from a part.
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    end->vt = VT_EMPTY;
    LONG count = 0;
    if (const HRESULT result = get_accChildCount(&count); FAILED(result)) return result;
    if (start.vt == VT_I4 && start.lVal > count) return E_INVALIDARG;
    if (const std::optional<LONG> to = StepInOrder(direction, start, count))
      return *to >= 1 && *to <= count ? GiveChild(*to, end) : GiveNothing(end);
    if (PartAt(start)) return GiveNothing(end);
    return ShiftToOurs(system_->accNavigate(direction, ToSystem(start), end), end);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return ShiftToOurs(system_->get_accFocus(focus), focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return ShiftToOurs(system_->get_accSelection(selection), selection);
  }

  // A part has no value, help, shortcut or action, and cannot be selected or renamed.
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* value) override {
    return Route(id, NoText(value),
                 [&](VARIANT system) { return system_->get_accValue(system, value); });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* description) override {
    return Route(id, NoText(description),
                 [&](VARIANT system) { return system_->get_accDescription(system, description); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT id, BSTR* help) override {
    return Route(id, NoText(help),
                 [&](VARIANT system) { return system_->get_accHelp(system, help); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT id, LONG* topic) override {
    return Route(id, NoText(file),
                 [&](VARIANT system) { return system_->get_accHelpTopic(file, system, topic); });
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* shortcut) override {
    return Route(id, NoText(shortcut), [&](VARIANT system) {
      return system_->get_accKeyboardShortcut(system, shortcut);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* action) override {
    return Route(id, NoText(action),
                 [&](VARIANT system) { return system_->get_accDefaultAction(system, action); });
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT id) override {
    return Route(id, NoMember, [&](VARIANT system) { return system_->accSelect(flags, system); });
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override {
    return Route(id, NoMember, [&](VARIANT system) { return system_->accDoDefaultAction(system); });
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT id, BSTR name) override {
    return Route(id, NoMember, [&](VARIANT system) { return system_->put_accName(system, name); });
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT id, BSTR value) override {
    return Route(id, NoMember,
                 [&](VARIANT system) { return system_->put_accValue(system, value); });
  }

 private:
  LONG PartCount() const { return static_cast<LONG>(parts_.size()); }

  // The part that `id` names; none for the object itself and the system's children.
  const DrawnPart* PartAt(const VARIANT& id) const {
    if (id.vt != VT_I4 || id.lVal < 1 || id.lVal > PartCount()) return nullptr;
    return &parts_[static_cast<size_t>(id.lVal - 1)];
  }
  VARIANT ToSystem(VARIANT id) const {
    if (id.vt == VT_I4 && id.lVal > PartCount()) id.lVal -= PartCount();
    return id;
  }
  HRESULT ShiftToOurs(HRESULT result, VARIANT* id) const {
    if (result == S_OK && id->vt == VT_I4 && id->lVal > CHILDID_SELF) id->lVal += PartCount();
    return result;
  }

  // `ofPart` answers for a part, `ofSystem` with the system's id for the rest.
  template <typename OfPart, typename OfSystem>
  HRESULT Route(const VARIANT& id, OfPart ofPart, OfSystem ofSystem) const {
    if (const DrawnPart* part = PartAt(id)) return ofPart(*part);
    return ofSystem(ToSystem(id));
  }

  static std::optional<LONG> StepInOrder(LONG direction, const VARIANT& start, LONG count) {
    if (start.vt != VT_I4) return std::nullopt;
    if (start.lVal == CHILDID_SELF && direction == NAVDIR_FIRSTCHILD) return 1;
    if (start.lVal == CHILDID_SELF && direction == NAVDIR_LASTCHILD) return count;
    if (start.lVal > CHILDID_SELF && direction == NAVDIR_NEXT) return start.lVal + 1;
    if (start.lVal > CHILDID_SELF && direction == NAVDIR_PREVIOUS) return start.lVal - 1;
    return std::nullopt;
  }

  // Child `id` as readers are given it: a part's id, the system's child as its enumeration
  // gives it (Wine's object finds no child by its number), an object or its shifted id.
  HRESULT GiveChild(LONG id, VARIANT* out) const {
    if (id <= PartCount()) return GiveNumber(out, id);
    LONG got = 0;
    const HRESULT result =
        LoadReaderCalls().AccessibleChildren(system_, id - PartCount() - 1, 1, out, &got);
    if (FAILED(result) || got != 1) return E_INVALIDARG;
    return ShiftToOurs(S_OK, out);
  }

  HWND window_;
  std::vector<DrawnPart> parts_;
};

}  // namespace

HRESULT GiveNumber(VARIANT* out, LONG number) {
  if (out == nullptr) return E_POINTER;
  out->vt = VT_I4;
  out->lVal = number;
  return S_OK;
}

HRESULT GiveNothing(VARIANT* out) {
  out->vt = VT_EMPTY;
  return S_FALSE;
}

HRESULT GiveString(BSTR* out, const std::wstring& text) {
  if (out == nullptr) return E_POINTER;
  *out = LoadReaderCalls().SysAllocString(text.c_str());
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleObject::QueryInterface(REFIID id, void** object) {
  if (object == nullptr) return E_POINTER;
  if (id != IID_IUnknown && id != IID_IDispatch && id != IID_IAccessible) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = static_cast<IAccessible*>(this);
  AddRef();
  return S_OK;
}

ULONG AccessibleObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleObject::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

const ReaderCalls& LoadReaderCalls() {
  static const ReaderCalls calls = [] {
    ReaderCalls found;
    HMODULE oleacc = LoadSystemDll(L"oleacc.dll");
    Find(oleacc, "LresultFromObject", found.LresultFromObject);
    Find(oleacc, "CreateStdAccessibleObject", found.CreateStdAccessibleObject);
    Find(oleacc, "AccessibleChildren", found.AccessibleChildren);
    Find(LoadSystemDll(L"oleaut32.dll"), "SysAllocString", found.SysAllocString);
    Find(LoadSystemDll(L"ole32.dll"), "CoInitialize", found.CoInitialize);
    return found;
  }();
  return calls;
}

LRESULT AnswerWith(IAccessible* object, WPARAM flags) {
  const ReaderCalls& calls = LoadReaderCalls();
  LRESULT answer = calls.LresultFromObject(IID_IAccessible, flags, object);
  // The answer marshals the object through COM, which needs it set up on this thread. Wine sets
  // it up as it shows a window, but nothing promises that, so it is set up here where missing,
  // for the thread's life: the program has no COM of its own to end before.
  if (static_cast<HRESULT>(answer) == CO_E_NOTINITIALIZED && SUCCEEDED(calls.CoInitialize(nullptr)))
    answer = calls.LresultFromObject(IID_IAccessible, flags, object);
  return answer < 0 ? 0 : answer;
}

namespace {

// The answer with the system's client object for `window` as `Made` changes it; 0 where the
// system's DLLs are missing.
template <typename Made, typename... Args>
LRESULT AnswerWithSystemsClient(HWND window, WPARAM flags, Args&&... args) {
  const ReaderCalls& calls = LoadReaderCalls();
  if (!calls.Loaded()) return 0;
  IAccessible* system = nullptr;
  if (FAILED(calls.CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                             reinterpret_cast<void**>(&system))))
    return 0;
  auto* made = new Made(system, std::forward<Args>(args)...);
  const LRESULT answer = AnswerWith(made, flags);
  made->Release();
  return answer;
}

}  // namespace

LRESULT AnswerNamedClient(HWND control, WPARAM flags, std::string_view name) {
  return AnswerWithSystemsClient<NamedAccessible>(control, flags, ToUtf16(name));
}

LRESULT AnswerDialogClient(HWND window, WPARAM flags, std::string_view description) {
  return AnswerWithSystemsClient<DialogClient>(window, flags, ToUtf16(description));
}

LRESULT AnswerDrawnClient(HWND window, WPARAM flags, std::vector<DrawnPart> parts) {
  return AnswerWithSystemsClient<DrawnClient>(window, flags, window, std::move(parts));
}

LRESULT AnswerLabelledClient(HWND window, WPARAM flags, std::span<const TLabel* const> labels) {
  std::vector<DrawnPart> told;
  for (const TLabel* label : labels)
    told.push_back(
        {ToUtf16(label->Text()), label->Place(), ROLE_SYSTEM_STATICTEXT, STATE_SYSTEM_READONLY});
  return AnswerDrawnClient(window, flags, std::move(told));
}

}  // namespace zorvik
