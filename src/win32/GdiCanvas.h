// The canvas over a Windows GDI device context. The state stays in the canvas; each drawing call
// selects the pen, brush and font that it needs and leaves the device context as it found it.
#pragma once

#include "win32/WinApi.h"

#include <array>
#include <cstddef>

#include "paint/Canvas.h"

namespace zorvik {

// The GDI objects made for values of the canvas's state (colours, font sizes), each made once and
// kept for the canvas's life, then deleted: a board's painting goes back and forth between a few
// colours. There is room for as many as the palette has colours; beyond that, a new value's
// object takes the place of the one made longest ago, so that no run of values uses up the
// system's handles.
template <typename Handle, typename Key>
class ObjectCache {
 public:
  ObjectCache() = default;
  ObjectCache(const ObjectCache&) = delete;
  ObjectCache& operator=(const ObjectCache&) = delete;
  ~ObjectCache() {
    for (const Entry& entry : entries_)
      if (entry.handle != nullptr) DeleteObject(entry.handle);
  }

  template <typename Make>
  Handle For(Key key, Make make) {
    for (const Entry& entry : entries_)
      if (entry.handle != nullptr && entry.key == key) return entry.handle;
    Entry& oldest = entries_[next_];
    next_ = (next_ + 1) % Room;
    if (oldest.handle != nullptr) DeleteObject(oldest.handle);
    oldest = {key, make(key)};
    return oldest.handle;
  }

 private:
  struct Entry {
    Key key{};
    Handle handle = nullptr;
  };
  static constexpr std::size_t Room = 8;  // the colours of Colors
  std::array<Entry, Room> entries_{};
  std::size_t next_ = 0;
};

class GdiCanvas final : public Canvas {
 public:
  // The device context stays the caller's; it must outlive the canvas, or be replaced by another
  // with Use while the canvas lives on (a window's canvas draws on each paint's device context in
  // turn, keeping what is set). Without one, the canvas draws nowhere.
  explicit GdiCanvas(HDC dc = nullptr) : dc_(dc) {}
  void Use(HDC dc) { dc_ = dc; }

  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void TextOut(int32_t x, int32_t y, std::string_view text) override;
  // The font made, and the text drawn once on a bitmap of the screen's that no one sees: the
  // system realises the font and renders its glyphs for the first time there. Needs no device
  // context of the canvas's.
  void PrepareText(std::string_view text) override;
  void Polygon(std::span<const Point> points) override;
  void Polyline(std::span<const Point> points) override;
  void Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void FocusRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;

 protected:
  void DrawLine(Point from, Point to) override;

 private:
  HPEN Pen();
  HBRUSH Brush();
  HFONT Font();

  HDC dc_;
  ObjectCache<HPEN, Color> pens_;
  ObjectCache<HBRUSH, Color> brushes_;
  ObjectCache<HFONT, int32_t> fonts_;
};

}  // namespace zorvik
