#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace support {

using namespace engine;

// The share of the pixels that have the picture's most common colour, give or take a few levels: near 1 for a screen
// of one flat colour, as when its pictures are missing.
double FlatShare(const Bitmap& picture);

// A picture averaged down by `kThumbnailDivisor` on each side, enough to see where each sprite lies and what colour.
inline constexpr int kThumbnailDivisor = 10;
Bitmap Thumbnail(const Bitmap& picture);

// Where two thumbnails of one screen differ by more than rounding does; none when they look alike.
struct PictureDifference {
  Int2 at;
  int levels;  // the largest difference of a channel there, of 255
  int pixels;  // how many differ by more than the tolerance
};
inline constexpr int kToleratedLevels = 16;
std::optional<PictureDifference> Compare(const Bitmap& reference, const Bitmap& picture);

}  // namespace support
