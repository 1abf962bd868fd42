#pragma once

#include "core/prelude.h"
#include "core/records/tween_config.h"
#include "engine/anim/tween.h"

// Tweens that take their end value, duration and ease from a TweenConfig.
namespace Harlune {

inline Tween ScaleTo(Object& object, const TweenConfig& config) {
  return tween::Scale(object, config.endValue, config.duration).SetEase(config.ease);
}

// One scaling after the other.
inline Tween Bump(Object& object, const TweenConfig& up, const TweenConfig& down) {
  return tween::Sequence(object).Append(ScaleTo(object, up)).Append(ScaleTo(object, down));
}

// Shows the object, growing from nothing.
inline Tween GrowIn(Object& object, const TweenConfig& config) {
  object.scale = Vec2(0);
  object.SetActive(true);
  return ScaleTo(object, config);
}

// For a renderer or a canvas group.
template <class T>
Tween FadeTo(T& target, const TweenConfig& config) {
  return tween::Fade(target, config.endValue, config.duration).SetEase(config.ease);
}

}  // namespace Harlune
