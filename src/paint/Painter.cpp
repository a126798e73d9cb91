#include "Painter.h"

#include <array>
#include <string>

#include "Geometry.h"

namespace zorvik {
namespace {

constexpr int32_t DigitPoints = 14;

void DrawRect(Canvas& canvas, const CellRect& r) { canvas.Rectangle(r.x1, r.y1, r.x2, r.y2); }

void DrawLine(Canvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// An opened cell: empty, a digit, or what a mine or a flag puts on it.
void DrawOpenedCell(Canvas& canvas, const CellRect& r, int32_t Code, int32_t Mode) {
  const int32_t x0 = r.x1 + 1;
  const int32_t y0 = r.y1 + 1;
  if (Code == OpenedAdd) return;
  if (Code > OpenedAdd && Code < OpenedAdd + MineCode) {
    canvas.SetFontSize(DigitPoints);
    canvas.SetFontColor(Colors::Blue);
    canvas.TextOut(x0 + 3, y0 + 2, std::to_string(Code - OpenedAdd));
    return;
  }
  if (Code >= FlagAdd) DrawFlag(canvas, x0, y0);
  if (Code == OpenedAdd + MineCode) {
    canvas.SetBrushColor(Colors::Red);
    DrawRect(canvas, r);
  }
  // Whatever lies on a mine, the mine shows in the code's last digit.
  if (Code % 10 == MineCode && Mode == ModeReveal) DrawMine(canvas, x0, y0);
}

}  // namespace

void DrawBoard(Canvas& canvas, const Game& game, int32_t Mode) {
  for (int32_t row = 1; row <= game.RowCount; ++row)
    for (int32_t col = 1; col <= game.ColCount; ++col)
      DrawCell(canvas, row, col, game.Field[row][col], Mode);
}

void DrawCell(Canvas& canvas, int32_t Row, int32_t Col, int32_t Code, int32_t Mode) {
  const CellRect r = CellRectOf(Row, Col);
  if (Mode == ModeCovered || Code < OpenedAdd) {
    canvas.SetBrushColor(Colors::Silver);
    DrawRect(canvas, r);
    if (Mode == ModeReveal && Code == MineCode) DrawMine(canvas, r.x1 + 1, r.y1 + 1);
    return;
  }
  canvas.SetBrushColor(Colors::White);
  DrawRect(canvas, r);
  DrawOpenedCell(canvas, r, Code, Mode);
}

void DrawMine(Canvas& canvas, int32_t X0, int32_t Y0) {
  canvas.SetBrushColor(Colors::Green);
  canvas.SetPenColor(Colors::Black);
  canvas.Rectangle(X0 + 16, Y0 + 26, X0 + 24, Y0 + 30);
  canvas.Rectangle(X0 + 8, Y0 + 30, X0 + 16, Y0 + 34);
  canvas.Rectangle(X0 + 24, Y0 + 30, X0 + 32, Y0 + 34);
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
  const std::array<Point, 4> cloth{
      {{X0 + 4, Y0 + 4}, {X0 + 30, Y0 + 12}, {X0 + 4, Y0 + 20}, {X0 + 4, Y0 + 36}}};
  canvas.Polygon(cloth);
  canvas.SetPenColor(Colors::Black);
  DrawLine(canvas, X0 + 4, Y0 + 4, X0 + 4, Y0 + 36);
  canvas.SetPenColor(Colors::White);
  const std::array<Point, 5> letter{{{X0 + 8, Y0 + 14},
                                     {X0 + 8, Y0 + 8},
                                     {X0 + 10, Y0 + 10},
                                     {X0 + 12, Y0 + 8},
                                     {X0 + 12, Y0 + 14}}};
  canvas.Polyline(letter);
  canvas.SetPenColor(Colors::Black);
}

void DrawClearedFlag(Canvas& canvas, int32_t Row, int32_t Col) {
  canvas.SetBrushColor(Colors::Red);
  canvas.SetPenColor(Colors::Black);
  DrawRect(canvas, CellRectOf(Row, Col));
}

}  // namespace zorvik
