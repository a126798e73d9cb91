// Build tool: turns the program's art into the PNG files the desktops use, at a size of their icon
// themes. Usage: zorvik_make_png SIZE OUT.png
//
// A size that is a whole multiple of the art's makes each of its pixels a square block. Any other
// size is exact too: each pixel of the icon is the average of the art it covers, found by making
// every art pixel a block of `up` pixels a side and averaging blocks of `down` a side (48 from 32:
// up 3, down 2). Colours are averaged premultiplied by their opacity, so that the transparent
// pixels' colour does not bleed into the edge.
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "zorvik.xpm"

namespace {

QImage Scaled(const QImage& art, int size) {
  const int common = std::gcd(size, art.width());
  const int up = size / common, down = art.width() / common;
  const QImage source = art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int sum[4] = {}, count = down * down;
      for (int dy = 0; dy < down; ++dy) {
        for (int dx = 0; dx < down; ++dx) {
          const QRgb pixel = source.pixel((x * down + dx) / up, (y * down + dy) / up);
          sum[0] += qAlpha(pixel), sum[1] += qRed(pixel), sum[2] += qGreen(pixel);
          sum[3] += qBlue(pixel);
        }
      }
      for (int& channel : sum) channel = (channel + count / 2) / count;
      icon.setPixel(x, y, qRgba(sum[1], sum[2], sum[3], sum[0]));
    }
  }
  return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size <= 0) {
    std::fprintf(stderr, "usage: %s SIZE OUT.png\n", argv[0]);
    return 2;
  }
  const QImage art(zorvik_xpm);
  if (art.isNull() || !Scaled(art, size).save(QString::fromLocal8Bit(argv[2]), "png")) {
    std::fprintf(stderr, "%s: writing the picture failed\n", argv[0]);
    return 1;
  }
  return 0;
}
