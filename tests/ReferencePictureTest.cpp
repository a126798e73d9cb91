// Our rendering of every reference picture, drawn by the classic Windows drawing calls, must match
// it pixel by pixel; digits, drawn in another face there, are checked by their place and colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <optional>

#include "Geometry.h"
#include "Looks.h"
#include "Painter.h"
#include "QtCanvas.h"

using namespace zorvik;

namespace {

const QString ReferenceDir = QStringLiteral(ZORVIK_REFERENCE_DIR);

struct Picture {
  QString name;
  Game game;
  int mode = 0;
  bool noText = false;
  int only = 0;  // draw only the only-th drawing call; 0 draws them all
  std::optional<CellPos> red;
  QRgb background = qRgb(255, 255, 255);
};

std::vector<Picture> ReadPictures() {
  QFile file(ReferenceDir + "/pictures.txt");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream in(&file);
  std::vector<Picture> pictures;
  while (!in.atEnd()) {
    const QStringList words = in.readLine().split(' ', Qt::SkipEmptyParts);
    if (words.size() < 5 || words[0] != "picture") continue;
    Picture p;
    p.name = words[1];
    p.game.RowCount = words[2].toInt();
    p.game.ColCount = words[3].toInt();
    p.mode = words[4].toInt();
    for (const QString& option : words.mid(5)) {
      if (option == "notext") p.noText = true;
      if (option.startsWith("only=")) p.only = option.mid(5).toInt();
      if (option.startsWith("bg=")) p.background = 0xff000000u | option.mid(3).toUInt(nullptr, 16);
      if (option.startsWith("red=")) {
        const QStringList rc = option.mid(4).split(',');
        p.red = CellPos{rc[0].toInt(), rc[1].toInt()};
      }
    }
    for (int row = 1; row <= p.game.RowCount; ++row) {
      const QStringList codes = in.readLine().split(' ', Qt::SkipEmptyParts);
      for (int col = 1; col <= p.game.ColCount; ++col)
        p.game.Field[row][col] = codes[col - 1].toInt();
    }
    pictures.push_back(p);
  }
  return pictures;
}

QImage LoadReference(const QString& name) {
  for (const char* dir : {"cells", "boards", "primitives"}) {
    const QString path = QString("%1/%2/%3.png").arg(ReferenceDir, dir, name);
    if (QFile::exists(path)) return QImage(path).convertToFormat(QImage::Format_RGB32);
  }
  return {};
}

// Passes the state on always and the drawing calls only as the picture asks, noting whether the
// call it drew was text.
class FilterCanvas final : public Canvas {
 public:
  FilterCanvas(Canvas& inner, const Picture& picture) : inner_(inner), picture_(picture) {}
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    if (Pass()) inner_.Rectangle(x1, y1, x2, y2);
  }
  void TextOut(int32_t x, int32_t y, std::string_view text) override {
    if (Pass() && !picture_.noText) {
      drewText = true;
      inner_.TextOut(x, y, text);
    }
  }
  void Polygon(std::span<const Point> points) override {
    if (Pass()) inner_.Polygon(points);
  }
  void Polyline(std::span<const Point> points) override {
    if (Pass()) inner_.Polyline(points);
  }
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override {
    if (Pass()) inner_.Pie(x1, y1, x2, y2, x3, y3, x4, y4);
  }
  bool drewText = false;

 protected:
  void DrawLine(Point from, Point to) override {
    if (!Pass()) return;
    inner_.MoveTo(from.X, from.Y);
    inner_.LineTo(to.X, to.Y);
  }

 private:
  bool Pass() {
    ++calls_;
    inner_.SetBrushColor(BrushColor());
    inner_.SetPenColor(PenColor());
    inner_.SetFontSize(FontSize());
    inner_.SetFontColor(FontColor());
    return picture_.only == 0 || picture_.only == calls_;
  }
  Canvas& inner_;
  const Picture& picture_;
  int calls_ = 0;
};

struct Rendering {
  QImage image;
  bool drewText = false;
};

Rendering Render(const Picture& picture) {
  QImage image(BoardPixels(picture.game.ColCount), BoardPixels(picture.game.RowCount),
               QImage::Format_RGB32);
  image.fill(picture.background);
  QtCanvas qtCanvas(image, WindowFont());
  FilterCanvas canvas(qtCanvas, picture);
  DrawBoard(canvas, picture.game, picture.mode);
  if (picture.red) DrawClearedFlag(canvas, picture.red->Row, picture.red->Col);
  return {image, canvas.drewText};
}

bool IsBlue(QRgb p) { return p == qRgb(0, 0, 255); }

// Where a digit may be drawn: inside its cell, right of and below the text's corner.
bool InsideDigitArea(const Game& game, int x, int y) {
  const int row = y / CellSize + 1;
  const int col = x / CellSize + 1;
  if (row > game.RowCount || col > game.ColCount) return false;
  const int code = game.Field[row][col];
  const CellRect r = CellRectOf(row, col);
  return code > 100 && code < 109 && x >= r.x1 + 4 && y >= r.y1 + 3 && x < r.x2 - 1 && y < r.y2 - 1;
}

void SaveMismatch(const Picture& picture, const QImage& ours, const QImage& reference) {
  QDir().mkpath("mismatch");
  ours.save("mismatch/" + picture.name + "-ours.png");
  QImage diff = ours.copy();
  for (int y = 0; y < diff.height(); ++y)
    for (int x = 0; x < diff.width(); ++x)
      diff.setPixel(
          x, y, ours.pixel(x, y) == reference.pixel(x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  diff.save("mismatch/" + picture.name + "-diff.png");
}

}  // namespace

TEST(ReferencePictures, EveryPictureMatches) {
  const std::vector<Picture> pictures = ReadPictures();
  ASSERT_GT(pictures.size(), 180u);
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.name.toStdString());
    const QImage reference = LoadReference(picture.name);
    ASSERT_FALSE(reference.isNull());
    const Rendering ours = Render(picture);
    ASSERT_EQ(ours.image.size(), reference.size());
    // With a digit drawn, its pixels and the reference's are left to the digit checks below.
    int mismatches = 0;
    int blue = 0;
    std::string first;
    for (int y = 0; y < reference.height(); ++y) {
      for (int x = 0; x < reference.width(); ++x) {
        const QRgb mine = ours.image.pixel(x, y);
        const QRgb theirs = reference.pixel(x, y);
        if (ours.drewText && IsBlue(mine)) {
          ++blue;
          EXPECT_TRUE(InsideDigitArea(picture.game, x, y)) << "digit pixel at " << x << "," << y;
          continue;
        }
        const bool digitPixel = ours.drewText && (IsBlue(theirs) || picture.only != 0);
        if (mine != theirs && !digitPixel && mismatches++ < 5)
          first += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    }
    if (ours.drewText) {
      EXPECT_GT(blue, 10);
    }
    EXPECT_EQ(mismatches, 0) << "first differing pixels:" << first;
    if (mismatches != 0) SaveMismatch(picture, ours.image, reference);
  }
}
