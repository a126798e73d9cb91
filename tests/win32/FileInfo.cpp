// What Windows reads of a program's file, as the system's own tools read it, for the packages'
// test: its version resource (GetFileVersionInfoW, as a file's properties show it) and, from the
// manifest among its resources, the rights it asks to run with and the Windows versions it says
// it was made for (the activation context that the loader makes of that manifest).
// Usage: file_info FILE; prints NAME=VALUE lines in UTF-8.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Print(const std::wstring& name, const std::wstring& value) {
  const std::wstring line = name + L"=" + value + L"\n";
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), utf8.data(), size, nullptr,
                      nullptr);
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

std::wstring Dotted(DWORD high, DWORD low) {
  return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." +
         std::to_wstring(HIWORD(low)) + L"." + std::to_wstring(LOWORD(low));
}

// The fixed versions, then each string of the first translation that the resource lists.
void PrintVersionResource(const wchar_t* file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
  std::vector<BYTE> data(size);
  if (size == 0 || !GetFileVersionInfoW(file, 0, size, data.data())) return;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
    Print(L"FixedFileVersion", Dotted(fixed->dwFileVersionMS, fixed->dwFileVersionLS));
    Print(L"FixedProductVersion", Dotted(fixed->dwProductVersionMS, fixed->dwProductVersionLS));
  }
  const WORD* translation = nullptr;
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(const_cast<WORD**>(&translation)), &length) ||
      length < 4)
    return;
  wchar_t block[32];
  std::swprintf(block, std::size(block), L"\\StringFileInfo\\%04x%04x\\", translation[0],
                translation[1]);
  for (const wchar_t* name :
       {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
        L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
    wchar_t* value = nullptr;
    if (VerQueryValueW(data.data(), (std::wstring(block) + name).c_str(),
                       reinterpret_cast<void**>(&value), &length) &&
        length > 0)
      Print(name, value);
  }
}

// The manifest's run level and supported Windows versions, from the activation context made of
// the file's manifest resource.
void PrintManifest(const wchar_t* file) {
  ACTCTXW request{};
  request.cbSize = sizeof request;
  request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
  request.lpSource = file;
  request.lpResourceName = CREATEPROCESS_MANIFEST_RESOURCE_ID;
  const HANDLE context = CreateActCtxW(&request);
  if (context == INVALID_HANDLE_VALUE) return;
  ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION level{};
  SIZE_T written = 0;
  if (QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext, &level,
                   sizeof level, &written)) {
    const wchar_t* names[] = {L"unspecified", L"asInvoker", L"highestAvailable",
                              L"requireAdministrator"};
    Print(L"RunLevel", level.RunLevel < std::size(names) ? names[level.RunLevel] : L"?");
    Print(L"UiAccess", level.UiAccess ? L"true" : L"false");
  }
  // Two layouts of the elements: a GUID and a type, 20 bytes from the fifth byte on; and, in
  // later Windows (and Wine), with the version the program was tested on too, 32 bytes aligned to
  // 8, from the ninth. Which one is told by the size the call wrote.
  std::vector<BYTE> buffer(4096);
  if (QueryActCtxW(0, context, nullptr, CompatibilityInformationInActivationContext, buffer.data(),
                   buffer.size(), &written)) {
    DWORD count = 0;
    std::memcpy(&count, buffer.data(), sizeof count);
    const bool old = written == sizeof count + 20 * count;
    const SIZE_T first = old ? 4 : 8, stride = old ? 20 : 32;
    for (DWORD i = 0; i < count && first + i * stride + sizeof(GUID) <= written; ++i) {
      GUID id;
      std::memcpy(&id, buffer.data() + first + i * stride, sizeof id);
      wchar_t text[40];
      std::swprintf(text, std::size(text), L"{%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}",
                    id.Data1, id.Data2, id.Data3, id.Data4[0], id.Data4[1], id.Data4[2],
                    id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
      Print(L"SupportedOS", text);
    }
  }
  ReleaseActCtx(context);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: file_info FILE\n", stderr);
    return 2;
  }
  PrintVersionResource(argv[1]);
  PrintManifest(argv[1]);
  return 0;
}
