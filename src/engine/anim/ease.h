#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

// Exactly 0 at t <= 0 and exactly 1 at t >= 1.
float Eased(Ease ease, float t);
std::optional<Ease> EaseByName(std::string_view name);

}  // namespace engine
