/*
 * Combines a component's own switch with its object's state, and calls the enable and disable
 * hooks only when the result changes.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/scene_tree.h"

namespace engine {

void Component::SetActive(bool active) const { m_object->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  RefreshActive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive()) return {};
  if (!m_routines) m_routines = std::make_unique<Owner>();
  return Spawn(*m_routines, std::move(routine));
}

void Component::RefreshActive() {
  const bool active = m_enabled && m_object->IsActive();
  if (active == m_active) return;
  // Stored before the hooks run, so a hook that leads back here with nothing changed returns
  // early.
  m_active = active;
  if (active) {
    if (!m_started) SceneTree::Get().RequestStarts();
    OnEnable();
  } else {
    StopAllRoutines();
    OnDisable();
  }
}

}  // namespace engine
