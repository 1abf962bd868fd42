/*
 * Restarts the overlay for a new target: tweens still running are killed first, or they would go
 * on changing the values set here.
 */
#include "modes/purrloop/stage/spotlight_popup.h"

#include "core/util/configured_tweens.h"

namespace Harlune::Purrloop {

void SpotlightPopup::Setup(Vec2 maskSize, Vec2 maskPosition) {
  KillTweens(m_maskTrans);
  m_maskTrans.position = Vec3(maskPosition, 0);
  m_maskTrans.size = Length(maskSize) < 1e-5f ? MASK_SIZE_DEFAULT : maskSize;
  // With the defaults, a hole of 400 starts 1200 wide and closes to 400.
  m_maskTrans.scale = Vec2(m_tweenScale.endValue);
  tween::Scale(m_maskTrans, 1, m_tweenScale.duration).SetEase(m_tweenScale.ease);

  KillTweens(m_canvasGroup);
  m_canvasGroup.alpha = 0;
  FadeTo(m_canvasGroup, m_tweenFade);
}

}  // namespace Harlune::Purrloop
