// Draws cells and the board from their codes in one of three modes, through a Canvas.
#pragma once

#include <cstdint>

#include "game/Game.h"
#include "game/Geometry.h"
#include "game/Moves.h"
#include "paint/Canvas.h"

namespace zorvik {

// The painting modes take the values of the game states, so that a repaint passes GameState as
// its mode: a fresh game shows covered, a game in play as played, a finished one revealed.
inline constexpr int32_t ModeCovered = StateFresh;  // every cell covered, whatever its code
inline constexpr int32_t ModePlay = StatePlaying;   // opened cells, numbers, flags; no mines
inline constexpr int32_t ModeReveal = StateOver;    // as play, and every mine shows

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

// Makes the canvas ready to draw the digits of opened cells, drawing nothing
// (Canvas::PrepareText): done once where no one waits for it, the first digit that a press opens
// costs what a later one does.
void PrepareDigits(Canvas& canvas);

// What a move looks like, drawn at once: opened cells in play mode in the order they opened, an
// ended game the whole board revealed, a flag put on in the mode of the game's state, a flag
// taken off as the red square (which lasts until the cell is painted again from its code).
void PaintMove(Canvas& canvas, const Game& game, const Move& move);
// The pixels PaintMove changed, for the front end to show; empty when it drew nothing.
Rect MoveRect(const Game& game, const Move& move);

}  // namespace zorvik
