#include "win32/Oleacc.h"

#include <string>
#include <utility>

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

// The system's object for a control with another name: every call goes to the system's object
// but the name's, which windows of the system's own classes cannot be given otherwise (a control's
// name comes from a label window before it, and the program's labels have none).
class NamedAccessible final : public AccessibleObject {
 public:
  NamedAccessible(IAccessible* system, std::wstring name)
      : system_(system), name_(std::move(name)) {}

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
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return system_->get_accName(child, name);
    if (name == nullptr) return E_POINTER;
    *name = Calls().SysAllocString(name_.c_str());
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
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

 private:
  ~NamedAccessible() override { system_->Release(); }

  IAccessible* system_;  // one reference of ours
  std::wstring name_;
};

}  // namespace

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

const ReaderCalls& Calls() {
  static const ReaderCalls calls = [] {
    ReaderCalls found;
    HMODULE oleacc = LoadSystemDll(L"oleacc.dll");
    Find(oleacc, "LresultFromObject", found.LresultFromObject);
    Find(oleacc, "CreateStdAccessibleObject", found.CreateStdAccessibleObject);
    Find(LoadSystemDll(L"oleaut32.dll"), "SysAllocString", found.SysAllocString);
    Find(LoadSystemDll(L"ole32.dll"), "CoInitialize", found.CoInitialize);
    return found;
  }();
  return calls;
}

LRESULT AnswerWith(IAccessible* object, WPARAM flags) {
  const ReaderCalls& calls = Calls();
  LRESULT answer = calls.LresultFromObject(IID_IAccessible, flags, object);
  // The answer marshals the object through COM, which needs it set up on this thread. Wine sets
  // it up as it shows a window, but nothing promises that, so it is set up here where missing,
  // for the thread's life: the program has no COM of its own to end before.
  if (static_cast<HRESULT>(answer) == CO_E_NOTINITIALIZED && SUCCEEDED(calls.CoInitialize(nullptr)))
    answer = calls.LresultFromObject(IID_IAccessible, flags, object);
  return answer < 0 ? 0 : answer;
}

LRESULT AnswerNamedClient(HWND control, WPARAM flags, std::string_view name) {
  const ReaderCalls& calls = Calls();
  if (!calls.Loaded()) return 0;
  IAccessible* system = nullptr;
  if (FAILED(calls.CreateStdAccessibleObject(control, OBJID_CLIENT, IID_IAccessible,
                                             reinterpret_cast<void**>(&system))))
    return 0;
  auto* named = new NamedAccessible(system, ToUtf16(name));
  const LRESULT answer = AnswerWith(named, flags);
  named->Release();
  return answer;
}

}  // namespace zorvik
