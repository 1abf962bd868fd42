#pragma once

#include <memory>

#include "engine/render/gpu.h"

namespace engine {

// The game's one typeface. Lengths are in ems, from the pen's place on the baseline, y up.
class Font {
 public:
  struct Picture {
    TextureRegion region;  // without a texture for a blank
    Rect place;
  };
  struct Glyph {
    Picture fill, outline;
  };
  static constexpr float kCapHeight = 0.7f;
  static constexpr float kLineHeight = 1.22f;

  static Font& Get();
  Font();
  ~Font();

  float Advance(char32_t character);
  // Drawn for an em of about that many design pixels. Needs a GPU.
  const Glyph& GetGlyph(char32_t character, float em);
  // Draws the printable ASCII characters now, so that no frame in play has to.
  void WarmUp();

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace engine
