#include "Moves.h"

#include <array>

namespace zorvik {
namespace {

struct Offset {
  int32_t dRow;
  int32_t dCol;
};

// left, up, right, down, up-left, up-right, down-left, down-right
constexpr std::array<Offset, 8> FloodOrder{
    {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

bool IsPlayingCell(const Game& game, CellPos cell) {
  return cell.Row >= 1 && cell.Row <= game.RowCount && cell.Col >= 1 && cell.Col <= game.ColCount;
}

Move OpenAt(Game& game, CellPos cell) {
  int32_t& code = game.Field[cell.Row][cell.Col];
  Move move;
  if (code == MineCode) {
    code += OpenedAdd;
    game.GameState = StateOver;
    move.paint = Move::Paint::Board;
  } else if (code < MineCode) {
    OpenCell(game, cell.Row, cell.Col, move.opened);
    move.paint = Move::Paint::Opened;
  }
  return move;
}

Move ToggleFlagAt(Game& game, CellPos cell) {
  int32_t& code = game.Field[cell.Row][cell.Col];
  if (code >= FlagAdd) {
    --game.FlagCount;
    if (code - FlagAdd == MineCode) --game.MinesFlagged;
    code -= FlagAdd;
    return {Move::Paint::ClearedFlag, cell, {}};
  }
  ++game.FlagCount;
  if (code == MineCode) ++game.MinesFlagged;
  code += FlagAdd;
  if (game.MinesFlagged == game.MineCount && game.FlagCount == game.MineCount) {
    game.GameState = StateOver;
    return {Move::Paint::Board, cell, {}};
  }
  return {Move::Paint::Cell, cell, {}};
}

}  // namespace

void OpenCell(Game& game, int32_t Row, int32_t Col, std::vector<CellPos>& opened) {
  int32_t& code = game.Field[Row][Col];
  if (code == 0) {
    // Opened before its neighbours are visited, so every cell opens once and the recursion is
    // at most as deep as the board has cells.
    code = OpenedAdd;
    opened.push_back({Row, Col});
    for (const Offset& n : FloodOrder) OpenCell(game, Row + n.dRow, Col + n.dCol, opened);
  } else if (code < OpenedAdd && code != RingCode) {
    code += OpenedAdd;
    opened.push_back({Row, Col});
  }
}

Move PressBoard(Game& game, MouseButton button, int32_t X, int32_t Y) {
  if (game.GameState == StateOver) return {};
  if (game.GameState == StateFresh) game.GameState = StatePlaying;
  const CellPos cell = MapPress(X, Y);
  if (!IsPlayingCell(game, cell)) return {};
  switch (button) {
    case MouseButton::Left:
      return OpenAt(game, cell);
    case MouseButton::Right:
      return ToggleFlagAt(game, cell);
    default:
      return {};
  }
}

}  // namespace zorvik
