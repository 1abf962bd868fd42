/*
 * Measures pictures for tests: how much of one is a single flat colour, a smaller copy, and where
 * two of them differ. Thumbnail averages whole blocks of pixels, and Compare lets small
 * differences of level pass. Pixels are four bytes, of which the flatness and the comparison use
 * the first three and leave alpha out.
 */
#include "support/pictures.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace support {

double FlatShare(const Bitmap& picture) {
  // An empty picture counts as wholly flat, which also avoids dividing by zero below.
  if (picture.rgba.empty()) return 1;
  // Colours binned by their top 5 bits, so that rounding stays within a bin or its neighbour.
  const auto bin = [](const std::uint8_t* pixel) { return pixel[0] >> 3 << 10 | pixel[1] >> 3 << 5 | pixel[2] >> 3; };
  std::vector<int> counts(1 << 15);
  const int pixels = picture.size.x * picture.size.y;
  for (int i = 0; i < pixels; ++i) ++counts[bin(&picture.rgba[static_cast<std::size_t>(i) * 4])];
  const auto common = static_cast<int>(std::ranges::max_element(counts) - counts.begin());
  // Undoes the packing: a pixel of 200, 100, 50 has the bins 25, 12 and 6, packed as 25990, and
  // the shifts give the three back.
  const std::array<int, 3> channels{common >> 10, common >> 5 & 31, common & 31};
  int alike = 0;
  for (int i = 0; i < pixels; ++i) {
    const std::uint8_t* pixel = &picture.rgba[static_cast<std::size_t>(i) * 4];
    bool near = true;
    // One bin of leeway, because levels 7 and 8 are neighbours yet fall into bins 0 and 1.
    for (int c = 0; c < 3; ++c) near = near && std::abs((pixel[c] >> 3) - channels[c]) <= 1;
    alike += near;
  }
  return static_cast<double>(alike) / pixels;
}

Bitmap Thumbnail(const Bitmap& picture) {
  if (picture.size.x % kThumbnailDivisor || picture.size.y % kThumbnailDivisor)
    throw std::invalid_argument("a thumbnail needs sides that divide by " + std::to_string(kThumbnailDivisor));
  Bitmap thumbnail(picture.size / kThumbnailDivisor);
  constexpr int kArea = kThumbnailDivisor * kThumbnailDivisor;
  for (int y = 0; y < thumbnail.size.y; ++y) {
    for (int x = 0; x < thumbnail.size.x; ++x) {
      std::array<int, 4> sum{};
      for (int dy = 0; dy < kThumbnailDivisor; ++dy) {
        for (int dx = 0; dx < kThumbnailDivisor; ++dx) {
          const std::uint8_t* pixel = picture.At(x * kThumbnailDivisor + dx, y * kThumbnailDivisor + dy);
          for (int c = 0; c < 4; ++c) sum[c] += pixel[c];
        }
      }
      // Adding half the area rounds to the nearest level: over 4 pixels, a sum of 7 gives 2 and
      // not 1.
      for (int c = 0; c < 4; ++c) thumbnail.At(x, y)[c] = static_cast<std::uint8_t>((sum[c] + kArea / 2) / kArea);
    }
  }
  return thumbnail;
}

std::optional<PictureDifference> Compare(const Bitmap& reference, const Bitmap& picture) {
  // Pictures of different sizes have no matching pixels, so the whole picture is reported as
  // different at the highest level.
  if (reference.size != picture.size) return PictureDifference{Int2(0), 255, picture.size.x * picture.size.y};
  std::optional<PictureDifference> difference;
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      int levels = 0;
      for (int c = 0; c < 3; ++c) levels = std::max(levels, std::abs(reference.At(x, y)[c] - picture.At(x, y)[c]));
      if (levels <= kToleratedLevels) continue;
      if (!difference) difference = PictureDifference{{x, y}, 0, 0};
      ++difference->pixels;
      // The place kept is that of the largest difference, and the first such place when several
      // are equal.
      if (levels > difference->levels) difference->at = {x, y}, difference->levels = levels;
    }
  }
  return difference;
}

}  // namespace support
