#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Harlune {

// Hands out the sprites of a fixed list.
class TextureStoreController : public Component {
 public:
  TextureStoreController(SpriteRef defaultSprite, std::vector<SpriteRef> listSprite)
      : m_defaultSprite(std::move(defaultSprite)), m_listSprite(std::move(listSprite)) {}

  const SpriteRef& GetDefaultSprite() const { return m_defaultSprite; }
  // The default one for an index outside the list.
  const SpriteRef& LoadSprite(int index) const {
    return index >= 0 && index < std::ssize(m_listSprite) ? m_listSprite[static_cast<std::size_t>(index)]
                                                          : m_defaultSprite;
  }
  void LoadSprite(int index, const std::function<void(const SpriteRef&, bool loaded)>& loadSuccess) const {
    if (loadSuccess) loadSuccess(LoadSprite(index), true);
  }

 private:
  SpriteRef m_defaultSprite;
  std::vector<SpriteRef> m_listSprite;
};

}  // namespace Harlune
