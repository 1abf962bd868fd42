/*
 * Keeps the object tree under one root and calls the components' hooks. Each pass walks a list
 * taken beforehand, so hooks may change the tree, and asks IsActive again just before each call.
 * Starts run ahead of updates and pause notices.
 */
#include "engine/scene/scene_tree.h"

#include "engine/base/app_state.h"

namespace engine {

SceneTree& SceneTree::Get() { return AppState<SceneTree>(); }

SceneTree::SceneTree() : m_lasting(&m_root.AddChild("Lasting")), m_scene(&m_root.AddChild("Scene")) {}

void SceneTree::ReplaceScene(const std::string& name, const std::function<void(Object&)>& build) {
  // Scene() already gives the new object while the old one is destroyed and the new one built.
  Object* old = std::exchange(m_scene, &m_root.AddChild(name));
  old->Destroy();
  m_scene->Build(build);
}

std::vector<Component*> SceneTree::ActiveComponents() const {
  std::vector<Component*> components;
  m_root.ForEachComponent(false, [&](Component& component) { components.push_back(&component); });
  return components;
}

void SceneTree::RunStarts() {
  // The flag is cleared before the pass, so a start requested by an OnStart brings another pass.
  while (std::exchange(m_startsPending, false)) {
    for (Component* component : ActiveComponents()) {
      // Marked before the call, so that a nested RunStarts cannot start it twice.
      if (component->IsActive() && !std::exchange(component->m_started, true)) component->OnStart();
    }
  }
}

void SceneTree::RunUpdates() {
  RunStarts();
  for (Component* component : ActiveComponents()) {
    if (component->IsActive()) component->OnUpdate();
  }
}

void SceneTree::NotifyPause(bool paused) {
  RunStarts();
  for (Component* component : ActiveComponents()) {
    if (component->IsActive()) component->OnAppPause(paused);
  }
}

void SceneTree::Quit() {
  for (Component* component : ActiveComponents()) {
    if (component->IsActive()) component->OnAppQuit();
  }
  // The scene goes first: its components may still call the lasting managers.
  ReplaceScene("Scene", [](Object&) {});
  while (m_lasting->ChildCount() > 0) m_lasting->Child(m_lasting->ChildCount() - 1).Destroy();
}

}  // namespace engine
