/*
 * Compares the screen's width-to-height ratio with the design's and turns the result into a scale
 * for the object, by the chosen mode.
 */
#include "modes/pawkeys/scale_with_screen.h"

#include "engine/host/platform.h"
#include "engine/scene/object.h"

namespace Harlune::Velmora {

void ScaleWithScreen::DoScale() {
  // For a design of 1000 x 2000, a screen of 1500 x 2000 gives 0.75 / 0.5 = 1.5, and taller is its
  // inverse, about 0.67.
  const float wider = (Screen::Size().x / Screen::Size().y) / (DEFAULT_SCREEN_SIZE_X / DEFAULT_SCREEN_SIZE_Y);
  const float taller = 1 / wider;
  const auto apply = [this](float factor, Vec2 scale) {
    scaleFactor = factor;
    GetObject().scale = scale;
  };
  switch (scaleMode) {
    case ScaleMode::MatchWidth:
      return apply(wider, Vec2(wider));
    case ScaleMode::MatchHeight:
      return apply(taller, Vec2(taller));
    case ScaleMode::KeepWidth:
      return apply(taller, {1, taller});
    case ScaleMode::KeepHeight:
      return apply(wider, {wider, 1});
    case ScaleMode::MatchWidthAndPortrait:
      return apply(wider, Vec2(std::min(wider, 1.0f)));
    case ScaleMode::MatchWidthAndKeepHeight:
      return apply(wider, {wider, std::min(wider, 1.0f)});
    case ScaleMode::MatchHeightMax1:
      return apply(taller, Vec2(std::min(taller, 1.0f)));
    default:
      // No scaling: the object returns to 1 and the last factor is kept.
      return apply(scaleFactor, Vec2(1));
  }
}

}  // namespace Harlune::Velmora
