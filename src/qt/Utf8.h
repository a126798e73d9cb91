// The program's texts, kept in UTF-8, as Qt's strings.
#pragma once

#include <QString>
#include <string_view>

namespace zorvik {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace zorvik
