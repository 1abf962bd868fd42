#pragma once

#include "core/prelude.h"
#include "engine/input/input.h"

namespace Harlune::Velmora {

// What the board knows of one finger.
struct TouchCover {
  explicit TouchCover(int fingerId) : fingerId(fingerId) {}
  void Reset() {}

  TouchPhase phase = TouchPhase::Canceled;
  Vec3 position{0};  // screen pixels
  int fingerId;
};

namespace LayersMask {
inline constexpr unsigned Default = 0;
inline constexpr unsigned TransparentFX = 2;
inline constexpr unsigned Ignore_Raycast = 4;
inline constexpr unsigned Water = 16;
inline constexpr unsigned UI = 32;
inline constexpr unsigned TileNote = 256;
}  // namespace LayersMask

}  // namespace Harlune::Velmora
