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

ReaderNews::News ReaderNews::Since(const Game& game, CellPos before, CellPos now, Cause cause) {
  if (!listening_) {
    // The game a reader first meets is new to it: it is told as the board takes the focus.
    KeepNews(now, cause == Cause::NewGame ? NewGameNews(game) : std::string(), cause);
    return {};
  }
  NamesTold::Changes changes = names_.Update(game);
  // A press that moved the game changes the cell pressed, where the cursor now is, or ends the
  // game; a finished game ignores a press, and says so.
  const bool moved = cause == Cause::Press && (!changes.Cells.empty() || changes.Outcome);
  std::string news;
  if (moved) {
    news = CellName(game, now);
    if (changes.Outcome) news = GameOutcome(game) + ", " + news;
    if (changes.Opened > 1) news += ", " + CellsOpened(changes.Opened);
  } else if (cause == Cause::Press && game.GameState == StateOver) {
    news = std::string(GameOverHint);
  } else if (cause == Cause::NewGame) {
    news = NewGameNews(game);
  }
  const bool hasNews = !news.empty();
  KeepNews(now, std::move(news), cause);
  return {std::move(changes.Cells), changes.NewBoard, changes.Outcome, now != before, hasNews};
}

void ReaderNews::KeepNews(CellPos cell, std::string news, Cause cause) {
  cell_ = cell;
  news_ = std::move(news);
  newGame_ = cause == Cause::NewGame;
}

std::string ReaderNews::TakeDescriptionOf(CellPos cell) {
  if (cell != cell_) return {};
  return std::exchange(news_, {});
}

}  // namespace zorvik
