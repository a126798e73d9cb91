// Build tool: turns a picture of the program's art, XPM text, into a Windows icon file of 16
// colours (4 bits a pixel) with its transparency mask. Plain C++, so that a cross build can make
// it for the machine it builds on.
// Usage: zorvik_make_icon IN.xpm OUT.ico
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr size_t PaletteSize = 16;

struct Art {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint32_t> Palette;  // 0x00RRGGBB; entry 0 is black, which transparent pixels hold
  std::vector<uint8_t> Index;     // a palette index for each pixel, row by row from the top
  std::vector<bool> Transparent;  // for each pixel
};

// The C string literals of the XPM text, in order.
std::vector<std::string> QuotedStrings(const std::string& text) {
  std::vector<std::string> strings;
  for (size_t i = text.find('"'); i != std::string::npos; i = text.find('"', i + 1)) {
    std::string s;
    for (++i; i < text.size() && text[i] != '"'; ++i) {
      if (text[i] == '\\' && i + 1 < text.size()) ++i;
      s += text[i];
    }
    strings.push_back(s);
  }
  return strings;
}

constexpr uint32_t NoColour = 0xffffffff;  // the colour "None": transparent

// The "c" colour of an XPM colour entry: 0x00RRGGBB, or NoColour; empty when it has none.
std::optional<uint32_t> ColourOf(const std::string& entry) {
  std::istringstream words(entry);
  std::string key, value;
  while (words >> key >> value) {
    if (key != "c") continue;
    if (value == "None") return NoColour;
    uint32_t rgb = 0;
    const char* end = value.data() + value.size();
    if (value.size() != 7 || value[0] != '#' ||
        std::from_chars(value.data() + 1, end, rgb, 16).ptr != end)
      return std::nullopt;
    return rgb;
  }
  return std::nullopt;
}

std::optional<Art> ReadXpm(const std::string& text) {
  const std::vector<std::string> strings = QuotedStrings(text);
  if (strings.empty()) return std::nullopt;
  Art art;
  size_t colours = 0, perPixel = 0;
  if (!(std::istringstream(strings[0]) >> art.Width >> art.Height >> colours >> perPixel) ||
      art.Width <= 0 || art.Height <= 0 || art.Width > 256 || art.Height > 256 || perPixel == 0 ||
      strings.size() < 1 + colours + static_cast<size_t>(art.Height))
    return std::nullopt;
  art.Palette = {0};
  std::map<std::string, std::optional<uint8_t>> indexOf;  // empty for the transparent key
  for (size_t i = 1; i <= colours; ++i) {
    const std::string& entry = strings[i];
    const auto colour = ColourOf(entry.substr(std::min(perPixel, entry.size())));
    if (entry.size() < perPixel || !colour) return std::nullopt;
    std::optional<uint8_t> index;
    if (*colour != NoColour) {
      auto at = std::find(art.Palette.begin(), art.Palette.end(), *colour);
      if (at == art.Palette.end()) {
        if (art.Palette.size() == PaletteSize) return std::nullopt;
        at = art.Palette.insert(art.Palette.end(), *colour);
      }
      index = static_cast<uint8_t>(at - art.Palette.begin());
    }
    indexOf[entry.substr(0, perPixel)] = index;
  }
  for (int32_t y = 0; y < art.Height; ++y) {
    const std::string& row = strings[1 + colours + static_cast<size_t>(y)];
    if (row.size() != static_cast<size_t>(art.Width) * perPixel) return std::nullopt;
    for (size_t x = 0; x < row.size(); x += perPixel) {
      const auto key = indexOf.find(row.substr(x, perPixel));
      if (key == indexOf.end()) return std::nullopt;
      art.Index.push_back(key->second.value_or(0));
      art.Transparent.push_back(!key->second);
    }
  }
  art.Palette.resize(PaletteSize, 0);
  return art;
}

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// Rows of a bitmap in an icon are padded to whole 32-bit words.
void PadRow(std::string& out, size_t rowStart) {
  while ((out.size() - rowStart) % 4 != 0) out += '\0';
}

std::string IconFile(const Art& art) {
  const auto width = static_cast<size_t>(art.Width);
  std::string colours;  // rows bottom-up, two pixels a byte
  std::string mask;     // rows bottom-up, a bit a pixel, set where transparent
  for (int32_t y = art.Height - 1; y >= 0; --y) {
    const size_t row = static_cast<size_t>(y) * width;
    const size_t colourStart = colours.size();
    for (size_t x = 0; x < width; x += 2) {
      const int right = x + 1 < width ? art.Index[row + x + 1] : 0;
      colours += static_cast<char>((art.Index[row + x] << 4) | right);
    }
    PadRow(colours, colourStart);
    const size_t maskStart = mask.size();
    for (size_t x = 0; x < width; x += 8) {
      int bits = 0;
      for (size_t b = 0; b < 8 && x + b < width; ++b)
        if (art.Transparent[row + x + b]) bits |= 0x80 >> b;
      mask += static_cast<char>(bits);
    }
    PadRow(mask, maskStart);
  }
  std::string bitmap;
  Put32(bitmap, 40);  // header size
  Put32(bitmap, static_cast<uint32_t>(art.Width));
  Put32(bitmap, static_cast<uint32_t>(2 * art.Height));  // the colours and the mask together
  Put16(bitmap, 1);                                      // planes
  Put16(bitmap, 4);                                      // bits a pixel
  Put32(bitmap, 0);                                      // no compression
  Put32(bitmap, static_cast<uint32_t>(colours.size() + mask.size()));
  Put32(bitmap, 0);
  Put32(bitmap, 0);
  Put32(bitmap, PaletteSize);  // colours used
  Put32(bitmap, 0);
  for (const uint32_t c : art.Palette) Put32(bitmap, c);  // B, G, R, 0 in the file
  bitmap += colours + mask;

  std::string file;
  Put16(file, 0);                              // reserved
  Put16(file, 1);                              // an icon
  Put16(file, 1);                              // one image
  file += static_cast<char>(art.Width % 256);  // 0 stands for 256
  file += static_cast<char>(art.Height % 256);
  file += static_cast<char>(PaletteSize);
  file += '\0';
  Put16(file, 1);  // planes
  Put16(file, 4);  // bits a pixel
  Put32(file, static_cast<uint32_t>(bitmap.size()));
  Put32(file, 22);  // where the image starts
  return file + bitmap;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s IN.xpm OUT.ico\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::optional<Art> art = ReadXpm(text);
  if (!art) {
    std::fprintf(stderr, "%s: %s is not an XPM picture of at most 16 colours\n", argv[0], argv[1]);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  if (!(out << IconFile(*art))) {
    std::fprintf(stderr, "%s: writing %s failed\n", argv[0], argv[2]);
    return 1;
  }
  return 0;
}
