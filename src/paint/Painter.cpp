/*
 * Turns cell codes into canvas calls: first a silver or white square, then whatever the code and
 * the mode put on it. DrawBoard and the opened and flag-on moves of PaintMove go through DrawCell,
 * so a full repaint and a single move follow the same rules; a flag taken off is drawn without
 * looking at the code. Brush, pen and font stay set on the canvas from one call to the next.
 * DrawCell picks a brush but no pen, so the glyph functions must hand the pen back black.
 */
#include "paint/Painter.h"

#include <array>
#include <string>

#include "game/Geometry.h"

namespace zorvik {
namespace {

constexpr int32_t DigitPoints = 14;

void DrawRect(Canvas& canvas, const Rect& r) { canvas.Rectangle(r.X1, r.Y1, r.X2, r.Y2); }

// The font and colour of an opened cell's digit.
void UseDigitFont(Canvas& canvas) {
  canvas.SetFontSize(DigitPoints);
  canvas.SetFontColor(Colors::Blue);
}

void DrawLine(Canvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// An opened cell: empty, a digit, or what a mine or a flag puts on it.
void DrawOpenedCell(Canvas& canvas, const Rect& r, int32_t Code, int32_t Mode) {
  const int32_t x0 = r.X1 + 1;
  const int32_t y0 = r.Y1 + 1;
  if (Code == OpenedAdd) return;
  // Codes from OpenedAdd + 1 to OpenedAdd + MineCode - 1 are digits: OpenedAdd + 3 prints "3". The
  // brush is still the white that DrawCell set, which becomes the text's background.
  if (Code > OpenedAdd && Code < OpenedAdd + MineCode) {
    UseDigitFont(canvas);
    canvas.TextOut(x0 + 3, y0 + 2, std::to_string(Code - OpenedAdd));
    return;
  }
  // The flag comes before the mine, so on a revealed flagged mine the mine's shapes lie over the
  // flag.
  if (Code >= FlagAdd) DrawFlag(canvas, x0, y0);
  // An opened mine: the red square replaces the white one that DrawCell has just drawn. In play
  // mode no mine is put on it.
  if (Code == OpenedAdd + MineCode) {
    canvas.SetBrushColor(Colors::Red);
    DrawRect(canvas, r);
  }
  // Whatever lies on a mine, the mine shows in the code's last digit.
  if (Code % 10 == MineCode && Mode == ModeReveal) DrawMine(canvas, x0, y0);
}

}  // namespace

void DrawBoard(Canvas& canvas, const Game& game, int32_t Mode) {
  // Playing cells are numbered from 1, so both bounds are inclusive.
  for (int32_t row = 1; row <= game.RowCount; ++row)
    for (int32_t col = 1; col <= game.ColCount; ++col)
      DrawCell(canvas, row, col, game.Field[row][col], Mode);
}

void DrawCell(Canvas& canvas, int32_t Row, int32_t Col, int32_t Code, int32_t Mode) {
  const Rect r = CellRect(Row, Col);
  // Covered mode hides even opened codes. In the other modes a code below OpenedAdd is a closed
  // cell, and revealing adds a mine only where the code is exactly MineCode.
  if (Mode == ModeCovered || Code < OpenedAdd) {
    canvas.SetBrushColor(Colors::Silver);
    DrawRect(canvas, r);
    if (Mode == ModeReveal && Code == MineCode) DrawMine(canvas, r.X1 + 1, r.Y1 + 1);
    return;
  }
  canvas.SetBrushColor(Colors::White);
  DrawRect(canvas, r);
  DrawOpenedCell(canvas, r, Code, Mode);
}

// Brush, size and colour must match what DrawOpenedCell draws with, since PixelCanvas passes all
// three to its renderer. The loop covers the same digits that DrawOpenedCell can print.
void PrepareDigits(Canvas& canvas) {
  canvas.SetBrushColor(Colors::White);  // an opened cell's, which the digit is drawn on
  UseDigitFont(canvas);
  for (int32_t count = 1; count < MineCode; ++count) canvas.PrepareText(std::to_string(count));
}

void DrawMine(Canvas& canvas, int32_t X0, int32_t Y0) {
  canvas.SetBrushColor(Colors::Green);
  canvas.SetPenColor(Colors::Black);
  canvas.Rectangle(X0 + 16, Y0 + 26, X0 + 24, Y0 + 30);
  canvas.Rectangle(X0 + 8, Y0 + 30, X0 + 16, Y0 + 34);
  canvas.Rectangle(X0 + 24, Y0 + 30, X0 + 32, Y0 + 34);
  // The box's centre is (X0 + 20, Y0 + 36). The rays point right and then left from it, and the
  // arc runs counter-clockwise, so this is the upper half of the ellipse.
  canvas.Pie(X0 + 6, Y0 + 28, X0 + 34, Y0 + 44, X0 + 34, Y0 + 36, X0 + 6, Y0 + 36);
  DrawLine(canvas, X0 + 12, Y0 + 32, X0 + 26, Y0 + 32);
  DrawLine(canvas, X0 + 8, Y0 + 36, X0 + 32, Y0 + 36);
  DrawLine(canvas, X0 + 20, Y0 + 22, X0 + 20, Y0 + 26);
  DrawLine(canvas, X0 + 8, Y0 + 30, X0 + 6, Y0 + 28);
  DrawLine(canvas, X0 + 32, Y0 + 30, X0 + 34, Y0 + 28);
}

void DrawFlag(Canvas& canvas, int32_t X0, int32_t Y0) {
  canvas.SetBrushColor(Colors::Red);
  canvas.SetPenColor(Colors::Red);
  // The first three points make the cloth; the fourth takes the outline down to the foot of the
  // pole and back up along X0 + 4.
  const std::array<Point, 4> cloth{
      {{X0 + 4, Y0 + 4}, {X0 + 30, Y0 + 12}, {X0 + 4, Y0 + 20}, {X0 + 4, Y0 + 36}}};
  canvas.Polygon(cloth);
  canvas.SetPenColor(Colors::Black);
  // Drawn after the polygon, so that the black pole covers its red left edge.
  DrawLine(canvas, X0 + 4, Y0 + 4, X0 + 4, Y0 + 36);
  canvas.SetPenColor(Colors::White);
  const std::array<Point, 5> letter{{{X0 + 8, Y0 + 14},
                                     {X0 + 8, Y0 + 8},
                                     {X0 + 10, Y0 + 10},
                                     {X0 + 12, Y0 + 8},
                                     {X0 + 12, Y0 + 14}}};
  canvas.Polyline(letter);
  // DrawCell sets no pen, so a white one left here would give the next cells white outlines.
  canvas.SetPenColor(Colors::Black);
}

void DrawClearedFlag(Canvas& canvas, int32_t Row, int32_t Col) {
  canvas.SetBrushColor(Colors::Red);
  canvas.SetPenColor(Colors::Black);
  DrawRect(canvas, CellRect(Row, Col));
}

void PaintMove(Canvas& canvas, const Game& game, const Move& move) {
  switch (move.kind) {
    case Move::Kind::Nothing:
      return;
    case Move::Kind::Opened:
      for (const CellPos cell : move.cells)
        DrawCell(canvas, cell.Row, cell.Col, game.Field[cell.Row][cell.Col], ModePlay);
      return;
    case Move::Kind::Ended:
      DrawBoard(canvas, game, ModeReveal);
      return;
    case Move::Kind::FlagOn: {
      // A flag move must carry its cell: front() on an empty list is undefined.
      const CellPos cell = move.cells.front();
      DrawCell(canvas, cell.Row, cell.Col, game.Field[cell.Row][cell.Col], game.GameState);
      return;
    }
    case Move::Kind::FlagOff:
      DrawClearedFlag(canvas, move.cells.front().Row, move.cells.front().Col);
      return;
  }
}

Rect MoveRect(const Game& game, const Move& move) {
  if (move.kind == Move::Kind::Ended) return BoardRect(game.RowCount, game.ColCount);
  // Union has to treat this empty start as adding nothing, or the result would stretch to take it
  // in.
  Rect changed{};
  for (const CellPos cell : move.cells) changed = Union(changed, CellRect(cell.Row, cell.Col));
  return changed;
}

}  // namespace zorvik
