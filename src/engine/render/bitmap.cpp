/*
 * Turns PNG or JPEG bytes into tightly packed RGBA rows and back, and works on those rows in
 * memory. The alpha channel drives most of the rest: it scales the colours, tells whether a
 * picture is opaque, and bounds the visible pixels by a rectangle or a convex outline. Both bounds
 * are found in pixels with y down and turned to fractions with y up at the end. Reduction weights
 * source pixels by the share of them that each new pixel covers.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <optional>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A static local is initialised once even when several threads arrive together, so decoding and
// encoding can both call this freely.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

// The source pixels that one reduced pixel covers along an axis, each with its share.
struct Span {
  int first;
  std::vector<float> weights;
};

std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans;
  const double width = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    // The limit keeps a rounding error in the last span from reaching a pixel past the end.
    const double start = i * width, end = std::min<double>(start + width, from);
    Span& span = spans.emplace_back(Span{static_cast<int>(start), {}});
    for (double pixel = span.first; pixel < end; ++pixel) {
      span.weights.push_back(static_cast<float>((std::min(pixel + 1, end) - std::max(pixel, start)) / width));
    }
  }
  return spans;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  StartCodecs();
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The PNG test puts the stream back where it was, so the loader reads from the start.
  Surface surface(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);
  // At most two copies of the pixels at a time: a large picture is many megabytes, and several decode at once.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // Reached with null both when decoding failed and when the conversion did.
  if (!surface) return std::nullopt;
  Bitmap bitmap({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    // Row by row, because a surface's pitch may be wider than its pixels.
    std::copy_n(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, surface->w * 4, bitmap.At(0, y));
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  StartCodecs();
  // The surface borrows the pixels without copying them, so it must not outlive this bitmap; the
  // cast is there because SDL takes no const pointer.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.x, size.y, 32,
                                                           size.x * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string png(rgba.size() * 2 + 4096, '\0');  // room for a picture that does not compress
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  // The 0 leaves the stream open, as its position afterwards is the length of the PNG. A failure
  // gives an empty string.
  const bool saved = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
  png.resize(saved ? static_cast<std::size_t>(SDL_RWtell(stream)) : 0);
  SDL_RWclose(stream);
  return png;
}

void Bitmap::Premultiply() {
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const int alpha = rgba[i + 3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 10 at alpha 100 gives 1127 / 255 = 4, where plain division
    // would give 3. A second call would darken the colours again.
    for (std::size_t c = i; c < i + 3; ++c) rgba[c] = static_cast<std::uint8_t>((rgba[c] * alpha + 127) / 255);
  }
}

// A bitmap without pixels counts as opaque.
bool Bitmap::IsOpaque() const {
  for (std::size_t i = 3; i < rgba.size(); i += 4) {
    if (rgba[i] != 255) return false;
  }
  return true;
}

Rect Bitmap::ShownPart() const {
  // Starting values beyond either end, so that the first visible pixel replaces them; a high still
  // at -1 means that there was none.
  Int2 low = size, high(-1);
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* row = At(0, y);
    for (int x = 0; x < size.x; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x), std::max(high.y, y)};
    }
  }
  if (high.x < 0) return {};
  low = {std::max(low.x - 1, 0), std::max(low.y - 1, 0)};
  // One past the last visible pixel, plus the margin. In a picture 10 wide with pixels 3 to 5
  // visible, low becomes 2 and high 7, which gives 0.2 to 0.7.
  high = {std::min(high.x + 2, size.x), std::min(high.y + 2, size.y)};
  const Vec2 whole(size);
  return {{low.x / whole.x, 1 - high.y / whole.y}, {high.x / whole.x, 1 - low.y / whole.y}};
}

namespace {

// Twice the signed area of the triangle o, a, b: positive when the turn at a is anticlockwise with
// y up, zero when the three are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Andrew's monotone chain, anticlockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Room for both chains; points that are popped are simply overwritten.
  std::vector<Vec2> hull(points.size() * 2);
  std::size_t count = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (count >= 2 && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
    hull[count++] = points[i];
  }
  // Walks back from the last point but one, as the last is already on the hull. The bound `lower`
  // keeps this chain from popping corners of the first. There must be at least one point, or
  // size() - 1 would wrap.
  for (std::size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
    while (count >= lower && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0) --count;
    hull[count++] = points[i];
  }
  // The second chain ends on the point that the first began with, so that one is dropped.
  hull.resize(count > 0 ? count - 1 : 0);
  return hull;
}

// Where the lines through a, b and through c, d meet; none when they are parallel.
std::optional<Vec2> Meeting(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const Vec2 r = b - a, s = d - c;
  const float denominator = r.x * s.y - r.y * s.x;
  if (std::abs(denominator) < 1e-9f) return std::nullopt;
  // How far along a to b the meeting lies; above 1 it is beyond b, which is where ShownOutline
  // looks for it.
  const float t = ((c.x - a.x) * s.y - (c.y - a.y) * s.x) / denominator;
  return a + r * t;
}

}  // namespace

std::vector<Vec2> Bitmap::ShownOutline(std::size_t most) const {
  // Each row's ends, a pixel out: the outline holds every pixel that filtering may reach.
  std::vector<Vec2> points;
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* row = At(0, y);
    int first = -1, last = -1;
    for (int x = 0; x < size.x; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      if (first < 0) first = x;
      last = x;
    }
    if (first < 0) continue;
    // Pixels 3 to 5 in row 4 give x 2 and 7 and y 3 and 6, before clamping to the picture.
    for (const float x : {static_cast<float>(first - 1), static_cast<float>(last + 2)}) {
      for (const float rowEdge : {static_cast<float>(y - 1), static_cast<float>(y + 2)})
        points.emplace_back(std::clamp(x, 0.0f, static_cast<float>(size.x)),
                            std::clamp(rowEdge, 0.0f, static_cast<float>(size.y)));
    }
  }
  // Points come four to a row, so this means that nothing is visible.
  if (points.size() < 3) return {};
  std::vector<Vec2> hull = ConvexHull(std::move(points));
  // Fewer corners: of two neighbouring corners, the one point where the edges beside them meet, which grows the
  // outline least.
  while (hull.size() > most) {
    const std::size_t n = hull.size();
    std::optional<std::pair<float, std::size_t>> best;
    std::optional<Vec2> bestPoint;
    for (std::size_t i = 0; i < n; ++i) {
      const Vec2 before = hull[(i + n - 1) % n], a = hull[i], b = hull[(i + 1) % n], after = hull[(i + 2) % n];
      const std::optional<Vec2> meeting = Meeting(before, a, after, b);
      // The edges must meet beyond both corners, outside the outline.
      const auto ahead = [](Vec2 from, Vec2 to, Vec2 point) {
        // The dot product is not negative when the point lies at or past `to`, seen from `from`.
        return (point.x - to.x) * (to.x - from.x) + (point.y - to.y) * (to.y - from.y) >= 0;
      };
      if (!meeting || !ahead(before, a, *meeting) || !ahead(after, b, *meeting) || Cross(a, b, *meeting) > 0) continue;
      // The area of the triangle that the new corner adds outside the edge from a to b.
      const float grown = std::abs(Cross(a, b, *meeting)) / 2;
      if (!best || grown < best->first) best = {grown, i}, bestPoint = meeting;
    }
    // A rectangle, for one, cannot lose a corner this way: the edges beside each of its sides are
    // parallel.
    if (!best) return {};
    const std::size_t i = best->second;
    // Written before the erase, which shifts the indices: when i is the last corner, its neighbour
    // is the first one.
    hull[i] = *bestPoint;
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>((i + 1) % n));
  }
  // A corner made by merging is not clamped, so a fraction may fall below 0 or above 1.
  for (Vec2& corner : hull) corner = {corner.x / static_cast<float>(size.x), 1 - corner.y / static_cast<float>(size.y)};
  std::ranges::reverse(hull);  // y turned up, so that it stays anticlockwise
  return hull;
}

Bitmap Bitmap::Reduced(float factor) const {
  if (factor >= 1) return *this;
  // No side shrinks to nothing: 1 pixel at 0.25 rounds to 0 and is kept at 1.
  const auto reduce = [factor](int length) { return std::max(1, static_cast<int>(std::lround(length * factor))); };
  Bitmap reduced({reduce(size.x), reduce(size.y)});
  const std::vector<Span> columns = Spans(size.x, reduced.size.x), rows = Spans(size.y, reduced.size.y);
  // Holds one reduced row at full width: source rows are summed into it first, then its columns
  // are averaged.
  std::vector<float> line(static_cast<std::size_t>(size.x) * 4);
  for (int y = 0; y < reduced.size.y; ++y) {
    std::ranges::fill(line, 0.0f);
    int sourceY = rows[y].first;
    for (const float weight : rows[y].weights) {
      const std::uint8_t* source = At(0, sourceY++);
      for (std::size_t i = 0; i < line.size(); ++i) line[i] += static_cast<float>(source[i]) * weight;
    }
    for (int x = 0; x < reduced.size.x; ++x) {
      // The half makes the cast below, which cuts off the fraction, round to the nearest.
      float sum[4] = {0.5f, 0.5f, 0.5f, 0.5f};
      const float* source = &line[static_cast<std::size_t>(columns[x].first) * 4];
      for (const float weight : columns[x].weights) {
        for (float& channel : sum) channel += *source++ * weight;
      }
      for (int c = 0; c < 4; ++c) reduced.At(x, y)[c] = static_cast<std::uint8_t>(sum[c]);
    }
  }
  return reduced;
}

}  // namespace engine
