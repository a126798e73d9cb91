// Draws cells and the board from their codes in one of three modes, through a Canvas.
#pragma once

#include <cstdint>

#include "Canvas.h"
#include "Game.h"

namespace zorvik {

inline constexpr int32_t ModeCovered = 0;  // every cell covered, whatever its code
inline constexpr int32_t ModePlay = 1;     // opened cells, numbers and flags show; mines do not
inline constexpr int32_t ModeReveal = 2;   // as play, and every mine shows

// Every playing cell, row by row.
void DrawBoard(Canvas& canvas, const Game& game, int32_t Mode);
// One cell from its code alone.
void DrawCell(Canvas& canvas, int32_t Row, int32_t Col, int32_t Code, int32_t Mode);
// The glyphs, with (X0, Y0) the cell's inner corner. Both leave the pen black; the mine leaves
// the brush green, the flag red.
void DrawMine(Canvas& canvas, int32_t X0, int32_t Y0);
void DrawFlag(Canvas& canvas, int32_t X0, int32_t Y0);
// What the player sees of a flag just taken off: the cell's rectangle, red with its outline.
void DrawClearedFlag(Canvas& canvas, int32_t Row, int32_t Col);

}  // namespace zorvik
