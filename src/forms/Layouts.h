// The forms as they were designed, at 96 pixels per inch: captions, menus, places, sizes, fonts
// and colours of the three windows and their controls. Every front end builds its windows from
// these, and scales them once at start-up where the system's fonts are larger. Texts are UTF-8.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/Game.h"
#include "paint/Canvas.h"

namespace zorvik {

// A control's left-top corner in its parent's client area, or a window's outer corner on the
// screen, and its size.
struct Bounds {
  int32_t Left, Top, Width, Height;
  bool operator==(const Bounds&) const = default;
};

struct FontLayout {
  int32_t Height = 11;  // the character height in pixels
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool operator==(const FontLayout&) const = default;
};

struct ControlLayout {
  std::string_view Name;  // the designer's name of the control
  std::string_view Text;
  Bounds Place;
  FontLayout Font{};
  std::optional<Color> Colour{};  // the text colour; none for the system's window-text colour
  bool WordWrap = false;          // a label's text broken into lines at its width
};

struct FieldLayout {
  ControlLayout Control;
  int32_t MinValue, MaxValue;
};

inline constexpr int32_t DesignedDpi = 96;
inline constexpr std::string_view WindowFace = "MS Sans Serif";

// A designed length at the screen's pixels per inch, rounded to the nearest pixel as the classic
// Windows scaling does (MulDiv).
constexpr int32_t ScaleToDpi(int32_t length, int32_t dpi) {
  const int64_t scaled = int64_t{length} * dpi;
  const int64_t half = DesignedDpi / 2;
  return static_cast<int32_t>(scaled >= 0 ? (scaled + half) / DesignedDpi
                                          : -((-scaled + half) / DesignedDpi));
}

constexpr Bounds ScaleToDpi(const Bounds& b, int32_t dpi) {
  return {ScaleToDpi(b.Left, dpi), ScaleToDpi(b.Top, dpi), ScaleToDpi(b.Width, dpi),
          ScaleToDpi(b.Height, dpi)};
}

// Where a window of the given outer bounds opens on a screen whose available area is `area`: where
// it was placed when it fits there, else moved as little as possible to lie inside; a window
// larger than the area keeps its top-left corner in it.
constexpr Bounds PlaceInside(const Bounds& window, const Bounds& area) {
  const auto fit = [](int32_t position, int32_t size, int32_t start, int32_t length) {
    const int64_t last = int64_t{start} + length - size;  // the furthest it may lie
    return static_cast<int32_t>(std::max<int64_t>(std::min<int64_t>(position, last), start));
  };
  return {fit(window.Left, window.Width, area.Left, area.Width),
          fit(window.Top, window.Height, area.Top, area.Height), window.Width, window.Height};
}

// A width and a height in pixels.
struct Extent {
  int32_t Width, Height;
};

// The whole ratio a window is drawn at on a screen of `screenRatio` device pixels to the pixel:
// the largest, up to the screen's, at which it fits the screen's available area, and 1 where
// none does. A smaller ratio keeps every pixel a square block and every part of the window within
// reach. All in the screen's own pixels: `drawn` is what the ratio scales, as at ratio 1 (the
// board, a window's layout), `fixed` what it leaves as it is (the frame drawn round the window,
// a menu bar drawn at the screen's ratio).
constexpr int32_t FittingRatio(Extent available, int32_t screenRatio, Extent drawn, Extent fixed) {
  const auto most = [](int32_t room, int32_t fixedPart, int32_t drawnPart) {
    return drawnPart > 0 ? (int64_t{room} - fixedPart) / drawnPart : INT64_MAX;
  };
  const int64_t fitting =
      std::min({int64_t{screenRatio}, most(available.Width, fixed.Width, drawn.Width),
                most(available.Height, fixed.Height, drawn.Height)});
  return static_cast<int32_t>(std::max<int64_t>(fitting, 1));
}

// A window of the given outer size centred on `area`; an odd pixel left over goes to its right and
// bottom.
constexpr Bounds CentreIn(int32_t width, int32_t height, const Bounds& area) {
  return {area.Left + (area.Width - width) / 2, area.Top + (area.Height - height) / 2, width,
          height};
}

// A label's place once its text is measured in its font, as the classic labels size themselves
// to their text: a line of text widens the label where it needs more room than the box gives; a
// word-wrapped text keeps the box's width and lengthens the label where its lines need more.
constexpr Bounds FitLabel(const ControlLayout& label, const Bounds& box, int32_t textWidth,
                          int32_t wrappedHeight) {
  if (label.WordWrap) return {box.Left, box.Top, box.Width, std::max(box.Height, wrappedHeight)};
  return {box.Left, box.Top, std::max(box.Width, textWidth), box.Height};
}

// An item of a menu bar: a top-level item opens a submenu of the items that follow it. Items carry
// the designer's names, N1 to N7, and are told apart by their number; a separator's caption is
// "-". No item has a shortcut key or an access letter.
struct MenuItemLayout {
  std::string_view Name;
  int32_t Number;
  std::string_view Caption;
  bool TopLevel = false;
  constexpr bool IsSeparator() const { return Caption == "-"; }
};

// The game window: its client area is the board's, whatever the dpi.
namespace Form1Layout {
inline constexpr std::string_view Caption = "Зорвик";
inline constexpr int32_t Left = 194;
inline constexpr int32_t Top = 108;
// Where the window first opens: its outer corner there; its size is the board's.
inline constexpr Bounds Corner{Left, Top, 0, 0};
inline constexpr std::array<MenuItemLayout, 7> MainMenu1{{
    {"N1", 1, "Файл", true},
    {"N2", 2, "Новая игра"},
    {"N7", 7, "Настройка"},
    {"N3", 3, "-"},
    {"N4", 4, "Выход"},
    {"N5", 5, "Справка", true},
    {"N6", 6, "О программе"},
}};
}  // namespace Form1Layout

// The settings window, its place and outer size, and its controls.
namespace Form3Layout {
inline constexpr std::string_view Caption = "Настройка";
inline constexpr Bounds Place{253, 210, 470, 404};
inline constexpr FontLayout Heading{32, true, true, true};
inline constexpr FontLayout Subheading{24, true, true, false};
inline constexpr ControlLayout Label1{
    "Label1", "Количество клеток", {72, 24, 308, 37}, Heading, Colors::Purple};
inline constexpr ControlLayout Label2{
    "Label2", "по горизонтали", {8, 112, 215, 29}, Subheading, Colors::Teal};
inline constexpr ControlLayout Label3{
    "Label3", "по вертикали", {256, 112, 185, 29}, Subheading, Colors::Teal};
inline constexpr ControlLayout Label4{
    "Label4", "Количество мин", {96, 192, 261, 37}, Heading, Colors::Purple};
inline constexpr int32_t InitialValue = 10;  // of every field, at every start
inline constexpr FieldLayout SpinEdit1{{"SpinEdit1", "", {40, 152, 121, 22}}, MinSide, MaxSide};
inline constexpr FieldLayout SpinEdit2{{"SpinEdit2", "", {280, 152, 121, 22}}, MinSide, MaxSide};
inline constexpr FieldLayout SpinEdit3{{"SpinEdit3", "", {144, 272, 121, 22}}, MinMines, MaxMines};
inline constexpr ControlLayout BitBtn1{"BitBtn1", "OK", {168, 336, 75, 25}};
inline constexpr int32_t GlyphSize = 18;  // the OK button's check mark
// The order Tab takes the focus through the controls.
inline constexpr std::array<std::string_view, 4> TabOrder{"SpinEdit1", "SpinEdit2", "BitBtn1",
                                                          "SpinEdit3"};
// The label that names each field, for a screen reader: the field's name is its label's text.
struct FieldLabel {
  std::string_view Field;
  const ControlLayout* Label;
};
inline constexpr std::array<FieldLabel, 3> FieldLabels{
    {{"SpinEdit1", &Label2}, {"SpinEdit2", &Label3}, {"SpinEdit3", &Label4}}};
// The text that names the field called `field`.
constexpr std::string_view FieldName(std::string_view field) {
  for (const FieldLabel& named : FieldLabels)
    if (named.Field == field) return named.Label->Text;
  return {};
}
}  // namespace Form3Layout

// The About window: centred when first shown, so only its client size is designed.
namespace AboutBoxLayout {
inline constexpr std::string_view Caption = "О программе";
inline constexpr int32_t ClientWidth = 298;
inline constexpr int32_t ClientHeight = 213;
inline constexpr Bounds Client{0, 0, ClientWidth, ClientHeight};
inline constexpr ControlLayout Panel1{"Panel1", "", {8, 8, 281, 161}};
inline constexpr ControlLayout ProgramIcon{"ProgramIcon", "", {8, 8, 65, 57}};
inline constexpr ControlLayout ProductName{"ProductName", "Зорвик", {88, 16, 58, 13}};
// ZORVIK_VERSION: the project's, given by the build.
inline constexpr ControlLayout Version{"Version", "Версия-" ZORVIK_VERSION, {88, 40, 55, 13}};
inline constexpr ControlLayout Author{"Author", "Проект Зорвик", {8, 80, 79, 13}};
inline constexpr ControlLayout Licence{
    "Licence", "Свободная игра, лицензия MIT", {8, 104, 97, 26}, {}, {}, true};
inline constexpr ControlLayout OKButton{"OKButton", "OK", {111, 180, 75, 25}};
// The panel's texts, in the order they are read: down the panel, and across a line.
inline constexpr std::array Texts{&ProductName, &Version, &Author, &Licence};
}  // namespace AboutBoxLayout

}  // namespace zorvik
