#include <gtest/gtest.h>

#include "forms/Layouts.h"

using namespace zorvik;

TEST(ScaleToDpi, RoundsToTheNearestPixel) {
  struct Case {
    int32_t length, dpi, scaled;
  };
  const Case cases[] = {{470, 96, 470}, {470, 120, 588}, {11, 120, 14}, {11, 144, 17},
                        {55, 120, 69},  {13, 120, 16},   {0, 144, 0},   {-8, 120, -10}};
  for (const Case c : cases)
    EXPECT_EQ(ScaleToDpi(c.length, c.dpi), c.scaled) << c.length << " at " << c.dpi;
}

TEST(PlaceInside, MovesAWindowAsLittleAsItMustToLieOnTheScreen) {
  struct Case {
    const char* what;
    Bounds window, area, placed;
  };
  const Bounds screen{0, 0, 1280, 1024};
  const Case cases[] = {
      {"fits where designed", {253, 210, 470, 404}, screen, {253, 210, 470, 404}},
      {"just fits at the far corner", {810, 620, 470, 404}, screen, {810, 620, 470, 404}},
      {"past the right and bottom edges", {506, 420, 936, 782}, screen, {344, 242, 936, 782}},
      {"left of and above the area", {-30, -5, 400, 300}, screen, {0, 0, 400, 300}},
      {"larger than the area: its corner stays",
       {506, 420, 2000, 1500},
       screen,
       {0, 0, 2000, 1500}},
      {"a taskbar on the left and top",
       {10, 10, 400, 300},
       {60, 30, 1220, 994},
       {60, 30, 400, 300}},
      {"a second screen to the right",
       {1300, 50, 400, 300},
       {1280, 0, 1024, 768},
       {1300, 50, 400, 300}},
      {"extreme coordinates", {INT32_MAX, INT32_MIN, 400, 300}, screen, {880, 0, 400, 300}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceInside(c.window, c.area), c.placed) << c.what;
}

TEST(CentreIn, CentresTheOuterSizeWithTheOddPixelRightAndBelow) {
  struct Case {
    const char* what;
    int32_t width, height;
    Bounds area, centred;
  };
  const Case cases[] = {
      {"even leftovers", 304, 238, {0, 0, 1024, 768}, {360, 265, 304, 238}},
      {"odd leftovers", 304, 238, {0, 0, 1023, 767}, {359, 264, 304, 238}},
      {"a screen not at the origin", 300, 200, {1280, 0, 1024, 768}, {1642, 284, 300, 200}},
      {"larger than the screen", 1100, 800, {0, 0, 1024, 768}, {-38, -16, 1100, 800}},
  };
  for (const Case& c : cases) EXPECT_EQ(CentreIn(c.width, c.height, c.area), c.centred) << c.what;
}
