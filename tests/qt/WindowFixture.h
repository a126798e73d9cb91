// The windows as a player meets them: created as at start-up, the settings confirmed, the game
// window shown; beeps silenced.
#pragma once

#include <QPushButton>
#include <QtTest>

#include "forms/Beep.h"
#include "forms/Unit1.h"
#include "game/Geometry.h"
#include "qt/Forms.h"
#include "qt/Looks.h"
#include "qt/QtCanvas.h"
#include "qt/Unit1.h"
#include "qt/Unit3.h"

// The board's part of the game window's surface.
inline QImage BoardPart() {
  const zorvik::Game& game = zorvik::Form1->game();
  return zorvik::Form1->board()->surface().copy(0, 0, zorvik::BoardPixels(game.ColCount),
                                                zorvik::BoardPixels(game.RowCount));
}

// The board as a whole-board repaint from the model draws it.
inline QImage FreshBoard() {
  const zorvik::Game& game = zorvik::Form1->game();
  QImage image(zorvik::BoardPixels(game.ColCount), zorvik::BoardPixels(game.RowCount),
               QImage::Format_RGB32);
  zorvik::QtCanvas canvas(image, zorvik::Form1->font());
  canvas.SetPixelsPerInch(zorvik::FormsDpi());
  zorvik::PaintBoard(canvas, game, zorvik::Form1->cursor());
  return image;
}

[[nodiscard]] inline bool OpenGameWindow() {
  zorvik::SetBeepHandler([] {});
  zorvik::CreateForms();
  zorvik::Form3->show();
  QTest::mouseClick(zorvik::Form3->BitBtn1, Qt::LeftButton);
  return QTest::qWaitForWindowExposed(zorvik::Form1);
}

inline void CloseWindows() {
  zorvik::DestroyForms();
  zorvik::SetBeepHandler({});
}
