// The canvas over a Windows GDI device context. The state stays in the canvas; each drawing call
// selects the pen, brush and font that it needs and leaves the device context as it found it.
#pragma once

#include "win32/WinApi.h"

#include "paint/Canvas.h"

namespace zorvik {

// A GDI object made for one value of the canvas's state (a colour, a font size), kept while that
// value stays and deleted when another replaces it.
template <typename Handle, typename Key>
class CachedObject {
 public:
  CachedObject() = default;
  CachedObject(const CachedObject&) = delete;
  CachedObject& operator=(const CachedObject&) = delete;
  ~CachedObject() { Delete(); }

  template <typename Make>
  Handle For(Key key, Make make) {
    if (handle_ == nullptr || key != key_) {
      Delete();
      handle_ = make(key);
      key_ = key;
    }
    return handle_;
  }

 private:
  void Delete() {
    if (handle_ != nullptr) DeleteObject(handle_);
    handle_ = nullptr;
  }
  Handle handle_ = nullptr;
  Key key_{};
};

class GdiCanvas final : public Canvas {
 public:
  // The device context stays the caller's; it must outlive the canvas, or be replaced by another
  // with Use while the canvas lives on (a window's canvas draws on each paint's device context in
  // turn, keeping what is set).
  explicit GdiCanvas(HDC dc = nullptr) : dc_(dc) {}
  void Use(HDC dc) { dc_ = dc; }

  void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void TextOut(int32_t x, int32_t y, std::string_view text) override;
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
  CachedObject<HPEN, Color> pen_;
  CachedObject<HBRUSH, Color> brush_;
  CachedObject<HFONT, int32_t> font_;
};

}  // namespace zorvik
