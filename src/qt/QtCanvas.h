// The canvas over a 32-bit QImage (the game window's surface): the pixel canvas over the image's
// bits, which is also what makes a whole-board repaint cheap, with text drawn by QPainter, once
// for each distinct text, and then copied.
#pragma once

#include <QFont>
#include <QImage>
#include <map>
#include <tuple>

#include "paint/PixelCanvas.h"

namespace zorvik {

// Texts in a Qt font, each drawn once and kept (a few dozen at most).
class QtTextRenderer final : public TextRenderer {
 public:
  // `font` gives the face; the size is asked for with each text.
  explicit QtTextRenderer(const QFont& font);

  PixelView Render(std::string_view text, int32_t pixelHeight, Color ink,
                   Color background) override;

 private:
  using TextKey = std::tuple<QString, int, QRgb, QRgb>;  // text, pixel size, ink, background

  QFont font_;
  std::map<TextKey, QImage> texts_;
};

class QtCanvas final : public PixelCanvas {
 public:
  // `image` is Format_RGB32 and outlives the canvas; it may be given a new size, or be replaced by
  // another image, between calls. `font` gives the face; the canvas sets the size.
  QtCanvas(QImage& image, const QFont& font);
  QtCanvas(const QtCanvas&) = delete;  // its text comes from its own renderer
  QtCanvas& operator=(const QtCanvas&) = delete;

 protected:
  PixelBuffer Target() override;

 private:
  QImage& image_;
  QtTextRenderer text_;
};

}  // namespace zorvik
