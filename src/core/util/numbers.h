#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Harlune {

// Stops at the ends of int's range.
constexpr int SaturatedSum(int value, std::int64_t change) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value + change, Limits::min(), Limits::max()));
}

}  // namespace Harlune
