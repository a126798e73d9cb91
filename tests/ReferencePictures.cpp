/*
 * Reads the list of pictures with their boards, has a drawing function paint each one, and
 * compares the result with the stored PNG. ExpectEveryPictureMatches drives this: ReadPictures
 * supplies the entries, LoadReference the expected pixels, Compare sorts the differences, and
 * SaveMismatch writes images for a failure. The drawing function can build its picture from
 * BlankImage, BufferOf and DrawPicture. DrawPicture puts a counting filter between the board
 * painter and the real canvas, so that a picture can ask for one drawing call alone.
 */
#include "ReferencePictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "paint/Painter.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace zorvik::reference {
namespace {

const std::filesystem::path ReferenceDir = ZORVIK_REFERENCE_DIR;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The whole word must be a number: for "12x" std::stoi stops after two characters of three, and
// this throws. A word with no leading number makes std::stoi throw by itself.
int32_t Number(const std::string& text) {
  size_t used = 0;
  const int value = std::stoi(text, &used);
  if (used != text.size()) throw std::runtime_error("pictures.txt: not a number: " + text);
  return value;
}

void ReadOption(Picture& p, const std::string& option) {
  const auto value = [&option](std::string_view name) {
    // The text after the name, so "only=3" asked for "only=" gives "3"; no value when the option
    // starts otherwise.
    return option.starts_with(name) ? std::optional(option.substr(name.size())) : std::nullopt;
  };
  if (option == "notext") {
    p.NoText = true;
  } else if (const auto only = value("only=")) {
    p.Only = Number(*only);
  } else if (const auto bg = value("bg=")) {
    // Six hexadecimal digits, RRGGBB, with the top byte set here: bg=ff0000 becomes 0xffff0000,
    // the form the canvas pixels have.
    p.Background = 0xff000000u | static_cast<uint32_t>(std::stoul(*bg, nullptr, 16));
  } else if (const auto red = value("red=")) {
    const size_t comma = red->find(',');
    if (comma == std::string::npos) throw std::runtime_error("pictures.txt: bad " + option);
    p.Red = CellPos{Number(red->substr(0, comma)), Number(red->substr(comma + 1))};
  } else {
    throw std::runtime_error("pictures.txt: unknown option " + option);
  }
}

// Three bytes a pixel, red first, as PNG has them.
std::vector<uint8_t> RgbBytes(const PixelView& view) {
  // Shifting by 16, 8 and 0 turns 0xff102030 into 10, 20, 30 and drops the top byte. Rows follow
  // one another without a gap, whatever the view's stride.
  std::vector<uint8_t> bytes;
  for (int32_t y = 0; y < view.Height; ++y)
    for (int32_t x = 0; x < view.Width; ++x)
      for (int shift : {16, 8, 0})
        bytes.push_back(static_cast<uint8_t>(PixelAt(view, x, y) >> shift));
  return bytes;
}

// Passes the state on always and the drawing calls only as the picture asks, noting whether the
// call it passed was text.
class FilterCanvas final : public Canvas {
 public:
  // Keeps references only, so the inner canvas and the picture must outlive the filter.
  FilterCanvas(Canvas& inner, const Picture& picture) : inner_(inner), picture_(picture) {}
  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    if (Pass()) inner_.Rectangle(x1, y1, x2, y2);
  }
  void TextOut(int32_t x, int32_t y, std::string_view text) override {
    // Pass() comes first so that a text call is counted even under NoText; otherwise the numbers
    // of the calls after it would shift.
    if (Pass() && !picture_.NoText) {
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
  void FocusRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    if (Pass()) inner_.FocusRect(x1, y1, x2, y2);
  }
  bool drewText = false;

 protected:
  // Each line brings its own start point, so the inner canvas gets a MoveTo first and need not
  // have seen the lines left out before it.
  void DrawLine(Point from, Point to) override {
    if (!Pass()) return;
    inner_.MoveTo(from.X, from.Y);
    inner_.LineTo(to.X, to.Y);
  }

 private:
  // Counts the call and says whether it goes through. Colours and font size are set on this canvas
  // and reach the inner one only here, just before the call that uses them. Counting starts at 1:
  // with Only = 3 the third call passes and the others do not.
  bool Pass() {
    ++calls_;
    inner_.SetBrushColor(BrushColor());
    inner_.SetPenColor(PenColor());
    inner_.SetFontSize(FontSize());
    inner_.SetFontColor(FontColor());
    return picture_.Only == 0 || picture_.Only == calls_;
  }
  Canvas& inner_;
  const Picture& picture_;
  int calls_ = 0;
};

}  // namespace

void SavePng(const std::string& path, const PixelView& view) {
  const std::vector<uint8_t> bytes = RgbBytes(view);
  // The last argument is the bytes from one row to the next; it holds because RgbBytes packs the
  // rows.
  stbi_write_png(path.c_str(), view.Width, view.Height, 3, bytes.data(), view.Width * 3);
}

std::vector<Picture> ReadPictures() {
  // A file that can't be opened gives an empty list, not an exception; the count check in
  // ExpectEveryPictureMatches then fails.
  std::ifstream in(ReferenceDir / "pictures.txt");
  std::vector<Picture> pictures;
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> words = Words(line);
    // Blank lines and notes may stand only between entries: inside a board each line is read as a
    // row of codes.
    if (words.empty() || words[0].starts_with('#')) continue;  // the note on where they come from
    if (words.size() < 5 || words[0] != "picture")
      throw std::runtime_error("pictures.txt: not a picture: " + line);
    Picture p;
    p.Name = words[1];
    p.Board.RowCount = Number(words[2]);
    p.Board.ColCount = Number(words[3]);
    p.Mode = Number(words[4]);
    for (size_t i = 5; i < words.size(); ++i) ReadOption(p, words[i]);
    for (int32_t row = 1; row <= p.Board.RowCount; ++row) {
      // RowCount lines follow the entry's first line, each with ColCount codes. The length is
      // checked before the codes are indexed; they count from 0, the field from 1.
      std::getline(in, line);
      const std::vector<std::string> codes = Words(line);
      if (codes.size() != static_cast<size_t>(p.Board.ColCount))
        throw std::runtime_error("pictures.txt: " + p.Name + ": a row of the wrong length");
      for (int32_t col = 1; col <= p.Board.ColCount; ++col)
        p.Board.Field[row][col] = Number(codes[col - 1]);
    }
    pictures.push_back(p);
  }
  return pictures;
}

Image LoadReference(const std::string& name) {
  for (const char* dir : {"cells", "boards", "primitives"}) {
    const std::filesystem::path path = ReferenceDir / dir / (name + ".png");
    if (!std::filesystem::exists(path)) continue;
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asks for three channels whatever the file holds, so pixel i starts at byte 3 * i. A file
    // that can't be decoded gives the same empty image as a missing one.
    stbi_uc* rgb = stbi_load(path.string().c_str(), &width, &height, &channels, 3);
    if (rgb == nullptr) return {};
    Image image{width, height, {}};
    image.Pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (size_t i = 0; i < static_cast<size_t>(width) * static_cast<size_t>(height); ++i)
      image.Pixels.push_back(PixelOf({rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]}));
    stbi_image_free(rgb);
    return image;
  }
  return {};
}

Image BlankImage(const Picture& picture) {
  const int32_t width = BoardPixels(picture.Board.ColCount);
  const int32_t height = BoardPixels(picture.Board.RowCount);
  return {width, height,
          std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height),
                                picture.Background)};
}

PixelBuffer BufferOf(Image& image) {
  // Points into the image's own vector, so the image must stay alive and its Pixels must not be
  // resized while the buffer is in use. Rows are contiguous, hence stride equals width.
  return {image.Pixels.data(), image.Width, image.Height, image.Width};
}

PixelView ViewOf(const Image& image) {
  return {image.Pixels.data(), image.Width, image.Height, image.Width};
}

bool DrawPicture(const Picture& picture, Canvas& target) {
  FilterCanvas canvas(target, picture);
  // The flag goes through the same filter after the board, so its drawing calls continue the
  // board's numbering.
  DrawBoard(canvas, picture.Board, picture.Mode);
  if (picture.Red) DrawClearedFlag(canvas, picture.Red->Row, picture.Red->Col);
  return canvas.drewText;
}

bool InsideDigitArea(const Game& game, int32_t x, int32_t y) {
  const int row = y / CellSize + 1;
  const int col = x / CellSize + 1;
  // A pixel past the last cell gives a row or column beyond the board and is refused before the
  // field is read.
  if (row > game.RowCount || col > game.ColCount) return false;
  const int code = game.Field[row][col];
  const Rect r = CellRect(row, col);
  // Codes 101 to 108 are the ones with a digit. For a cell rectangle from 0 to 40, x may run from
  // 4 to 38 and y from 3 to 38.
  return code > 100 && code < 109 && x >= r.X1 + 4 && y >= r.Y1 + 3 && x < r.X2 - 1 && y < r.Y2 - 1;
}

Differences Compare(const Picture& picture, bool hasDigit, const PixelView& ours,
                    const Image& reference) {
  Differences d;
  for (int32_t y = 0; y < reference.Height; ++y) {
    for (int32_t x = 0; x < reference.Width; ++x) {
      const uint32_t mine = PixelAt(ours, x, y);
      const uint32_t theirs = PixelAt(ViewOf(reference), x, y);
      // With a digit, a blue pixel of ours is judged by its place alone and never against the
      // reference. Other differing pixels are excused where the reference is blue, or everywhere
      // when a single call was drawn.
      if (hasDigit && IsBlue(mine)) {
        ++d.Blue;
        if (!InsideDigitArea(picture.Board, x, y)) d.StrayBlue.push_back({x, y});
      } else if (mine != theirs && !(hasDigit && (IsBlue(theirs) || picture.Only != 0))) {
        d.Others.push_back({x, y});
      }
    }
  }
  return d;
}

std::string Differences::Describe() const {
  std::string text;
  const auto list = [&text](const char* what, const std::vector<Point>& points) {
    if (points.empty()) return;
    text += std::string(what) + " " + std::to_string(points.size()) + ":";
    // At most five points are listed after the full count. An empty list adds nothing, so a
    // picture without differences gives an empty string.
    for (size_t i = 0; i < std::min<size_t>(points.size(), 5); ++i)
      text += " (" + std::to_string(points[i].X) + "," + std::to_string(points[i].Y) + ")";
    text += "; ";
  };
  list("blue pixels outside the digit's area", StrayBlue);
  list("other pixels that differ", Others);
  return text;
}

void SaveMismatch(const Picture& picture, const PixelView& ours, const Image& reference) {
  std::filesystem::create_directories("mismatch");
  SavePng("mismatch/" + picture.Name + "-ours.png", ours);
  Image diff{ours.Width, ours.Height, {}};
  // White where the pixels are equal, black where they differ. This is the plain comparison, so
  // digit pixels that Compare excuses show up black too. Both images must have the same size.
  for (int32_t y = 0; y < ours.Height; ++y)
    for (int32_t x = 0; x < ours.Width; ++x)
      diff.Pixels.push_back(PixelAt(ours, x, y) == PixelAt(ViewOf(reference), x, y)
                                ? PixelOf(Colors::White)
                                : PixelOf(Colors::Black));
  SavePng("mismatch/" + picture.Name + "-diff.png", ViewOf(diff));
}

void ExpectEveryPictureMatches(const std::function<Drawn(const Picture&)>& draw) {
  const std::vector<Picture> pictures = ReadPictures();
  // Without this, an empty or cut-down list would let the loop pass with little or nothing
  // compared.
  ASSERT_GT(pictures.size(), 180u);
  for (const Picture& picture : pictures) {
    SCOPED_TRACE(picture.Name);
    const Image reference = LoadReference(picture.Name);
    ASSERT_FALSE(reference.Pixels.empty());
    const Drawn ours = draw(picture);
    // Compare reads our pixels at the reference's coordinates, so unequal sizes must stop here.
    // ASSERT ends the whole run over the pictures, while the EXPECT below lets the next one be
    // tried.
    ASSERT_EQ(ours.Pixels.Width, reference.Width);
    ASSERT_EQ(ours.Pixels.Height, reference.Height);
    const Differences d = Compare(picture, ours.DigitLeftOut, ViewOf(ours.Pixels), reference);
    EXPECT_TRUE(d.Others.empty()) << d.Describe();
    if (!d.Others.empty()) SaveMismatch(picture, ViewOf(ours.Pixels), reference);
  }
}

}  // namespace zorvik::reference
