/*
 * Tweens an object's scale to the config's end value, over its duration and with its ease.
 */
#pragma once

#include "core/prelude.h"
#include "core/records/tween_config.h"
#include "engine/anim/tween.h"

namespace Harlune::Veerway {

inline Tween ScaleBy(Object& object, const TweenConfig& config) {
  return tween::Scale(object, config.endValue, config.duration).SetEase(config.ease);
}

}  // namespace Harlune::Veerway
