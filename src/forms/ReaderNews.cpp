#include "forms/ReaderNews.h"

#include <utility>

namespace zorvik {

NamesTold::Changes NamesTold::Update(const Game& game) {
  Changes changes;
  const bool newBoard = game.RowCount != rows_ || game.ColCount != cols_;
  changes.NewBoard = newBoard;
  rows_ = game.RowCount;
  cols_ = game.ColCount;
  names_.resize(static_cast<size_t>(rows_ * cols_));
  for (int32_t row = 1; row <= rows_; ++row)
    for (int32_t col = 1; col <= cols_; ++col) {
      std::string name = CellName(game, {row, col});
      std::string& told = names_[static_cast<size_t>((row - 1) * cols_ + col - 1)];
      if (!newBoard && name == told) continue;
      if (!newBoard && OpenedBetween(told, name)) ++changes.Opened;
      told = std::move(name);
      if (!newBoard) changes.Cells.push_back({row, col});
    }
  std::string outcome = GameOutcome(game);
  changes.Outcome = outcome != outcome_;
  outcome_ = std::move(outcome);
  return changes;
}

void ReaderNews::Asked(const Game& game) {
  listening_ = true;
  names_.Update(game);
}

ReaderNews::News ReaderNews::Since(const Game& game, CellPos before, CellPos now) {
  if (!listening_) return {};
  NamesTold::Changes changes = names_.Update(game);
  // A press leaves the game begun, and changes the cell pressed, where the cursor now is; a new
  // game or a new board renames cells too, but leaves the game fresh.
  const bool pressed = game.GameState != StateFresh && (!changes.Cells.empty() || changes.Outcome);
  if (pressed) {
    pressed_ = now;
    pressNews_ = CellName(game, now);
    if (changes.Outcome) pressNews_ = GameOutcome(game) + ", " + pressNews_;
    if (changes.Opened > 1) pressNews_ += ", " + CellsOpened(changes.Opened);
  } else if (now != before || game.GameState == StateFresh) {
    pressNews_.clear();
  }
  return {std::move(changes.Cells), changes.NewBoard, changes.Outcome, now != before, pressed};
}

const std::string& ReaderNews::DescriptionOf(CellPos cell) const {
  static const std::string none;
  return cell == pressed_ ? pressNews_ : none;
}

}  // namespace zorvik
