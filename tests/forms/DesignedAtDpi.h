// The windows' places and font heights written out at the densities the tests run at, 96, 120 and
// 144 pixels per inch, as the classic toolkit scales a form: each designed length times the pixels
// per inch over 96, rounded to the nearest pixel.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "forms/Layouts.h"

namespace zorvik::testing {

template <typename T>
struct AtDpi {
  T At96, At120, At144;
  // At the given pixels per inch; the standard one's where it is none of the three.
  const T& At(int32_t dpi) const { return dpi == 144 ? At144 : dpi == 120 ? At120 : At96; }
};

// Each control's place in its parent, by its designer's name.
inline const std::map<std::string_view, AtDpi<Bounds>> ControlPlaces{
    {"Label1", {{72, 24, 308, 37}, {90, 30, 385, 46}, {108, 36, 462, 56}}},
    {"Label2", {{8, 112, 215, 29}, {10, 140, 269, 36}, {12, 168, 323, 44}}},
    {"Label3", {{256, 112, 185, 29}, {320, 140, 231, 36}, {384, 168, 278, 44}}},
    {"Label4", {{96, 192, 261, 37}, {120, 240, 326, 46}, {144, 288, 392, 56}}},
    {"SpinEdit1", {{40, 152, 121, 22}, {50, 190, 151, 28}, {60, 228, 182, 33}}},
    {"SpinEdit2", {{280, 152, 121, 22}, {350, 190, 151, 28}, {420, 228, 182, 33}}},
    {"SpinEdit3", {{144, 272, 121, 22}, {180, 340, 151, 28}, {216, 408, 182, 33}}},
    {"BitBtn1", {{168, 336, 75, 25}, {210, 420, 94, 31}, {252, 504, 113, 38}}},
    {"Panel1", {{8, 8, 281, 161}, {10, 10, 351, 201}, {12, 12, 422, 242}}},
    {"ProgramIcon", {{8, 8, 65, 57}, {10, 10, 81, 71}, {12, 12, 98, 86}}},
    {"ProductName", {{88, 16, 58, 13}, {110, 20, 73, 16}, {132, 24, 87, 20}}},
    {"Version", {{88, 40, 55, 13}, {110, 50, 69, 16}, {132, 60, 83, 20}}},
    {"Author", {{8, 80, 79, 13}, {10, 100, 99, 16}, {12, 120, 119, 20}}},
    {"Licence", {{8, 104, 97, 26}, {10, 130, 121, 33}, {12, 156, 146, 39}}},
    {"OKButton", {{111, 180, 75, 25}, {139, 225, 94, 31}, {167, 270, 113, 38}}},
};
// The character heights of the designed 11, 24 and 32 pixels.
inline const std::map<int32_t, AtDpi<int32_t>> FontHeights{
    {11, {11, 14, 17}}, {24, {24, 30, 36}}, {32, {32, 40, 48}}};
// The settings window's outer place, the game window's outer corner, the About window's client
// area and a field's step buttons' width.
inline constexpr AtDpi<Bounds> SettingsPlace{
    {253, 210, 470, 404}, {316, 263, 588, 505}, {380, 315, 705, 606}};
inline constexpr AtDpi<Point> GameCorner{{194, 108}, {243, 135}, {291, 162}};
inline constexpr AtDpi<Extent> AboutClient{{298, 213}, {373, 266}, {447, 320}};
inline constexpr AtDpi<int32_t> StepButtonWidth{15, 19, 23};

}  // namespace zorvik::testing
