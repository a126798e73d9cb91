#include "game/Moves.h"

namespace zorvik {
namespace {

Move OpenAt(Game& game, CellPos cell) {
  int32_t& code = game.Field[cell.Row][cell.Col];
  if (code == MineCode) {
    code += OpenedAdd;
    game.GameState = StateOver;
    return {Move::Kind::Ended, {cell}};
  }
  if (code > MineCode) return {};
  Move move{Move::Kind::Opened, {}};
  OpenCell(game, cell.Row, cell.Col, move.cells);
  return move;
}

Move ToggleFlagAt(Game& game, CellPos cell) {
  int32_t& code = game.Field[cell.Row][cell.Col];
  if (code >= FlagAdd) {
    --game.FlagCount;
    if (code - FlagAdd == MineCode) --game.MinesFlagged;
    code -= FlagAdd;
    return {Move::Kind::FlagOff, {cell}};
  }
  ++game.FlagCount;
  if (code == MineCode) ++game.MinesFlagged;
  code += FlagAdd;
  if (game.MinesFlagged == game.MineCount && game.FlagCount == game.MineCount) {
    game.GameState = StateOver;
    return {Move::Kind::Ended, {cell}};
  }
  return {Move::Kind::FlagOn, {cell}};
}

}  // namespace

void OpenCell(Game& game, int32_t Row, int32_t Col, std::vector<CellPos>& opened) {
  int32_t& code = game.Field[Row][Col];
  if (code == 0) {
    // Opened before its neighbours are visited, so every cell opens once and the recursion is
    // at most as deep as the board has cells.
    code = OpenedAdd;
    opened.push_back({Row, Col});
    for (const CellPos n : Neighbours) OpenCell(game, Row + n.Row, Col + n.Col, opened);
  } else if (code < OpenedAdd && code != RingCode) {
    code += OpenedAdd;
    opened.push_back({Row, Col});
  }
}

std::optional<CellPos> CellUnderPixel(const Game& game, int32_t X, int32_t Y) {
  const CellPos cell = MapPress(X, Y);
  if (!IsPlayingCell(game, cell)) return std::nullopt;
  return cell;
}

Move PressCell(Game& game, MouseButton button, std::optional<CellPos> cell) {
  if (game.GameState == StateOver) return {};
  if (game.GameState == StateFresh) game.GameState = StatePlaying;
  if (!cell || !IsPlayingCell(game, *cell)) return {};
  switch (button) {
    case MouseButton::Left:
      return OpenAt(game, *cell);
    case MouseButton::Right:
      return ToggleFlagAt(game, *cell);
    default:
      return {};
  }
}

Move PressBoard(Game& game, MouseButton button, int32_t X, int32_t Y) {
  return PressCell(game, button, CellUnderPixel(game, X, Y));
}

}  // namespace zorvik
