#pragma once

#include <memory>

#include "engine/base/owner.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;
class Renderer;
struct Layer;

// A piece of behaviour or looks on an object. Its constructor cannot reach the object yet; OnCreate can.
class Component : public Owner {
 public:
  Component() = default;
  Component(const Component& other) : Owner(other), m_enabled(other.m_enabled) {}

  Object& GetObject() const { return *m_object; }
  // Shows or hides the whole object.
  void SetActive(bool active) const;
  // Switches this component alone.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return m_enabled; }
  // Enabled, on an object that is active along with all its parents.
  bool IsActive() const { return m_active; }

  // Like Spawn, but the routine also ends when the component becomes inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { m_routines.reset(); }

  // For the engine's own components: how this one changes the drawing of its object and of all below it.
  virtual void Affect(Layer&) const {}
  virtual const Renderer* AsRenderer() const { return nullptr; }

 protected:
  virtual void OnCreate() {}   // at once, when it is added
  virtual void OnEnable() {}   // at once, every time it becomes active
  virtual void OnDisable() {}  // at once, every time it becomes inactive, and before OnDestroy
  virtual void OnStart() {}    // once, before its first update, in the scene's order
  virtual void OnUpdate() {}   // every frame while active
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}  // while every object still lives
  virtual void OnDestroy() {}
  // Drawn components add a copy of themselves to `copy`; behaviour is not copied.
  virtual void CopyTo(Object& /*copy*/) const {}

 private:
  friend Object;
  friend class SceneTree;
  void RefreshActive();

  Object* m_object = nullptr;
  bool m_enabled = true;
  bool m_active = false;
  bool m_started = false;
  std::unique_ptr<Owner> m_routines;
};

}  // namespace engine
