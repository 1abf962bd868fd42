#pragma once

#include "core/prelude.h"
#include "core/util/main_game_utils.h"
#include "engine/ui/canvas.h"

namespace Harlune {

// Chooses whether the canvas on its object keeps its width or its height, by the screen's shape.
class CanvasAutoScaler : public Component {
 public:
  explicit CanvasAutoScaler(bool isManualScale = false, float scaleTablet = 1, float scaleMobile = 0)
      : m_isManualScale(isManualScale), m_scaleTablet(scaleTablet), m_scaleMobile(scaleMobile) {}

 private:
  void OnCreate() override {
    Canvas* canvas = GetObject().Get<Canvas>();
    if (!canvas || m_isManualScale) return;
    canvas->SetMatch(MainGameUtils::isTablet() ? m_scaleTablet : m_scaleMobile);
  }

  bool m_isManualScale;
  float m_scaleTablet, m_scaleMobile;
};

}  // namespace Harlune
