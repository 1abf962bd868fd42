#pragma once

#include "engine/scene/object.h"

namespace engine {

// All live objects: the current scene's, and the lasting ones that survive loads. It calls the components' hooks.
class SceneTree {
 public:
  static SceneTree& Get();
  SceneTree();

  Object& Root() { return m_root; }
  Object& Lasting() { return *m_lasting; }
  Object& Scene() { return *m_scene; }

  void ReplaceScene(const std::string& name, const std::function<void(Object&)>& build);
  void RequestStarts() { m_startsPending = true; }
  void RunStarts();
  void RunUpdates();
  void NotifyPause(bool paused);
  void Quit();

  void Bury(std::unique_ptr<Object> object) { m_destroyed.push_back(std::move(object)); }
  void FreeDestroyed() { m_destroyed.clear(); }

 private:
  std::vector<Component*> ActiveComponents() const;

  Object m_root{"Root"};
  Object* m_lasting;
  Object* m_scene;
  std::vector<std::unique_ptr<Object>> m_destroyed;
  bool m_startsPending = false;
};

// Components of the scene and of the lasting objects, in the scene's order.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
  return SceneTree::Get().Root().GetAll<T>(includeInactive);
}

template <class T>
T* FindFirst(bool includeInactive = false) {
  const std::vector<T*> all = FindAll<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
