// The main of a Qt Test program whose windows are the game's: the application started as the
// program starts it, with its session, fonts, scaling and looks.
#pragma once

#include <QtTest>

#include "qt/Application.h"

#define ZORVIK_QTEST_MAIN(TestObject)            \
  int main(int argc, char** argv) {              \
    const auto app = zorvik::StartApplication(); \
    TestObject test;                             \
    return QTest::qExec(&test, argc, argv);      \
  }
