/*
 * Paints the icon pixel by pixel from geometry rather than from an image. Each shape gives a
 * signed distance, cover turns that into a coverage with smoothed edges, and over blends the
 * shape's colour onto what earlier shapes left. The order of the over calls is therefore the
 * stacking order.
 */
#include "core/window_icon.hpp"

#include <algorithm>
#include <cmath>

namespace zendrava {

namespace {

struct Rgba {
  double r, g, b, a;
};

// Coverage of a pixel by a shape given its signed distance (negative inside), one pixel of
// smoothing so the edges are not jagged.
double cover(double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); }

// Signed distance to the edge of a square centred on the origin. With half 15.5 and radius 6, the
// centre gives -9.5 - 6 = -15.5, and the point (15.5, 0) gives 0 + 6 - 6 = 0, exactly on the edge.
double roundedSquare(double x, double y, double half, double radius) {
  const double qx = std::abs(x) - (half - radius);
  const double qy = std::abs(y) - (half - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double circle(double x, double y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) - r; }

Rgba over(Rgba top, double coverage, Rgba under) {
  const double a = top.a * coverage;
  const double outA = a + under.a * (1 - a);
  // Neither layer is visible; returning here avoids a division by zero below.
  if (outA <= 0) return {0, 0, 0, 0};
  auto mix = [&](double t, double u) { return (t * a + u * under.a * (1 - a)) / outA; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), outA};
}

}  // namespace

WindowIcon defaultWindowIcon() {
  constexpr int kSize = 32;
  const Rgba red{0.86, 0.16, 0.18, 1}, cream{0.99, 0.95, 0.88, 1}, ink{0.16, 0.10, 0.10, 1},
      blush{0.97, 0.55, 0.55, 1};
  WindowIcon icon{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4)};
  for (int py = 0; py < kSize; ++py) {
    for (int px = 0; px < kSize; ++px) {
      // Samples at pixel centres with the origin mid-icon: px 0 gives -15.5 and px 31 gives 15.5;
      // y grows downwards.
      const double x = px + 0.5 - kSize / 2.0, y = py + 0.5 - kSize / 2.0;
      Rgba c{0, 0, 0, 0};
      c = over(red, cover(roundedSquare(x, y, 15.5, 6)), c);
      // Head with two round ears.
      c = over(cream, cover(circle(x, y, -7, -7.5, 3.6)), c);
      c = over(cream, cover(circle(x, y, 7, -7.5, 3.6)), c);
      c = over(cream, cover(circle(x, y, 0, 1.5, 10)), c);
      // Eyes, cheeks and a small smile.
      c = over(ink, cover(circle(x, y, -3.8, -0.5, 1.7)), c);
      c = over(ink, cover(circle(x, y, 3.8, -0.5, 1.7)), c);
      c = over(blush, cover(circle(x, y, -6.5, 4, 1.6)), c);
      c = over(blush, cover(circle(x, y, 6.5, 4, 1.6)), c);
      // The absolute value turns the circle into a ring 1.4 pixels thick around radius 3.2; the
      // test on y below keeps only its lower arc.
      const double smile = std::abs(circle(x, y, 0, 3, 3.2)) - 0.7;
      c = over(ink, y > 3.5 ? cover(smile) : 0.0, c);
      std::uint8_t* p = &icon.rgba[(py * kSize + px) * 4];
      p[0] = static_cast<std::uint8_t>(std::lround(c.r * 255));
      p[1] = static_cast<std::uint8_t>(std::lround(c.g * 255));
      p[2] = static_cast<std::uint8_t>(std::lround(c.b * 255));
      p[3] = static_cast<std::uint8_t>(std::lround(c.a * 255));
    }
  }
  return icon;
}

}  // namespace zendrava
