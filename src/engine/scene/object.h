#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Object;

// A recipe for an object: `build` fills a new object called `name`. Nothing in it becomes active before it is whole.
struct Template {
  std::string name;
  std::function<void(Object&)> build;

  explicit operator bool() const { return build != nullptr; }
};

// A named node of the scene tree. It owns its children and its components. y points up, and a lower z is nearer.
class Object final : public Owner {
 public:
  explicit Object(std::string name) : name(std::move(name)) {}
  Object(const Object&) = delete;

  // --- Tree

  Object& AddChild(std::string childName, Vec3 childPosition = Vec3(0));
  Object& Instantiate(const Template& recipe);
  // A new object under `parent` that looks like this one and its children.
  Object& Copy(Object& parent) const;
  // The hooks run and handles read as empty at once; the memory stays until the end of the frame.
  void Destroy();

  Object* Parent() const { return m_parent; }
  // Keeps the local position and scale, or with `keepWorldPosition` the place and size on screen.
  void SetParent(Object& parent, bool keepWorldPosition = false);
  void SetAsLastChild() { SetParent(*m_parent); }
  // Moves the object out of its scene so that it outlives it.
  void KeepAcrossScenes();
  int ChildCount() const { return static_cast<int>(m_children.size()); }
  Object& Child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
  std::vector<Object*> Children() const;
  // The first object of that name below this one, active or not.
  Object* Find(std::string_view wanted) const;
  std::string Path() const;

  void SetActive(bool active);
  bool IsActiveSelf() const { return m_activeSelf; }
  bool IsActive() const { return m_active; }  // along with all its parents

  // --- Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : m_components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !m_parent ? match : m_parent->GetInParents<T>();
  }
  // On this object and below, in the scene's order.
  template <class T>
  std::vector<T*> GetAll(bool includeInactive = false) const {
    std::vector<T*> matches;
    ForEachComponent(includeInactive, [&](Component& component) {
      if (auto* match = dynamic_cast<T*>(&component)) matches.push_back(match);
    });
    return matches;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
  // `visit` must not change the tree.
  void ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const;

  // --- Place

  std::string name;
  Vec3 position{0};  // from the anchor, which outside a canvas is the parent's origin
  Vec2 scale{1};
  float rotation = 0;   // degrees about z, anticlockwise
  float rotationY = 0;  // degrees about y, seen from the front

  // The rectangle, for widgets. Anchors are fractions of the parent's rectangle; where they differ it stretches
  // between them and `size` is added to that.
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 size{0};

  Rect LocalRect() const;
  Rect WorldRect() const { return ToWorld()(LocalRect()); }
  Vec3 LocalPosition() const;  // from the parent's origin, whatever the anchor
  void SetLocalPosition(Vec3 local) { position += local - LocalPosition(); }
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);
  Vec2 WorldScale() const;
  Affine ToParent() const;
  Affine ToWorld() const;

 private:
  friend class SceneTree;
  void Attach(std::unique_ptr<Component> component);
  void Build(const std::function<void(Object&)>& build);
  void RefreshActive();
  void RunDestroyHooks();
  void ExpireAll();
  std::unique_ptr<Object> Detach();
  Vec2 AnchorPoint() const;

  Object* m_parent = nullptr;
  std::vector<std::unique_ptr<Component>> m_components;
  std::vector<std::unique_ptr<Object>> m_children;
  bool m_activeSelf = true;
  bool m_active = true;
  bool m_building = false;
  bool m_dying = false;
};

}  // namespace engine
