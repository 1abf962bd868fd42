#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace Harlune::Velmora {

enum class ScaleMode {
  None,
  MatchWidth,
  MatchHeight,
  KeepWidth,
  KeepHeight,
  MatchWidthAndPortrait,
  MatchWidthAndKeepHeight,
  MatchHeightMax1,
};

// Scales its object by how the screen's shape differs from the design's.
class ScaleWithScreen : public Component {
 public:
  static constexpr float DEFAULT_SCREEN_SIZE_X = kDesignSize.x;
  static constexpr float DEFAULT_SCREEN_SIZE_Y = kDesignSize.y;

  explicit ScaleWithScreen(ScaleMode scaleMode, bool checkWhenEnable = false)
      : scaleMode(scaleMode), checkWhenEnable(checkWhenEnable) {}

  void DoScale();

  ScaleMode scaleMode;
  float scaleFactor = 1;  // the ratio used last
  bool checkWhenEnable;

 private:
  void OnCreate() override { DoScale(); }
  void OnEnable() override {
    if (checkWhenEnable) DoScale();
  }
};

}  // namespace Harlune::Velmora
