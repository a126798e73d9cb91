#include "paint/GdiRaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace zorvik {
namespace {

int64_t FloorHalf(int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

// The nearest whole step of `along` for a position `across` on a line through the origin with
// the slope num/den, ties away from the start.
int64_t Nearest(int64_t across, int64_t num, int64_t den) {
  return (2 * across * num + den) / (2 * den);
}

// Half-pixel ("doubled") coordinates relative to the ellipse's centre, y upwards: a box of width
// w has its pixel centres at -(w-1), -(w-3), ..., w-1, so every value is an integer.
struct Doubled {
  int64_t X, Y;
  bool operator==(const Doubled&) const = default;
};

// The largest value of the same parity as `a`, at most `a`, whose half-step below still lies
// within a * sqrt(1 - t² / b²): the lattice value nearest the curve at t. `from` is where the
// search starts, since successive calls move monotonically.
int64_t NearestOnCurve(int64_t from, int64_t t, int64_t a, int64_t b) {
  int64_t v = from;
  while (v >= 1 && (v - 1) * (v - 1) * b * b > a * a * (b * b - t * t)) v -= 2;
  return v;
}

// The ellipse's pixels in the quadrant right of and above the centre, counter-clockwise from the
// horizontal axis to the vertical one. It steps in y where the curve is steep and in x where it is
// flat, taking in each step the pixel nearest the curve, as the classic ellipse does.
std::vector<Doubled> QuadrantOfEllipse(int64_t a, int64_t b) {
  std::vector<Doubled> points;
  if (a == 0 || b == 0) {
    for (int64_t y = b % 2, x = a; y <= b && x >= 0;) {
      points.push_back({x, y});
      if (a == 0)
        y += 2;
      else
        x -= 2;
    }
    return points;
  }
  const int64_t sum = a * a + b * b;
  for (int64_t y = b % 2, x = a; y * y * sum <= b * b * b * b; y += 2) {
    x = NearestOnCurve(x, y, a, b);
    points.push_back({x, y});
  }
  std::vector<Doubled> flat;
  for (int64_t x = a % 2, y = b; x * x * sum <= a * a * a * a; x += 2) {
    y = NearestOnCurve(y, x, b, a);
    flat.push_back({x, y});
  }
  for (auto it = flat.rbegin(); it != flat.rend(); ++it)
    if (points.empty() || points.back() != *it) points.push_back(*it);
  return points;
}

// The whole ellipse, counter-clockwise on the screen from the right end of its horizontal axis.
std::vector<Doubled> LoopOfEllipse(int64_t a, int64_t b) {
  const std::vector<Doubled> q = QuadrantOfEllipse(a, b);
  std::vector<Doubled> loop;
  const auto add = [&loop](Doubled p) {
    if (loop.empty() || loop.back() != p) loop.push_back(p);
  };
  for (const Doubled& p : q) add(p);
  for (auto it = q.rbegin(); it != q.rend(); ++it) add({-it->X, it->Y});
  for (const Doubled& p : q) add({-p.X, -p.Y});
  for (auto it = q.rbegin(); it != q.rend(); ++it) add({it->X, -it->Y});
  if (loop.size() > 1 && loop.front() == loop.back()) loop.pop_back();
  return loop;
}

// Counter-clockwise angle on the screen of a vector given with y growing downwards.
double ScreenAngle(int64_t dx, int64_t dyDown) {
  return std::atan2(static_cast<double>(-dyDown), static_cast<double>(dx));
}

double TurnFrom(double from, double angle) {
  double t = std::fmod(angle - from, 2 * std::numbers::pi);
  return t < 0 ? t + 2 * std::numbers::pi : t;
}

}  // namespace

void RasteriseLine(Point from, Point to, SpanSink& sink) {
  const int64_t dx = int64_t{to.X} - from.X;
  const int64_t dy = int64_t{to.Y} - from.Y;
  const int64_t adx = std::abs(dx);
  const int64_t ady = std::abs(dy);
  const int64_t sx = dx < 0 ? -1 : 1;
  const int64_t sy = dy < 0 ? -1 : 1;
  if (adx >= ady) {
    // One run of pixels a row, handed over when the row changes.
    const auto emit = [&sink](int64_t row, int64_t a, int64_t b) {
      sink.FillSpan(static_cast<int32_t>(row), static_cast<int32_t>(std::min(a, b)),
                    static_cast<int32_t>(std::max(a, b)));
    };
    int64_t runRow = from.Y;
    int64_t runStart = from.X;
    int64_t runEnd = from.X;
    for (int64_t i = 1; i < adx; ++i) {
      const int64_t x = from.X + sx * i;
      const int64_t y = from.Y + sy * Nearest(i, ady, adx);
      if (y != runRow) {
        emit(runRow, runStart, runEnd);
        runRow = y;
        runStart = x;
      }
      runEnd = x;
    }
    if (adx > 0) emit(runRow, runStart, runEnd);
  } else {
    for (int64_t i = 0; i < ady; ++i) {
      const int64_t x = from.X + sx * Nearest(i, adx, ady);
      const auto px = static_cast<int32_t>(x);
      sink.FillSpan(static_cast<int32_t>(from.Y + sy * i), px, px);
    }
  }
}

void RasterisePolygonFill(std::span<const Point> points, SpanSink& sink) {
  if (points.size() < 3) return;
  const auto [low, high] = std::minmax_element(
      points.begin(), points.end(), [](const Point& p, const Point& q) { return p.Y < q.Y; });
  std::vector<double> crossings;
  for (int64_t y = low->Y; y < high->Y; ++y) {
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& p = points[i];
      const Point& q = points[(i + 1) % points.size()];
      // Each edge holds its upper end and leaves out its lower one, so that a vertex is crossed
      // once and horizontal edges not at all.
      if (std::min(p.Y, q.Y) <= y && y < std::max(p.Y, q.Y))
        crossings.push_back(p.X + static_cast<double>(y - p.Y) * (q.X - p.X) / (q.Y - p.Y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const auto x0 = static_cast<int64_t>(std::ceil(crossings[i]));
      const auto x1 = static_cast<int64_t>(std::ceil(crossings[i + 1])) - 1;
      if (x0 <= x1)
        sink.FillSpan(static_cast<int32_t>(y), static_cast<int32_t>(x0), static_cast<int32_t>(x1));
    }
  }
}

PieOutline PieArc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Point start, Point end) {
  PieOutline pie{{},
                 {static_cast<int32_t>(FloorHalf(int64_t{x1} + x2)),
                  static_cast<int32_t>(FloorHalf(int64_t{y1} + y2))}};
  const int64_t width = int64_t{x2} - x1;
  const int64_t height = int64_t{y2} - y1;
  if (width <= 0 || height <= 0) return pie;
  const int64_t sumX = int64_t{x1} + x2;
  const int64_t sumY = int64_t{y1} + y2;
  const double from = ScreenAngle(2 * start.X - sumX, 2 * start.Y - sumY);
  double sweep = TurnFrom(from, ScreenAngle(2 * end.X - sumX, 2 * end.Y - sumY));
  if (sweep == 0) sweep = 2 * std::numbers::pi;  // both rays alike: the whole ellipse

  std::vector<std::pair<double, Point>> arc;
  for (const Doubled& p : LoopOfEllipse(width - 1, height - 1)) {
    // The angles are taken at each pixel's lower-right corner, which is what makes the pie in
    // the reference pictures end one row higher on the left than on the right.
    const double turn = TurnFrom(from, ScreenAngle(p.X + 1, -p.Y + 1));
    if (turn < sweep)
      arc.push_back({turn,
                     {static_cast<int32_t>((p.X + sumX - 1) / 2),
                      static_cast<int32_t>((sumY - 1 - p.Y) / 2)}});
  }
  std::stable_sort(arc.begin(), arc.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [turn, point] : arc) pie.Arc.push_back(point);
  return pie;
}

}  // namespace zorvik
