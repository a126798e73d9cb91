#include "win32/GdiCanvas.h"

#include <string>
#include <utility>
#include <vector>

#include "win32/Fonts.h"
#include "win32/Utf16.h"

namespace zorvik {

namespace {

COLORREF ToColorRef(Color color) { return RGB(color.R, color.G, color.B); }

// Saves the device context's state, selects the given objects, and restores the state when the
// drawing call is done, so that the caller's objects, colours, modes and position come back.
class Selection {
 public:
  template <typename... Objects>
  explicit Selection(HDC dc, Objects... objects) : dc_(dc), saved_(SaveDC(dc)) {
    (SelectObject(dc, objects), ...);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  ~Selection() { RestoreDC(dc_, saved_); }

 private:
  HDC dc_;
  int saved_;
};

std::vector<POINT> ToPoints(std::span<const Point> points) {
  std::vector<POINT> result;
  result.reserve(points.size());
  for (const Point& p : points) result.push_back({p.X, p.Y});
  return result;
}

}  // namespace

void GdiCanvas::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (dc_ == nullptr) return;
  const Selection selection(dc_, Pen(), Brush());
  ::Rectangle(dc_, x1, y1, x2, y2);
}

void GdiCanvas::TextOut(int32_t x, int32_t y, std::string_view text) {
  if (dc_ == nullptr) return;
  const std::wstring wide = ToUtf16(text);
  const Selection selection(dc_, Font());
  SetBkMode(dc_, OPAQUE);
  SetBkColor(dc_, ToColorRef(BrushColor()));
  SetTextColor(dc_, ToColorRef(FontColor()));
  TextOutW(dc_, x, y, wide.data(), static_cast<int>(wide.size()));
}

void GdiCanvas::PrepareText(std::string_view text) {
  const HDC screen = GetDC(nullptr);
  const HDC scratch = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 2 * FontPixels(), 2 * FontPixels());
  ReleaseDC(nullptr, screen);
  const HGDIOBJ kept = SelectObject(scratch, bitmap);
  const HDC own = std::exchange(dc_, scratch);
  TextOut(0, 0, text);
  dc_ = own;
  SelectObject(scratch, kept);
  DeleteObject(bitmap);
  DeleteDC(scratch);
}

void GdiCanvas::Polygon(std::span<const Point> points) {
  if (dc_ == nullptr) return;
  const std::vector<POINT> corners = ToPoints(points);
  const Selection selection(dc_, Pen(), Brush());
  SetPolyFillMode(dc_, ALTERNATE);
  ::Polygon(dc_, corners.data(), static_cast<int>(corners.size()));
}

void GdiCanvas::Polyline(std::span<const Point> points) {
  if (dc_ == nullptr) return;
  const std::vector<POINT> corners = ToPoints(points);
  const Selection selection(dc_, Pen());
  ::Polyline(dc_, corners.data(), static_cast<int>(corners.size()));
}

void GdiCanvas::Pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                    int32_t x4, int32_t y4) {
  if (dc_ == nullptr) return;
  const Selection selection(dc_, Pen(), Brush());
  ::Pie(dc_, x1, y1, x2, y2, x3, y3, x4, y4);
}

void GdiCanvas::FocusRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (dc_ == nullptr) return;
  const RECT r{x1, y1, x2, y2};
  DrawFocusRect(dc_, &r);
}

void GdiCanvas::DrawLine(Point from, Point to) {
  if (dc_ == nullptr) return;
  const Selection selection(dc_, Pen());
  MoveToEx(dc_, from.X, from.Y, nullptr);
  ::LineTo(dc_, to.X, to.Y);
}

HPEN GdiCanvas::Pen() {
  return pens_.For(PenColor(),
                   [](Color color) { return CreatePen(PS_SOLID, 1, ToColorRef(color)); });
}

HBRUSH GdiCanvas::Brush() {
  return brushes_.For(BrushColor(),
                      [](Color color) { return CreateSolidBrush(ToColorRef(color)); });
}

// The windows' face, regular, at the canvas's character height in pixels for its font size. In
// the system's character set, not the windows' Cyrillic one: the digits need no other, and the
// face's Cyrillic form may be another face's (Wine gives DejaVu Sans), whose digits differ.
HFONT GdiCanvas::Font() {
  return fonts_.For(FontPixels(),
                    [](int32_t pixels) { return MakeFont({pixels}, DEFAULT_CHARSET); });
}

}  // namespace zorvik
