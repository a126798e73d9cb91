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
    // With a digit, its pixels are left to the digits' checks; every other pixel must match.
    const Differences d = Compare(picture, hasDigit, ViewOf(ours), reference);
    EXPECT_TRUE(d.Others.empty()) << d.Describe();
    if (!d.Others.empty()) SaveMismatch(picture, ViewOf(ours), reference);
  }
}
