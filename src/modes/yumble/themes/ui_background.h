#pragma once

#include "core/prelude.h"
#include "engine/ui/image.h"

namespace Harlune::Yumble {

// A picture and the strip that hangs below it, on a canvas that is BG_WIDTH wide.
class UI_Background : public Component {
 public:
  static constexpr float BG_WIDTH = 1080;
  static constexpr float BG_HEIGHT = 1920;

  UI_Background(Image& mainBG, Image& botBGOffset) : m_mainBG(mainBG), m_botBGOffset(botBGOffset) {}

  void ChangeThem(SpriteRef mainBG, SpriteRef botBGOffset);

 private:
  void CalculateSizeRect() const;

  Image& m_mainBG;
  Image& m_botBGOffset;
};

}  // namespace Harlune::Yumble
