// The windows as a player meets them: created as at start-up, the settings confirmed, the game
// window shown; beeps silenced.
#pragma once

#include <QPushButton>
#include <QtTest>

#include "Beep.h"
#include "Forms.h"
#include "Unit1.h"
#include "Unit3.h"

[[nodiscard]] inline bool OpenGameWindow() {
  zorvik::SetBeepHandler([] {});
  CreateForms();
  Form3->show();
  QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
  return QTest::qWaitForWindowExposed(Form1);
}

inline void CloseWindows() {
  DestroyForms();
  zorvik::SetBeepHandler({});
}
