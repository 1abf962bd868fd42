#pragma once

#include <unordered_map>

#include "modes/yumble/board/tile_group.h"

namespace Harlune::Yumble {

// The tiles and groups on the board, by their objects' names. They come from the pool, which numbers them.
class NoteManager : public Component {
 public:
  NoteManager(Template note, Template group) : m_notePref(std::move(note)), m_groupPref(std::move(group)) {}

  // Both throw when the pool has reached its limit.
  TileGroup& NewGroup(Object& parent, Vec3 localPos);
  TileController& NewTile(Object& parent, Vec3 localPos);
  // These do nothing for what is not on the board.
  void DestroyTile(Object& tile);
  void DestroyGroup(TileGroup& group);

  TileController* FindTile(const std::string& name) const { return m_dictActiveTile.at(name); }  // none for the key
  TileGroup* FindGroup(const std::string& name) const;
  Object* FirstTile() const { return m_listActiveTile.empty() ? nullptr : m_listActiveTile.front().Get(); }
  const std::vector<Handle<Object>>& ListActiveTile() const { return m_listActiveTile; }
  int CountTileActive() const { return static_cast<int>(m_listActiveTile.size()); }

  // Puts tiles that were being pulled toward the mouth back in line.
  static void StopAllTweensInGroup(const Object& group);
  // The first tile above the mouth, after dropping a first tile that has reached the die line.
  Object* TileCanEat(float mouthPosY, float posDieY);
  void AddKeyTile(Object& tile);
  void RemoveMissingTile(const Object& group);
  void ChangeTheme(const SpriteRef& tile, const SpriteRef& longTile, int sortingOrderOffset, int startSortingOrder);

 private:
  void ClearAllTiles(const Object& group);

  Template m_notePref, m_groupPref;
  std::unordered_map<std::string, Handle<TileController>> m_dictActiveTile;
  std::vector<Handle<Object>> m_listActiveTile;  // oldest, and so lowest, first
  std::string m_tileKeyName;
  std::unordered_map<std::string, Handle<TileGroup>> m_dictActiveGroup;
};

}  // namespace Harlune::Yumble
