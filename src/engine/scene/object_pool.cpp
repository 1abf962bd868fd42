/*
 * Reuses objects made from registered recipes. Free ones wait under an inactive shelf, Spawn moves
 * one out, making it first if none is free, and Despawn puts it back.
 */
#include "engine/scene/object_pool.h"

#include <map>

#include "engine/anim/tween.h"
#include "engine/base/app_state.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

struct Item {
  Template recipe;
  int limit = 0;
  int made = 0;
  Object* shelf = nullptr;  // inactive; its children are the free objects
};

struct Pool : Component {
  std::map<std::string, Item> items;
};

// Remembers the scale and rotation the recipe gave, so that Spawn can undo later changes.
struct Pooled : Component {
  explicit Pooled(Item& item) : item(item) {}
  void OnCreate() override {
    scale = GetObject().scale;
    rotation = GetObject().rotation;
  }
  // Stays valid as more items are registered, because map entries do not move.
  Item& item;
  Vec2 scale{1};
  float rotation = 0;
};

Pool& ScenePool() {
  Handle<Pool>& pool = AppState<Handle<Pool>>();
  // An empty handle, as on first use, leads to a new pool under the current root.
  if (!pool) pool = Scenes::Root().AddChild("Pool").Add<Pool>();
  return *pool;
}

void Make(Item& item) {
  Object& object = item.shelf->Instantiate(item.recipe);
  object.name += " " + std::to_string(++item.made);
  object.Add<Pooled>(item);
}

}  // namespace

void ObjectPool::Register(const Template& item, int madeInAdvance, int limit) {
  Pool& pool = ScenePool();
  if (pool.items.contains(item.name)) return;
  Item& added = pool.items[item.name] = {item, limit, 0, &pool.GetObject().AddChild(item.name)};
  added.shelf->SetActive(false);
  while (added.made < std::min(madeInAdvance, limit)) Make(added);
}

Object* ObjectPool::Spawn(const std::string& name, Vec3 worldPosition, Object* parent) {
  const auto found = ScenePool().items.find(name);
  if (found == ScenePool().items.end()) return nullptr;
  Item& item = found->second;
  if (item.shelf->ChildCount() == 0) {
    // With a limit of 2 and both objects out, a third Spawn gives null.
    if (item.made >= item.limit) return nullptr;
    Make(item);
  }
  Object& object = item.shelf->Child(0);
  // Off until it is placed; otherwise leaving the shelf would run OnEnable at the old position.
  object.SetActive(false);
  object.SetParent(parent ? *parent : Scenes::Root());
  object.scale = object.Get<Pooled>()->scale;
  object.rotation = object.Get<Pooled>()->rotation;
  object.SetWorldPosition(worldPosition);
  object.SetActive(true);
  return &object;
}

void ObjectPool::Despawn(Object& object) {
  const auto* pooled = object.Get<Pooled>();
  if (!pooled) return object.Destroy();
  KillTweens(object);
  // The shelf is inactive, so moving there also disables the components and ends their routines.
  object.SetParent(*pooled->item.shelf);
}

}  // namespace engine
