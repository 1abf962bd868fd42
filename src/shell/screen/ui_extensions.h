#pragma once

#include "core/prelude.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

// Conversions between the world and a canvas.
namespace Harlune::UIExtensions {

// Screen pixels per canvas unit.
inline float GetScaleFactor(const Canvas& scaler) { return scaler.ScaleFactor(); }

// The world position at which a piece of the canvas lies over `worldPos`.
inline Vec3 WorldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) {
  const Vec2 local = parentCanvas.ScreenToCanvas(Camera::Main().WorldToScreen(worldPos));
  return {parentCanvas.CanvasToWorld(local), parentCanvas.GetObject().WorldPosition().z};
}

// From the canvas's centre, and kept on the screen.
inline Vec2 UIToWorldPosition(const Canvas& canvas, const Camera& camera, Vec3 target) {
  const Vec2 viewport = camera.WorldToViewport(target);
  return (Vec2(Clamp01(viewport.x), Clamp01(viewport.y)) - 0.5f) * canvas.GetObject().LocalRect().Size();
}

}  // namespace Harlune::UIExtensions
