// What answering a screen reader needs from Windows' own accessibility DLLs, loaded at a reader's
// first request rather than imported, so that a program no reader asks of loads none of them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "win32/Labels.h"
#include "win32/WinApi.h"

// After the program's own header, which takes Windows' API as it wants it.
#include <oleacc.h>

namespace zorvik {

struct ReaderCalls {
  decltype(&::LresultFromObject) LresultFromObject = nullptr;
  decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject = nullptr;
  decltype(&::AccessibleChildren) AccessibleChildren = nullptr;
  decltype(&::SysAllocString) SysAllocString = nullptr;
  decltype(&::CoInitialize) CoInitialize = nullptr;

  bool Loaded() const {
    return LresultFromObject && CreateStdAccessibleObject && AccessibleChildren && SysAllocString &&
           CoInitialize;
  }
};

// The counted references of an accessible object of our own, which is made with one and deleted
// at its last release, and answers for IAccessible and what it derives from.
class AccessibleObject : public IAccessible {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

 protected:
  AccessibleObject() = default;
  virtual ~AccessibleObject() = default;

 private:
  LONG references_ = 1;
};

// The calls of ReaderCalls, loaded at the first asking and kept for the process's life, as the
// objects given to readers need them.
const ReaderCalls& LoadReaderCalls();

// An answer's value: a number (a child id, a role, a state), nothing (S_FALSE), or a string.
HRESULT GiveNumber(VARIANT* out, LONG number);
HRESULT GiveNothing(VARIANT* out);
HRESULT GiveString(BSTR* out, const std::wstring& text);

// WM_GETOBJECT's answer with `object`; 0 where it cannot be given.
LRESULT AnswerWith(IAccessible* object, WPARAM flags);

// WM_GETOBJECT's answer for the client object of a system control named `name`: the system's own
// object for it, but for its name. 0 where the system's DLLs are missing.
LRESULT AnswerNamedClient(HWND control, WPARAM flags, std::string_view name);

// WM_GETOBJECT's answer for the client object of a window of ours that is a dialog described by
// `description`: the system's own object for it, but for its role and description. 0 where the
// system's DLLs are missing.
LRESULT AnswerDialogClient(HWND window, WPARAM flags, std::string_view description);

// A part that a window of ours draws on itself, with no window of its own, as readers are told it.
struct DrawnPart {
  std::wstring Name;
  Bounds Place;  // in the window's client area
  LONG Role;     // ROLE_SYSTEM_...
  LONG State;    // STATE_SYSTEM_..., invisible added while the window is hidden
};

// WM_GETOBJECT's answer for the client object of a window of ours that draws `parts` on itself:
// the system's own object for it, with the parts in their places, its children before the
// system's (the window's controls). 0 where the system's DLLs are missing.
LRESULT AnswerDrawnClient(HWND window, WPARAM flags, std::vector<DrawnPart> parts);
// The same for `labels`, static texts.
LRESULT AnswerLabelledClient(HWND window, WPARAM flags, std::span<const TLabel* const> labels);

}  // namespace zorvik
