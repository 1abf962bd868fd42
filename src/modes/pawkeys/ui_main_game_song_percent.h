#pragma once

#include "core/prelude.h"
#include "engine/ui/slider.h"

namespace Harlune::Velmora {

// A bar for the progress through a song.
class UIMainGameSongPercent : public Component {
 public:
  static constexpr float m_timeAnimationStarAppear = 1;  // seconds
  static constexpr float m_timeAnimationStarMove = 1;

  explicit UIMainGameSongPercent(Slider& slider) : m_sliSongPercent(slider) {}

  void UpdatePercent(float percent) { m_sliSongPercent.SetValue(percent); }
  void ProcessShowStar(bool /*forceShowStar*/) {}

 private:
  Slider& m_sliSongPercent;
};

}  // namespace Harlune::Velmora
