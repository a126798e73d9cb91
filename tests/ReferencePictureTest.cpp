// Our rendering of every reference picture, drawn by the classic Windows drawing calls, must match
// it pixel by pixel. The pixel canvas draws without text here; the digits, drawn in another face
// there, are left to the Qt front end's digits test, which draws them with Qt.
#include <gtest/gtest.h>

#include "ReferencePictures.h"
#include "paint/PixelCanvas.h"

using namespace zorvik;
using namespace zorvik::reference;

TEST(ReferencePictures, EveryPictureMatchesButTheDigits) {
  ExpectEveryPictureMatches([](const Picture& picture) {
    Drawn ours{BlankImage(picture)};
    PixelCanvas canvas(BufferOf(ours.Pixels));  // no text renderer: the digits are left out
    ours.DigitLeftOut = DrawPicture(picture, canvas);
    return ours;
  });
}
