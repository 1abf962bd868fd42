/*
 * Keeps the scene tree: who owns whom, what is active and where things are. Activity is cached in
 * each object and pushed down from parent to child when it changes, while world transforms are
 * worked out afresh by walking up the parents. Hooks may change the tree as it is walked, so those
 * walks use indices or a copied child list.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene_tree.h"

namespace engine {

Object& Object::AddChild(std::string childName, Vec3 childPosition) {
  Object& child = *m_children.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.m_parent = this;
  child.m_active = m_active;
  child.position = childPosition;
  return child;
}

Object& Object::Instantiate(const Template& recipe) {
  Object& child = AddChild(recipe.name);
  child.Build(recipe.build);
  return child;
}

// Holds the object inactive while the recipe runs: components added meanwhile get OnCreate at
// once, but OnEnable only from the final refresh, when their siblings and children exist.
void Object::Build(const std::function<void(Object&)>& build) {
  m_building = true;
  m_active = false;
  build(*this);
  m_building = false;
  RefreshActive();
}

Object& Object::Copy(Object& parent) const {
  // Taken before the copy is added, since `parent` may be this very object and the copy would then
  // be among its own children.
  const std::vector<Object*> children = Children();
  return parent.Instantiate({name, [&](Object& copy) {
                               copy.position = position;
                               copy.scale = scale;
                               copy.rotation = rotation;
                               copy.rotationY = rotationY;
                               copy.anchorMin = anchorMin;
                               copy.anchorMax = anchorMax;
                               copy.pivot = pivot;
                               copy.size = size;
                               // Set directly, without a refresh; the one that ends Build applies
                               // it.
                               copy.m_activeSelf = m_activeSelf;
                               for (const auto& component : m_components) component->CopyTo(copy);
                               for (const Object* child : children) child->Copy(copy);
                             }});
}

void Object::Destroy() {
  if (m_dying) return;
  // Hooks come first, while handles to the object still work; then the handles expire, and last
  // the memory is handed over for burial.
  RunDestroyHooks();
  ExpireAll();
  if (m_parent) SceneTree::Get().Bury(Detach());
}

void Object::RunDestroyHooks() {
  if (std::exchange(m_dying, true)) return;
  RefreshActive();
  // By index, because a hook may add a component and so reallocate the vector.
  for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->OnDestroy();
  for (Object* child : Children()) {
    // An earlier hook may have moved this child elsewhere or destroyed it.
    if (child->m_parent == this) child->RunDestroyHooks();
  }
}

void Object::ExpireAll() {
  m_dying = true;
  Expire();
  for (const auto& component : m_components) {
    component->StopAllRoutines();
    component->Expire();
  }
  for (const auto& child : m_children) child->ExpireAll();
}

// Needs a parent. The caller receives ownership and must store it, or the object dies with the
// returned pointer.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = std::exchange(m_parent, nullptr)->m_children;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

void Object::SetParent(Object& parent, bool keepWorldPosition) {
  if (m_dying) return;
  // Measured before the parent changes, as both depend on the whole chain above.
  const Vec3 world = WorldPosition();
  const Vec2 worldScale = WorldScale();
  std::unique_ptr<Object> self = Detach();
  parent.m_children.push_back(std::move(self));
  m_parent = &parent;
  if (keepWorldPosition) {
    SetWorldPosition(world);
    const Vec2 parentScale = parent.WorldScale();
    // A world scale of 2 under a parent of scale 4 becomes 0.5. A parent scaled to zero cannot be
    // divided by, so the local scale stays.
    if (parentScale.x != 0 && parentScale.y != 0) scale = worldScale / parentScale;
  }
  RefreshActive();
}

void Object::KeepAcrossScenes() { SetParent(SceneTree::Get().Lasting()); }

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

// Depth first: a match below the first child wins over a later direct child.
Object* Object::Find(std::string_view wanted) const {
  for (const auto& child : m_children) {
    if (child->name == wanted) return child.get();
    if (Object* below = child->Find(wanted)) return below;
  }
  return nullptr;
}

// Leaves out the topmost object's name: "c" under "b" under the root gives "b/c".
std::string Object::Path() const { return m_parent && m_parent->m_parent ? m_parent->Path() + "/" + name : name; }

void Object::SetActive(bool active) {
  m_activeSelf = active;
  RefreshActive();
}

void Object::RefreshActive() {
  const bool active = m_activeSelf && !m_building && !m_dying && (!m_parent || m_parent->m_active);
  // Children depend only on this result, so an unchanged one ends the walk here.
  if (active == m_active) return;
  m_active = active;
  for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->RefreshActive();
  for (Object* child : Children()) child->RefreshActive();
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& added = *m_components.emplace_back(std::move(component));
  // OnCreate needs the object set, and must come before the refresh, which may call OnEnable.
  added.m_object = this;
  added.OnCreate();
  added.RefreshActive();
}

void Object::ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const {
  if (!m_active && !includeInactive) return;
  for (const auto& component : m_components) {
    if (includeInactive || component->IsActive()) visit(*component);
  }
  for (const auto& child : m_children) child->ForEachComponent(includeInactive, visit);
}

// With anchors 0 and 1 in a parent 400 wide, a size of -20 gives a width of 380, from -190 to 190
// at pivot 0.5.
Rect Object::LocalRect() const {
  Vec2 extent = size;
  if (m_parent && anchorMin != anchorMax) extent += m_parent->LocalRect().Size() * (anchorMax - anchorMin);
  return {-extent * pivot, extent * (1.0f - pivot)};
}

Vec2 Object::AnchorPoint() const {
  // Anchors 0.2 and 0.6 with pivot 0.5 pick the point at 0.4 of the parent's rectangle.
  return m_parent ? m_parent->LocalRect().At(anchorMin + (anchorMax - anchorMin) * pivot) : Vec2(0);
}

Vec3 Object::LocalPosition() const { return position + Vec3(AnchorPoint(), 0); }

Affine Object::ToParent() const {
  // A turn about y only narrows the flat picture: 60 degrees halves its width, 180 mirrors it.
  const float turn = rotationY == 0 ? 1 : std::cos(Radians(rotationY));
  return Affine::Of(Vec2(LocalPosition()), rotation, {scale.x * turn, scale.y});
}

Affine Object::ToWorld() const { return m_parent ? m_parent->ToWorld() * ToParent() : ToParent(); }

Vec3 Object::WorldPosition() const {
  // Depths simply add up, untouched by scale or rotation.
  float z = 0;
  for (const Object* object = this; object; object = object->m_parent) z += object->position.z;
  return {ToWorld().origin, z};
}

void Object::SetWorldPosition(Vec3 world) {
  // The inverse of WorldPosition: into the parent's space first, then relative to the anchor.
  if (m_parent) world = {m_parent->ToWorld().Inverse()(Vec2(world)), world.z - m_parent->WorldPosition().z};
  position = world - Vec3(AnchorPoint(), 0);
}

Vec2 Object::WorldScale() const { return m_parent ? m_parent->WorldScale() * scale : scale; }

}  // namespace engine
