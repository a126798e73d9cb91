// A screen reader's questions to an object through Microsoft Active Accessibility, from a client
// in the test's own process.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "win32/Utf16.h"
#include "win32/WinApi.h"

// After the program's own headers, which take Windows' API as they want it (win32/WinApi.h).
#include <oleacc.h>

namespace zorvik::testing {

inline VARIANT Id(LONG child) {
  VARIANT id{};
  id.vt = VT_I4;
  id.lVal = child;
  return id;
}

// A text of the object or one of its children, "(none)" where it has none.
inline std::string AskText(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*),
                           IAccessible* object, LONG child) {
  BSTR text = nullptr;
  const HRESULT result = (object->*get)(Id(child), &text);
  if (result != S_OK) return result == S_FALSE ? "(none)" : "(failed)";
  const std::string utf8 = ToUtf8(text);
  SysFreeString(text);
  return utf8;
}

inline LONG AskNumber(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*),
                      IAccessible* object, LONG child) {
  VARIANT value{};
  EXPECT_EQ((object->*get)(Id(child), &value), S_OK);
  EXPECT_EQ(value.vt, VT_I4);
  return value.lVal;
}

// The window's client object, as a reader's first look at the window asks for it; the caller
// releases it.
inline IAccessible* AskForClient(HWND window) {
  IAccessible* object = nullptr;
  EXPECT_EQ(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                       reinterpret_cast<void**>(&object)),
            S_OK);
  return object;
}

}  // namespace zorvik::testing
