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

}  // namespace engine
