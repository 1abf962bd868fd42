#pragma once

#include "engine/base/signal.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace engine {

// Takes the touches that begin in its object's rectangle, so that nothing drawn behind it gets them. By itself it
// does no more than that.
class Widget : public Component {
 public:
  bool Covers(Vec2 world) const;

  virtual void OnPress(const Touch&) {}
  // `clicked`: the finger lifted on the widget, and no drag took it over.
  virtual void OnRelease(const Touch&, bool /*clicked*/) {}

  // A touch that begins on this widget, or on one below it, and then moves. `travel` is the movement so far, in pixels.
  virtual bool TakesDrags() const { return false; }
  virtual void OnPotentialDrag(const Touch&) {}
  virtual void OnDragBegin(const Touch&, Vec2 /*travel*/) {}
  virtual void OnDrag(const Touch&) {}
  virtual void OnDragEnd(const Touch&) {}
  virtual void OnWheel(float /*steps*/) {}

  float padding = 0;    // reaches this much beyond the rectangle
  Handle<Object> hole;  // touches inside this object's rectangle pass through

 protected:
  Vec2 ScreenToLocal(Vec2 screen) const;
};

// The front-most widget that a touch at this screen point would reach.
Widget* WidgetAt(Vec2 screen);

namespace detail {
// Hands this frame's touches to widgets and colliders.
void RouteTouches();
}  // namespace detail

}  // namespace engine
