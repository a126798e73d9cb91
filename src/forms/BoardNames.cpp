#include "forms/BoardNames.h"

#include <utility>

namespace zorvik {

std::string CellName(const Game& game, CellPos cell) {
  // The words follow what the painter shows in the mode of the game's state.
  const int32_t code = game.Field[cell.Row][cell.Col];
  const bool over = game.GameState == StateOver;
  if (game.GameState == StateFresh || code < OpenedAdd)
    return over && code == MineCode ? "мина" : "закрыта";
  if (code >= FlagAdd) return over && code % 10 == MineCode ? "флажок на мине" : "флажок";
  if (code == OpenedAdd + MineCode) return "взорванная мина";
  if (code == OpenedAdd) return "пусто";
  return std::to_string(code - OpenedAdd);
}

std::string GameOutcome(const Game& game) {
  if (game.GameState != StateOver) return {};
  for (int32_t row = 1; row <= game.RowCount; ++row)
    for (int32_t col = 1; col <= game.ColCount; ++col)
      if (game.Field[row][col] == OpenedAdd + MineCode) return "Поражение";
  return "Победа";
}

BoardNames::Changes BoardNames::Update(const Game& game) {
  Changes changes;
  const bool newBoard = game.RowCount != rows_ || game.ColCount != cols_;
  rows_ = game.RowCount;
  cols_ = game.ColCount;
  names_.resize(static_cast<size_t>(rows_ * cols_));
  for (int32_t row = 1; row <= rows_; ++row)
    for (int32_t col = 1; col <= cols_; ++col) {
      std::string name = CellName(game, {row, col});
      std::string& told = names_[static_cast<size_t>((row - 1) * cols_ + col - 1)];
      if (!newBoard && name == told) continue;
      told = std::move(name);
      changes.Cells.push_back({row, col});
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
  BoardNames::Changes changes = names_.Update(game);
  return {std::move(changes.Cells), changes.Outcome, now != before};
}

}  // namespace zorvik
