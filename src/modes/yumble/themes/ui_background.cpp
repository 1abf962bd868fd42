#include "modes/yumble/themes/ui_background.h"

#include "core/util/main_game_utils.h"

namespace Harlune::Yumble {

void UI_Background::ChangeThem(SpriteRef mainBG, SpriteRef botBGOffset) {
  m_mainBG.sprite = std::move(mainBG);
  m_botBGOffset.sprite = std::move(botBGOffset);
  if (m_botBGOffset.sprite) CalculateSizeRect();
}

// The strip takes the same share of the height on every screen.
void UI_Background::CalculateSizeRect() const {
  const Vec2 texture = m_botBGOffset.sprite->shape.size;
  const float referenceHeight = BG_WIDTH / texture.x * texture.y;
  const float height = MainGameUtils::deviceRatio() * BG_WIDTH / BG_HEIGHT * referenceHeight;
  Object& strip = m_botBGOffset.GetObject();
  strip.size.y = height;
  strip.position.y = -height;
}

}  // namespace Harlune::Yumble
