// What a screen reader says of the board, from the model alone, in the program's own language:
// the board as a table of cells, each cell's name (its row and column are the table's), the
// game's end, and the words for a flood.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/Game.h"
#include "game/Geometry.h"

namespace zorvik {

// The board as readers meet it, a table of the playing cells: its name, and its cells in reading
// order, row by row, indexed from 0.
inline constexpr std::string_view BoardName = "Поле";
int32_t CellCount(const Game& game);
int32_t IndexOfCell(const Game& game, CellPos cell);
// None for an index that names no cell.
std::optional<CellPos> CellOfIndex(const Game& game, int32_t index);
// A step from a cell as readers walk a table: to a neighbour by the arrows, stopping at the
// board's edges, or to the next or previous cell in reading order. None past the edge.
enum class CellStep { Left, Right, Up, Down, Next, Previous };
std::optional<CellPos> StepFrom(const Game& game, CellPos cell, CellStep step);

// What the cell shows: covered, a flag, its count or empty, a mine, the mine that lost the game.
std::string CellName(const Game& game, CellPos cell);
// "Поражение" or "Победа" once the game is over; empty before.
std::string GameOutcome(const Game& game);
// Whether a cell renamed from `before` to `after` was opened: covered, and now its count or empty.
bool OpenedBetween(const std::string& before, const std::string& after);
// The cells a flood opened, as said after it: "открыто 23 клетки", "открыта 21 клетка".
std::string CellsOpened(int32_t count);
// A new game, with the board's size across by down: "Новая игра, поле 16 на 6".
std::string NewGameNews(const Game& game);
// What a press on a finished game is told, which the game ignores: that it is over, and the menu
// item that begins a new one.
inline constexpr std::string_view GameOverHint =
    "Игра окончена, новая игра в меню Файл, пункт Новая игра";

}  // namespace zorvik
