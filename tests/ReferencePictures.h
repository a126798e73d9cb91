// The reference pictures of tests/reference/ (see README.md there), read with the standard library
// and stb_image, and the board painter's drawing of each: no Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Geometry.h"
#include "paint/Canvas.h"
#include "paint/PixelCanvas.h"

namespace zorvik::reference {

// One entry of pictures.txt.
struct Picture {
  std::string Name;
  Game Board;
  int32_t Mode = 0;
  bool NoText = false;
  int32_t Only = 0;  // draw only the Only-th drawing call; 0 draws them all
  std::optional<CellPos> Red;
  uint32_t Background = 0xffffffff;
};

// An image of 0xffRRGGBB pixels, row by row.
struct Image {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint32_t> Pixels;
};

std::vector<Picture> ReadPictures();
// The reference picture of that name; an empty image where there is none.
Image LoadReference(const std::string& name);

// The picture's size, filled with its background.
Image BlankImage(const Picture& picture);
PixelBuffer BufferOf(Image& image);
PixelView ViewOf(const Image& image);
inline uint32_t PixelAt(const PixelView& view, int32_t x, int32_t y) {
  return view.Pixels[y * view.Stride + x];
}

// Paints the picture's board onto `canvas`, passing on only the drawing calls the picture asks
// for. True if that includes a digit's text (which `canvas` may leave out).
bool DrawPicture(const Picture& picture, Canvas& canvas);

inline bool IsBlue(uint32_t pixel) { return pixel == PixelOf(Colors::Blue); }

// Where a digit may be drawn: inside its cell, right of and below the text's corner.
bool InsideDigitArea(const Game& game, int32_t x, int32_t y);

// How our drawing of a picture differs from the reference. With a digit drawn (`hasDigit`), the
// reference's digit is in another face: our blue pixels must lie in the digit's area, and the
// reference's digit pixels (all of them when the digit's call is drawn alone) are not compared.
struct Differences {
  int32_t Blue = 0;              // our digit's pixels, when hasDigit
  std::vector<Point> StrayBlue;  // of them, those outside the digit's area
  std::vector<Point> Others;     // every other pixel that differs
  std::string Describe() const;  // the first few of each, for a failure message
};
Differences Compare(const Picture& picture, bool hasDigit, const PixelView& ours,
                    const Image& reference);

// Our drawing of a picture, and whether its digit was left out of it.
struct Drawn {
  Image Pixels;
  bool DigitLeftOut = false;
};
// Draws every reference picture with `draw` and expects each to match its reference, every pixel
// but those of a digit left out; a picture that does not is left in mismatch/.
void ExpectEveryPictureMatches(const std::function<Drawn(const Picture&)>& draw);

// Writes the pixels to a PNG file.
void SavePng(const std::string& path, const PixelView& view);
// Leaves our picture and a map of the differing pixels in mismatch/, for a look.
void SaveMismatch(const Picture& picture, const PixelView& ours, const Image& reference);

}  // namespace zorvik::reference
