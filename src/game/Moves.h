// The player's presses on the board: opening (with the flood of an empty region), flags, loss
// and win. The model only changes and says what happened; the painter shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Game.h"
#include "game/Geometry.h"

namespace zorvik {

enum class MouseButton { Left, Right, Middle, Other };

struct Move {
  enum class Kind {
    Nothing,  // the press changed nothing on the board
    Opened,   // cells were opened
    Ended,    // the game was lost or won
    FlagOn,   // a flag went on a cell
    FlagOff,  // a flag came off a cell
  };
  Kind kind = Kind::Nothing;
  // The cells concerned: those opened in the order they opened, or the one cell pressed.
  std::vector<CellPos> cells;
};

// Opens the cell and, from an empty cell, its neighbours, appending each cell to `opened` the
// moment it opens. The ring's -3 stops the flood at the board's edge and flags stop it inside.
void OpenCell(Game& game, int32_t Row, int32_t Col, std::vector<CellPos>& opened);

// The playing cell that a press at client pixel (X, Y) lands on (MapPress); none off the playing
// cells, on the ring or beyond it.
std::optional<CellPos> CellUnderPixel(const Game& game, int32_t X, int32_t Y);

// A press of `button` on a playing cell, or on none where it landed off them. A finished game
// ignores it; a fresh game starts on any press. A press on no cell changes nothing else: a right
// press on the ring would otherwise leave an invisible flag there that no new game clears and that
// keeps the game from being won.
Move PressCell(Game& game, MouseButton button, std::optional<CellPos> cell);

// A press at client pixel (X, Y): on the cell under it.
Move PressBoard(Game& game, MouseButton button, int32_t X, int32_t Y);

}  // namespace zorvik
