/*
 * Gives the design size's height and width as two compile-time constants.
 */
#pragma once

#include "core/prelude.h"

namespace Harlune {

struct UICameraManager {
  static constexpr float m_targetScreenHeight = kDesignSize.y;
  static constexpr float m_targetScreenWidth = kDesignSize.x;
};

}  // namespace Harlune
