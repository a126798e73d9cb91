// The program's texts are UTF-8; the wide Windows API takes UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace zorvik {

std::wstring ToUtf16(std::string_view utf8);

}  // namespace zorvik
