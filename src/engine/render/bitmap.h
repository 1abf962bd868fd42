#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// Pixels in memory: red, green, blue and alpha bytes, top row first. Usable on any thread.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Int2 size) : size(size), rgba(static_cast<std::size_t>(size.x) * size.y * 4) {}

  // PNG or JPEG; none for anything else.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;

  std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * size.x + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * size.x + x) * 4]; }
  void Premultiply();
  bool IsOpaque() const;
  // The part that is not wholly transparent, a pixel wider all round for filtering, as a fraction of the size, y up.
  Rect ShownPart() const;
  // The same as a convex outline of `most` corners at most, anticlockwise; none where that takes more.
  std::vector<Vec2> ShownOutline(std::size_t most) const;
  // Averages down to `factor` (at most 1) of the size.
  Bitmap Reduced(float factor) const;

  Int2 size{0};
  std::vector<std::uint8_t> rgba;
};

}  // namespace engine
