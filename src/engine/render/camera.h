#pragma once

#include "engine/base/math.h"

namespace engine {

// The orthographic camera. It looks at the world's origin, and every scene starts with a fresh one.
struct Camera {
  static Camera& Main();

  float Aspect() const;  // width over height
  Rect View() const;
  // Screen points are pixels from the bottom left; viewport points run from 0 to 1.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 WorldToViewport(Vec2 world) const;

  float orthographicSize = 9.6f;  // half the visible height
  Color background = Color::Hex(0x2B1B45);
};

}  // namespace engine
