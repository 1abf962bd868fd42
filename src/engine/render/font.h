#pragma once

#include <cstddef>
#include <memory>

#include "engine/render/gpu.h"
#include "engine/storage/loader.h"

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
  // Drawn for an em of about that many design pixels. Needs a GPU. At the large sizes a character that is not drawn
  // yet is drawn in the background, and meanwhile the same character of a smaller size is given, when there is one.
  const Glyph& GetGlyph(char32_t character, float em);
  // Draws the printable ASCII characters now, and at the large sizes the digits and signs, so that no frame in play
  // has to.
  void WarmUp();

 private:
  const Glyph* ReadyBelow(std::size_t index, char32_t character) const;
  std::shared_ptr<Loader::Job> DrawInBackground(std::size_t index, char32_t character);

  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace engine
