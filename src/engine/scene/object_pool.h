#pragma once

#include <limits>

#include "engine/scene/object.h"

namespace engine {

// Reuses the objects of a template for as long as the scene lasts. Each is named "<template> <number>".
namespace ObjectPool {

// Registering a name again changes nothing.
void Register(const Template& item, int madeInAdvance = 0, int limit = std::numeric_limits<int>::max());
// An active object at a world position, under `parent` or the scene's root, with the scale and rotation that its
// template gave it. None for an unknown name or at the limit.
Object* Spawn(const std::string& name, Vec3 worldPosition, Object* parent = nullptr);
// Hides the object, ends its tweens and detaches it. An object that is not from the pool is destroyed.
void Despawn(Object& object);

}  // namespace ObjectPool

// Returns a pooled effect by itself, some seconds after each spawn.
class ReturnToPool : public Component {
 public:
  explicit ReturnToPool(float seconds) : m_seconds(seconds) {}

 private:
  void OnEnable() override { m_left = m_seconds; }
  void OnUpdate() override;

  float m_seconds;
  float m_left = 0;
};

}  // namespace engine
