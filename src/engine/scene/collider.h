#pragma once

#include "engine/base/signal.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace engine {

inline constexpr unsigned kAllLayers = ~0u;

// A box that can be found by the queries below and pressed by a finger that no widget has taken.
class Collider : public Component {
 public:
  explicit Collider(Vec2 size, Vec2 offset = Vec2(0), unsigned layerMask = 1)
      : size(size), offset(offset), layerMask(layerMask) {}

  Rect WorldBounds() const { return GetObject().ToWorld()(Rect::Around(offset, size)); }

  Vec2 size, offset;
  unsigned layerMask;  // the one bit of its layer

  // For the first finger on it: once, in every later frame, and when that finger lifts, wherever it is by then.
  Signal<const Touch&> down, held, up;
};

// Active colliders only. Among equals the one nearest to the camera is found.
namespace Physics {
// The first collider on the way from `from` to `to`.
Collider* Linecast(Vec2 from, Vec2 to, unsigned layerMask = kAllLayers);
// The collider nearest to `center` among those within `radius` of it.
Collider* OverlapCircle(Vec2 center, float radius, unsigned layerMask = kAllLayers);
}  // namespace Physics

}  // namespace engine
