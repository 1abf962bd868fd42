/*
 * Answers both physics queries with one linear search: the query passes a function that measures a
 * world box, and the search keeps the collider with the lowest result.
 */
#include "engine/scene/collider.h"

#include <optional>

#include "engine/scene/scene_tree.h"

namespace engine {
namespace {

// `distance` gives none for a collider that is not hit.
Collider* Nearest(unsigned layerMask, const std::function<std::optional<float>(const Rect&)>& distance) {
  Collider* nearest = nullptr;
  std::pair<float, float> best;
  for (Collider* collider : FindAll<Collider>()) {
    if (!(collider->layerMask & layerMask)) continue;
    const std::optional<float> hit = distance(collider->WorldBounds());
    if (!hit) continue;
    // Pairs compare distance first, so z decides only between exactly equal distances; on a full
    // tie the collider found first stays.
    const std::pair rank(*hit, collider->GetObject().WorldPosition().z);
    if (!nearest || rank < best) {
      nearest = collider;
      best = rank;
    }
  }
  return nearest;
}

}  // namespace

Collider* Physics::Linecast(Vec2 from, Vec2 to, unsigned layerMask) {
  return Nearest(layerMask, [&](const Rect& box) -> std::optional<float> {
    // The stretch of the segment inside the box, as fractions of its length. From x 0 to 10
    // against a box from 4 to 6 it is 0.4 to 0.6, and 0.4 is the hit.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
      const float span = to[axis] - from[axis];
      if (span == 0) {
        if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return std::nullopt;
        continue;
      }
      const float a = (box.min[axis] - from[axis]) / span, b = (box.max[axis] - from[axis]) / span;
      enter = std::max(enter, std::min(a, b));
      leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
  });
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, unsigned layerMask) {
  return Nearest(layerMask, [&](const Rect& box) {
    // A centre inside the box clamps to itself, giving distance 0.
    const Vec2 closest(std::clamp(center.x, box.min.x, box.max.x), std::clamp(center.y, box.min.y, box.max.y));
    const float distance = Length(closest - center);
    return distance <= radius ? std::optional(distance) : std::nullopt;
  });
}

}  // namespace engine
