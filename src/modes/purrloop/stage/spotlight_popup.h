#pragma once

#include "core/records/tween_config.h"
#include "engine/ui/canvas.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune::Purrloop {

// The base of the tutorials' overlays: dims the screen but for a hole that closes in on its target.
class SpotlightPopup : public UIPopUp {
 public:
  static constexpr Vec2 MASK_SIZE_DEFAULT{400, 400};

  struct View {
    Object& mask;
    CanvasGroup& canvasGroup;
    TweenConfig tweenFade{0.85f, 0.3f, Ease::OutQuad};    // to that opacity
    TweenConfig tweenScale{3.0f, 0.45f, Ease::OutCubic};  // from that scale
  };

  explicit SpotlightPopup(const View& view)
      : m_maskTrans(view.mask),
        m_canvasGroup(view.canvasGroup),
        m_tweenFade(view.tweenFade),
        m_tweenScale(view.tweenScale) {}

  // In canvas units, the position from the canvas's centre. A size of zero stands for the default.
  virtual void Setup(Vec2 maskSize, Vec2 maskPosition);

 private:
  Object& m_maskTrans;
  CanvasGroup& m_canvasGroup;
  TweenConfig m_tweenFade, m_tweenScale;
};

}  // namespace Harlune::Purrloop
