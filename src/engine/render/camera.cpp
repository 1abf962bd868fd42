/*
 * Converts between screen pixels, viewport fractions and world units by way of one rectangle,
 * View(), worked out afresh from the screen's shape and orthographicSize on each call, so a change
 * to either needs no update here.
 */
#include "engine/render/camera.h"

#include "engine/base/app_state.h"
#include "engine/host/platform.h"

namespace engine {

Camera& Camera::Main() { return AppState<Camera>(); }
float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }
// A size of 9.6 shows 19.2 units in height, and at an aspect of 0.5 also 9.6 in width.
Rect Camera::View() const { return Rect::Around(Vec2(0), Vec2(Aspect(), 1) * (2 * orthographicSize)); }
Vec3 Camera::ScreenToWorld(Vec2 screen) const { return {View().At(screen / Screen::Size()), 0}; }
Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToViewport(world) * Screen::Size(); }
Vec2 Camera::WorldToViewport(Vec2 world) const { return (world - View().min) / View().Size(); }

}  // namespace engine
