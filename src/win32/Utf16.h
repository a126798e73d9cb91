// The program's texts are UTF-8; the wide Windows API takes and gives UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace zorvik {

std::wstring ToUtf16(std::string_view utf8);
std::string ToUtf8(std::wstring_view utf16);

}  // namespace zorvik
