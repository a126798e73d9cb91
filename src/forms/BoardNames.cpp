#include "forms/BoardNames.h"

#include <string_view>
#include <utility>

namespace zorvik {

namespace {

// What a covered cell is called, and whether a name is that of an opened cell's count.
constexpr std::string_view Covered = "закрыта";
bool ShowsCount(const std::string& name) {
  return name == "пусто" || (name.size() == 1 && name[0] >= '1' && name[0] <= '8');
}

}  // namespace

int32_t CellCount(const Game& game) { return game.RowCount * game.ColCount; }

int32_t IndexOfCell(const Game& game, CellPos cell) {
  return (cell.Row - 1) * game.ColCount + cell.Col - 1;
}

std::optional<CellPos> CellOfIndex(const Game& game, int32_t index) {
  if (index < 0 || index >= CellCount(game)) return std::nullopt;
  return CellPos{index / game.ColCount + 1, index % game.ColCount + 1};
}

std::optional<CellPos> StepFrom(const Game& game, CellPos cell, CellStep step) {
  const auto within = [&](CellPos to) -> std::optional<CellPos> {
    if (!IsPlayingCell(game, to)) return std::nullopt;
    return to;
  };
  switch (step) {
    case CellStep::Left:
      return within({cell.Row, cell.Col - 1});
    case CellStep::Right:
      return within({cell.Row, cell.Col + 1});
    case CellStep::Up:
      return within({cell.Row - 1, cell.Col});
    case CellStep::Down:
      return within({cell.Row + 1, cell.Col});
    case CellStep::Next:
      return CellOfIndex(game, IndexOfCell(game, cell) + 1);
    case CellStep::Previous:
      return CellOfIndex(game, IndexOfCell(game, cell) - 1);
  }
  return std::nullopt;
}

std::string CellName(const Game& game, CellPos cell) {
  // The words follow what the painter shows in the mode of the game's state.
  const int32_t code = game.Field[cell.Row][cell.Col];
  const bool over = game.GameState == StateOver;
  if (game.GameState == StateFresh || code < OpenedAdd)
    return std::string(over && code == MineCode ? "мина" : Covered);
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

bool OpenedBetween(const std::string& before, const std::string& after) {
  return before == Covered && ShowsCount(after);
}

std::string CellsOpened(int32_t count) {
  // Russian counts take the noun's singular after 1, 21, 31…, its genitive singular after 2 to 4,
  // 22 to 24…, and its genitive plural after the rest, 11 to 14 among them.
  const int32_t last = count % 10;
  const bool teen = count % 100 / 10 == 1;
  const std::string number = std::to_string(count);
  if (last == 1 && !teen) return "открыта " + number + " клетка";
  if (last >= 2 && last <= 4 && !teen) return "открыто " + number + " клетки";
  return "открыто " + number + " клеток";
}

std::string NewGameNews(const Game& game) {
  // Across first, as the settings window asks for them.
  return "Новая игра, поле " + std::to_string(game.ColCount) + " на " +
         std::to_string(game.RowCount);
}

}  // namespace zorvik
