/*
 * Hands a list of templates with their limits to the object pool.
 */
#pragma once

#include "core/prelude.h"
#include "engine/scene/object_pool.h"

namespace Harlune::Yumble {

// The templates that the scene takes from the pool.
class YB_PoolItem : public Component {
 public:
  struct PoolItem {
    Template item;
    int preInstantiate = 0;
    int maxInstantiate = 0;
  };

  explicit YB_PoolItem(std::vector<PoolItem> items) : m_items(std::move(items)) {}

  // Must run before the first spawn of these templates; the game controller calls it ahead of
  // filling the board.
  void Init() {
    GetObject().name = m_categoryName;
    for (const PoolItem& entry : m_items) ObjectPool::Register(entry.item, entry.preInstantiate, entry.maxInstantiate);
  }

 private:
  std::string m_categoryName = "YB_Items";
  std::vector<PoolItem> m_items;
};

}  // namespace Harlune::Yumble
