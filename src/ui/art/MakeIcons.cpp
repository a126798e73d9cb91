// Build tool: turns the program's art into the files the desktops use, a PNG and a Windows icon.
// Usage: zorvik_make_icons OUT.png OUT.ico
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <cstdio>

#include "zorvik.xpm"

namespace {

void Put16(QByteArray& out, quint16 v) {
  v = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&v), 2);
}

void Put32(QByteArray& out, quint32 v) {
  v = qToLittleEndian(v);
  out.append(reinterpret_cast<const char*>(&v), 4);
}

// A Windows icon with one 32 by 32 image in 16 colours (4 bits a pixel) and its transparency
// mask, written by hand since Qt's icon writer knows only true-colour images.
QByteArray IconFile(const QImage& art) {
  constexpr int Size = 32;
  const QImage image = art.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  QByteArray palette;
  for (int i = 0; i < 16; ++i) {
    const QRgb c = i < image.colorCount() ? image.color(i) : 0;
    Put32(palette, qRgb(qRed(c), qGreen(c), qBlue(c)) & 0xffffffu);  // B, G, R, 0 in the file
  }
  QByteArray colours;  // rows bottom-up, two pixels a byte
  QByteArray mask;     // rows bottom-up, a bit a pixel, set where transparent
  for (int y = Size - 1; y >= 0; --y) {
    for (int x = 0; x < Size; x += 2)
      colours.append(static_cast<char>((image.pixelIndex(x, y) << 4) | image.pixelIndex(x + 1, y)));
    for (int x = 0; x < Size; x += 8) {
      int bits = 0;
      for (int b = 0; b < 8; ++b)
        if (qAlpha(image.color(image.pixelIndex(x + b, y))) == 0) bits |= 0x80 >> b;
      mask.append(static_cast<char>(bits));
    }
  }
  QByteArray bitmap;
  Put32(bitmap, 40);        // header size
  Put32(bitmap, Size);      // width
  Put32(bitmap, 2 * Size);  // height of the colours and the mask together
  Put16(bitmap, 1);         // planes
  Put16(bitmap, 4);         // bits a pixel
  Put32(bitmap, 0);         // no compression
  Put32(bitmap, static_cast<quint32>(colours.size() + mask.size()));
  Put32(bitmap, 0);
  Put32(bitmap, 0);
  Put32(bitmap, 16);  // colours used
  Put32(bitmap, 0);
  bitmap += palette + colours + mask;

  QByteArray file;
  Put16(file, 0);  // reserved
  Put16(file, 1);  // an icon
  Put16(file, 1);  // one image
  file.append(static_cast<char>(Size));
  file.append(static_cast<char>(Size));
  file.append(static_cast<char>(16));  // colours
  file.append('\0');
  Put16(file, 1);  // planes
  Put16(file, 4);  // bits a pixel
  Put32(file, static_cast<quint32>(bitmap.size()));
  Put32(file, 22);  // where the image starts
  return file + bitmap;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUT.png OUT.ico\n", argv[0]);
    return 2;
  }
  const QImage art(zorvik_xpm);
  QFile ico(QString::fromLocal8Bit(argv[2]));
  if (art.isNull() || art.convertToFormat(QImage::Format_Indexed8).colorCount() > 16 ||
      !art.save(QString::fromLocal8Bit(argv[1]), "png") || !ico.open(QIODevice::WriteOnly) ||
      ico.write(IconFile(art)) < 0) {
    std::fprintf(stderr, "%s: writing the icons failed\n", argv[0]);
    return 1;
  }
  return 0;
}
