/*
 * Spreads a sprite's extent around its pivot for bounds and drawing, and narrows a layer's clip to
 * a masking object's rectangle.
 */
#include "engine/render/renderer.h"

#include "engine/render/layer.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas.h"

namespace engine {

float Renderer::PixelUnit() const { return GetObject().GetInParents<Canvas>() ? 1 : 1 / kPixelsPerUnit; }

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  // A sprite 200 pixels wide with pivot 0.25 spans -50 to 150 inside a canvas, -0.5 to 1.5 outside
  // one.
  const Vec2 extent = size ? *size : sprite->shape.size * PixelUnit();
  return {-extent * sprite->shape.pivot, extent * (1.0f - sprite->shape.pivot)};
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (!sprite) return;
  const Vec2 extent = size.value_or(sprite->shape.size * painter.unit);
  painter.glow = glow;
  painter.DrawSliced(*sprite, {-extent * sprite->shape.pivot, extent * (1.0f - sprite->shape.pivot)});
}

void Mask::Affect(Layer& layer) const {
  const Rect window = layer.toWorld(GetObject().LocalRect());
  // Nested masks intersect, so an inner one can only shrink the window.
  layer.clip = layer.clip ? layer.clip->Intersection(window) : window;
}

}  // namespace engine
