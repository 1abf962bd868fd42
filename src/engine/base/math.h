/*
 * Small value types for 2D geometry and colour, with the scalar helpers they share. A Rect is
 * built from points or a centre, and an Affine maps points, directions and whole rectangles.
 * Transforms combine by multiplication, with the right-hand one applied first.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_int2.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Int2 = glm::ivec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kPixelsPerUnit = 100;  // design pixels in a world unit
inline constexpr Vec2 kDesignSize{1080, 1920};

constexpr float Radians(float degrees) { return degrees * kPi / 180; }
// NaN fails the comparison and gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }
inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }

// Gives exactly `to` at t = 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  // Adding a scaled difference to `from` could miss `to` by a rounding error.
  return from * (1 - t) + to * t;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // 0xFF8000 gives r = 1, g = 128 / 255 and b = 0. Bits above the lowest 24 are ignored.
  static constexpr Color Hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha along with the colour, and like the sum does not clamp.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kClear{0, 0, 0, 0};

// Axis-aligned, y up.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  // A fraction of (0, 0) is the lower left corner and (1, 1) the upper right; values outside that
  // range lie outside the rectangle.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // Edges count as inside here but not in Overlaps: spans 0 to 1 and 1 to 2 both contain 1, yet do
  // not overlap.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  // Rectangles that are apart give a min above the max: 0 to 1 with 2 to 3 gives min 2 and max 1,
  // a negative size.
  Rect Intersection(const Rect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)}, {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  bool operator==(const Rect&) const = default;
};

// A 2D transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  // Scales first, then turns counterclockwise, then moves. With 90 degrees and scale (2, 1), the
  // point (1, 0) lands at (0, 2) from the position.
  static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {Vec2(c, s) * scale.x, Vec2(-s, c) * scale.y, position};
  }
  // Leaves out the origin, so it suits offsets and sizes, not places.
  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator()(Vec2 p) const { return origin + Direction(p); }
  // The bounds of the transformed rectangle.
  Rect operator()(const Rect& r) const {
    // Under rotation any corner can become an extreme, so all four are mapped and the bounds grow
    // from the first.
    const Vec2 first = (*this)(r.min);
    return Rect{first, first}
        .Including((*this)(r.max))
        .Including((*this)(Vec2(r.min.x, r.max.y)))
        .Including((*this)(Vec2(r.max.x, r.min.y)));
  }
  // (a * b)(p) equals a(b(p)), so a parent's transform goes on the left.
  Affine operator*(const Affine& o) const { return {Direction(o.x), Direction(o.y), (*this)(o.origin)}; }
  // A transform that has collapsed maps everything back to the origin.
  Affine Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (std::abs(determinant) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // Needs the inverted axes set just above. With scale 2 and origin (10, 0), the axes become 0.5
    // and the origin (-5, 0), so (10, 0) maps back to (0, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace engine
