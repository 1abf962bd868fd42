/*
 * Takes tiles and groups from the pool and keeps the record of what is on the board. Groups and
 * tiles are looked up by object name, while a separate list holds the tiles in order of creation,
 * so its front is the next one to reach the mouth. Creation fills these records after the spawn;
 * removal clears them before the object goes back to the pool, and a group takes its tiles along.
 */
#include "modes/yumble/board/note_manager.h"

#include "engine/anim/tween.h"
#include "engine/scene/object_pool.h"

namespace Harlune::Yumble {
namespace {

// Throws rather than giving null, so the callers can fill in their records without a check.
Object& TakeFromPool(const Template& item, Object& parent, Vec3 localPos) {
  Object* object = ObjectPool::Spawn(item.name, Vec3(0), &parent);
  if (!object) throw std::runtime_error("the pool has no " + item.name + " left");
  object->position = localPos;
  object->scale = Vec2(1);
  return *object;
}

}  // namespace

TileGroup& NoteManager::NewGroup(Object& parent, Vec3 localPos) {
  Object& object = TakeFromPool(m_groupPref, parent, localPos);
  TileGroup& group = *object.Get<TileGroup>();
  m_dictActiveGroup.emplace(object.name, group);
  return group;
}

TileController& NoteManager::NewTile(Object& parent, Vec3 localPos) {
  Object& object = TakeFromPool(m_notePref, parent, localPos);
  TileController& tile = *object.Get<TileController>();
  m_listActiveTile.emplace_back(object);
  m_dictActiveTile.emplace(object.name, tile);
  return tile;
}

void NoteManager::DestroyTile(Object& tile) {
  // The erase doubles as the membership test: a tile already gone returns here and is not
  // despawned twice.
  if (m_dictActiveTile.erase(tile.name) == 0) return;
  std::erase(m_listActiveTile, &tile);
  CompleteTweens(tile);
  ObjectPool::Despawn(tile);
}

void NoteManager::DestroyGroup(TileGroup& group) {
  Object& object = group.GetObject();
  if (m_dictActiveGroup.erase(object.name) == 0) return;
  ClearAllTiles(object);
  ObjectPool::Despawn(object);
}

void NoteManager::ClearAllTiles(const Object& group) {
  for (Object* tile : group.Children()) DestroyTile(*tile);
}

TileGroup* NoteManager::FindGroup(const std::string& name) const {
  const auto found = m_dictActiveGroup.find(name);
  return found == m_dictActiveGroup.end() ? nullptr : found->second.Get();
}

void NoteManager::StopAllTweensInGroup(const Object& group) {
  for (Object* tile : group.Children()) {
    KillTweens(*tile);
    tile->position.x = 0;
  }
}

// Drops at most one tile per call, then scans from the oldest. With the mouth at -2, tiles at -3
// and 1 give the one at 1.
Object* NoteManager::TileCanEat(float mouthPosY, float posDieY) {
  if (Object* first = FirstTile(); first && first->WorldPosition().y <= posDieY) DestroyTile(*first);
  for (Object* tile : m_listActiveTile) {
    if (tile->WorldPosition().y > mouthPosY) return tile;
  }
  return nullptr;
}

void NoteManager::AddKeyTile(Object& tile) {
  m_listActiveTile.emplace_back(tile);
  m_tileKeyName = tile.name;
  m_dictActiveTile[tile.name] = nullptr;
}

void NoteManager::RemoveMissingTile(const Object& group) {
  for (Object* tile : group.Children()) std::erase(m_listActiveTile, tile);
}

void NoteManager::ChangeTheme(const SpriteRef& tile, const SpriteRef& longTile, int sortingOrderOffset,
                              int startSortingOrder) {
  for (const auto& [name, group] : m_dictActiveGroup) {
    int sortingOrder = startSortingOrder;
    for (const Object* child : group->GetObject().Children()) {
      // The key tile has only a null entry in the map and is passed over without using up a
      // sorting order.
      if (child->name == m_tileKeyName || !m_dictActiveTile.contains(child->name)) continue;
      FindTile(child->name)->ChangeSprite(group->IsLongTile() ? longTile : tile, sortingOrder);
      sortingOrder += sortingOrderOffset;
    }
  }
}

}  // namespace Harlune::Yumble
