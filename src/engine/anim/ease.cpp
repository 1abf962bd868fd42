/*
 * Maps a tween's progress to an eased value through a table of curves. Eased indexes the table by
 * the enumeration's value and EaseByName turns a position in it back into one, so a new curve
 * needs the same place in both.
 */
#include "engine/anim/ease.h"

#include <array>

#include "engine/base/math.h"

namespace engine {
namespace {

// Dips below 0 before it rises: t = 0.3 gives about 0.09 * (0.81 - 1.70) = -0.08. OutBack mirrors
// this and overshoots 1.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }

float Bounce(float t) {
  // A parabola whose lowest point, 1 - height, lies at middle. The smallest of the four arcs
  // counts: at t = 0.5 the first gives 1.89 and the second 0.77, so the result is 0.77.
  const auto arc = [t](float middle, float height) { return 7.5625f * (t - middle) * (t - middle) + 1 - height; };
  return std::min({arc(0, 1), arc(1.5f / 2.75f, 0.25f), arc(2.25f / 2.75f, 0.0625f), arc(2.625f / 2.75f, 0.015625f)});
}

struct Curve {
  std::string_view name;
  float (*at)(float);
};

// In the order of the enumeration.
constexpr std::array<Curve, 12> kCurves{{
    {"Linear", [](float t) { return t; }},
    {"InSine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"OutSine", [](float t) { return std::sin(t * kPi / 2); }},
    {"InOutSine", [](float t) { return (1 - std::cos(t * kPi)) / 2; }},
    {"InQuad", [](float t) { return t * t; }},
    {"OutQuad", [](float t) { return t * (2 - t); }},
    {"InOutQuad", [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    {"OutCubic", [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }},
    {"InBack", Back},
    {"OutBack", [](float t) { return 1 - Back(1 - t); }},
    {"OutElastic", [](float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f); }},
    {"OutBounce", Bounce},
}};

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are pinned because a formula may miss them: OutElastic's gives about 1.0005 at t = 1.
  if (t <= 0) return 0;
  return t >= 1 ? 1 : kCurves.at(static_cast<std::size_t>(ease)).at(t);
}

std::optional<Ease> EaseByName(std::string_view name) {
  const auto* curve = std::ranges::find(kCurves, name, &Curve::name);
  return curve == kCurves.end() ? std::nullopt : std::optional(static_cast<Ease>(curve - kCurves.begin()));
}

}  // namespace engine
