// Our rendering of every reference picture, drawn by the classic Windows drawing calls, must match
// it pixel by pixel. The pixel canvas draws without text here; the digits, drawn in another face
// there, are left to DigitsTest.cpp, which draws them with Qt.
#include <gtest/gtest.h>

#include "PixelCanvas.h"
#include "ReferencePictures.h"

using namespace zorvik;
using namespace zorvik::reference;

TEST(ReferencePictures, EveryPictureMatchesButTheDigits) {
  const std::vector<Picture> pictures = ReadPictures();
  ASSERT_GT(pictures.size(), 180u);
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.Name);
    const Image reference = LoadReference(picture.Name);
    ASSERT_FALSE(reference.Pixels.empty());
    Image ours = BlankImage(picture);
    PixelCanvas canvas(BufferOf(ours));  // no text renderer: the digits are left out
    const bool hasDigit = DrawPicture(picture, canvas);
    ASSERT_EQ(ours.Width, reference.Width);
    ASSERT_EQ(ours.Height, reference.Height);
    // The digit's call drawn alone is the digit alone.
    if (hasDigit && picture.Only != 0) continue;
    // With a digit, its pixels are left to the digits' checks; every other pixel must match.
    int mismatches = 0;
    std::string first;
    for (int32_t y = 0; y < reference.Height; ++y) {
      for (int32_t x = 0; x < reference.Width; ++x) {
        const uint32_t mine = PixelAt(ViewOf(ours), x, y);
        const uint32_t theirs = PixelAt(ViewOf(reference), x, y);
        if (hasDigit && IsBlue(theirs)) continue;
        if (mine != theirs && mismatches++ < 5)
          first += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    }
    EXPECT_EQ(mismatches, 0) << "first differing pixels:" << first;
    if (mismatches != 0) SaveMismatch(picture, ViewOf(ours), reference);
  }
}
