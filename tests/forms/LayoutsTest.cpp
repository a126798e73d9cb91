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

TEST(FittingRatio, IsTheLargestWholeRatioUpToTheScreensThatFitsAndAtWorstOne) {
  struct Case {
    const char* what;
    Extent available;
    int32_t screenRatio;
    Extent drawn, fixed;
    int32_t ratio;
  };
  const Extent board16{641, 641}, board10{401, 401};
  const Extent menuAndFrame{2 * 10, 2 * (22 + 30 + 4)};  // a menu bar, a frame, at ratio 2
  const Case cases[] = {
      {"a 16 by 16 board at 200% on 1280 by 1024", {1280, 1024}, 2, board16, menuAndFrame, 1},
      {"a 10 by 10 board there fits", {1280, 1024}, 2, board10, menuAndFrame, 2},
      {"a 16 by 16 board at 200% on 1920 by 1080", {1920, 1040}, 2, board16, menuAndFrame, 1},
      {"and on 3840 by 2160", {3840, 2120}, 2, board16, menuAndFrame, 2},
      {"300% where only twice fits", {2560, 1600}, 3, board16, menuAndFrame, 2},
      {"400% where three times fits", {3840, 2160}, 4, {705, 606}, {}, 3},
      {"just fits", {1282 + 20, 1282 + 112}, 2, board16, menuAndFrame, 2},
      {"a pixel short across", {1282 + 19, 1282 + 112}, 2, board16, menuAndFrame, 1},
      {"a pixel short down", {1282 + 20, 1282 + 111}, 2, board16, menuAndFrame, 1},
      {"the settings at 144 dpi and 200% on 1280 by 1024", {1280, 1024}, 2, {705, 606}, {}, 1},
      {"too large even at 1", {800, 600}, 2, board16, menuAndFrame, 1},
      {"the frame alone larger than the area", {100, 100}, 3, {10, 10}, {200, 200}, 1},
      {"a screen of ratio 1", {3840, 2160}, 1, board10, {}, 1},
      {"no screen ratio given", {3840, 2160}, 0, board10, {}, 1},
      {"nothing drawn", {1280, 1024}, 2, {0, 0}, {}, 2},
      {"extreme sizes",
       {INT32_MAX, INT32_MAX},
       INT32_MAX,
       {1, 1},
       {INT32_MIN, INT32_MIN},
       INT32_MAX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FittingRatio(c.available, c.screenRatio, c.drawn, c.fixed), c.ratio) << c.what;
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
