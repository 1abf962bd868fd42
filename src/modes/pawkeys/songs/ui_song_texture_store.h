/*
 * Supplies disk sprites by row index, starting over when a list is longer than the set.
 */
#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Harlune::Pawkeys {

// The rows' disks, which repeat down a list.
class UISongTextureStore : public Component {
 public:
  explicit UISongTextureStore(std::vector<SpriteRef> sprites) : m_listSprite(std::move(sprites)) {}

  SpriteRef GetSprite(int index) const {
    // With 4 sprites, row 5 gets 5 % 4 = 1, the second one. The empty test also prevents a
    // remainder by zero.
    return m_listSprite.empty() ? nullptr : m_listSprite[static_cast<std::size_t>(index) % m_listSprite.size()];
  }

 private:
  std::vector<SpriteRef> m_listSprite;
};

class PT_TextureStoreController : public UISongTextureStore {
 public:
  using UISongTextureStore::UISongTextureStore;

  SpriteRef LoadSprite(int index) const { return GetSprite(index); }
};

}  // namespace Harlune::Pawkeys
