// Build tool: turns the program's art into the PNG file the desktops use.
// Usage: zorvik_make_png OUT.png
#include <QImage>
#include <cstdio>

#include "zorvik.xpm"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
    return 2;
  }
  const QImage art(zorvik_xpm);
  if (art.isNull() || !art.save(QString::fromLocal8Bit(argv[1]), "png")) {
    std::fprintf(stderr, "%s: writing the picture failed\n", argv[0]);
    return 1;
  }
  return 0;
}
