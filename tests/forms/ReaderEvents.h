// What the readers hear of the board, as the tests write it: each event of the table by its name.
#pragma once

#include <ostream>

#include "forms/Unit1.h"

namespace zorvik {

inline void PrintTo(const ReaderEvent& event, std::ostream* out) {
  static constexpr const char* Kinds[]{"NewTable", "Renamed", "Outcome", "Focus", "News"};
  *out << Kinds[static_cast<int>(event.What)];
  if (event.What != ReaderEvent::Kind::NewTable && event.What != ReaderEvent::Kind::Outcome)
    *out << "(" << event.Cell.Row << "," << event.Cell.Col << ")";
}

namespace heard {

inline ReaderEvent Renamed(CellPos cell) { return {ReaderEvent::Kind::Renamed, cell}; }
inline ReaderEvent Focus(CellPos cell) { return {ReaderEvent::Kind::Focus, cell}; }
inline ReaderEvent News(CellPos cell) { return {ReaderEvent::Kind::News, cell}; }
inline const ReaderEvent Outcome{ReaderEvent::Kind::Outcome};
inline const ReaderEvent NewTable{ReaderEvent::Kind::NewTable};

}  // namespace heard
}  // namespace zorvik
