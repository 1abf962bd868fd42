/*
 * Stores the end value, length and easing of a tween, with a quadratic ease-out by default.
 */
#pragma once

#include "engine/anim/ease.h"
#include "engine/storage/record.h"

namespace Harlune {

struct TweenConfig {
  float endValue = 0;
  float duration = 0;  // seconds
  engine::Ease ease = engine::Ease::OutQuad;

  RECORD_FIELDS(endValue, duration, ease)
};

}  // namespace Harlune
