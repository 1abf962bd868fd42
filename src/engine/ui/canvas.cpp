/*
 * Scales canvases to the screen and passes their sorting order and fading on to layers. A screen
 * canvas is fitted again on every update, which picks up a changed screen or camera view.
 */
#include "engine/ui/canvas.h"

#include "engine/host/platform.h"
#include "engine/render/camera.h"
#include "engine/render/layer.h"

namespace engine {

void Canvas::OnCreate() {
  if (m_space == Space::World) GetObject().scale = Vec2(1 / kPixelsPerUnit);
  Fit();
}

void Canvas::SetMatch(float match) {
  m_match = Clamp01(match);
  Fit();
}

float Canvas::Match() const {
  const Vec2 ratio = Screen::Size() / referenceSize;
  // Unset, the smaller ratio wins: a screen 2 times as wide and 1.5 times as high as the reference
  // gives 1, so the scale is 1.5 and the spare width becomes extra room.
  return m_match >= 0 ? m_match : ratio.y < ratio.x ? 1 : 0;
}

float Canvas::ScaleFactor() const {
  const Vec2 ratio = Screen::Size() / referenceSize;
  return std::pow(ratio.x, 1 - Match()) * std::pow(ratio.y, Match());
}

void Canvas::Fit() {
  if (m_space != Space::Screen) return;
  Object& object = GetObject();
  object.size = Screen::Size() / ScaleFactor();
  object.scale = Vec2(Camera::Main().View().Size().y / object.size.y);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const { return WorldToCanvas(Camera::Main().ScreenToWorld(screen)); }

void Canvas::Affect(Layer& layer) const {
  layer.inCanvas = true;
  layer.canvasOrder = sortingOrder;
  layer.canvasZ = layer.z;
}

void CanvasGroup::Affect(Layer& layer) const { layer.alpha *= Clamp01(alpha); }

}  // namespace engine
