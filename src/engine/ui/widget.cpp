/*
 * Routes each touch to the front-most widget under its start or, if there is none, to a collider
 * in the world. The grips last between frames and remember, for each finger, what it pressed and
 * which widget may take the touch over as a drag. RouteTouches calls Begin for a new touch,
 * Continue while it lasts and End when it lifts, so the handlers of one touch run in that order.
 */
#include "engine/ui/widget.h"

#include <map>

#include "engine/base/app_state.h"
#include "engine/host/platform.h"
#include "engine/render/camera.h"
#include "engine/render/layer.h"
#include "engine/scene/collider.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 0.012f;  // of the screen's height

// What one finger is doing.
struct Grip {
  Vec2 start{0};
  Handle<Widget> pressed, draggable;
  Handle<Collider> collider;
  bool dragging = false;
};
using Grips = std::map<int, Grip>;

// The search starts at the widget's own object and climbs, so the nearest active taker wins. A
// null widget gives null, which lets RouteTouches pass on WidgetAt's result directly.
Widget* DraggableFrom(const Widget* widget) {
  for (const Object* object = widget ? &widget->GetObject() : nullptr; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* candidate = dynamic_cast<Widget*>(component.get());
      if (candidate && candidate->IsActive() && candidate->TakesDrags()) return candidate;
    }
  }
  return nullptr;
}

void Begin(Touch& touch, Grips& grips) {
  Grip& grip = grips[touch.fingerId] = {.start = touch.position};
  if (Widget* widget = WidgetAt(touch.position)) {
    touch.overUI = true;
    grip.pressed = widget;
    grip.draggable = DraggableFrom(widget);
    if (grip.draggable) grip.draggable->OnPotentialDrag(touch);
    widget->OnPress(touch);
    return;
  }
  Collider* collider = Physics::OverlapCircle(Camera::Main().ScreenToWorld(touch.position), 0);
  const auto holds = [&](const auto& entry) { return entry.second.collider == collider; };
  // One collider belongs to one finger at a time, so a second finger on it gets no down, held or
  // up.
  if (!collider || std::ranges::any_of(grips, holds)) return;
  grip.collider = collider;
  collider->down(touch);
}

void Continue(const Touch& touch, Grip& grip) {
  const Vec2 travel = touch.position - grip.start;
  // On a screen 2000 pixels high, a drag starts once the finger is more than 24 pixels from its
  // start.
  if (grip.draggable && !grip.dragging && Length(travel) > kDragThreshold * Screen::Size().y) {
    grip.dragging = true;
    // Emptying pressed first keeps End from releasing the same widget again, this time perhaps as
    // a click.
    if (grip.pressed) std::exchange(grip.pressed, nullptr)->OnRelease(touch, false);
    if (grip.draggable) grip.draggable->OnDragBegin(touch, travel);
  }
  if (grip.dragging && grip.draggable) grip.draggable->OnDrag(touch);
  if (grip.collider && grip.collider->IsActive()) grip.collider->held(touch);
}

void End(const Touch& touch, const Grip& grip) {
  if (grip.pressed) {
    grip.pressed->OnRelease(touch, touch.phase == TouchPhase::Ended && WidgetAt(touch.position) == grip.pressed);
  }
  if (grip.dragging && grip.draggable) grip.draggable->OnDragEnd(touch);
  if (grip.collider) grip.collider->up(touch);
}

}  // namespace

bool Widget::Covers(Vec2 world) const {
  if (hole && hole->IsActive() && hole->WorldRect().Contains(world)) return false;
  const Rect rect = GetObject().LocalRect();
  const Rect reach = GetObject().ToWorld()(Rect{rect.min - padding, rect.max + padding});
  // An object scaled to zero, as at the start of a pop-in, has no width and takes no touch.
  return reach.Size().x > 0 && reach.Contains(world);
}

Vec2 Widget::ScreenToLocal(Vec2 screen) const {
  return GetObject().ToWorld().Inverse()(Vec2(Camera::Main().ScreenToWorld(screen)));
}

Widget* WidgetAt(Vec2 screen) {
  const Vec2 world = Camera::Main().ScreenToWorld(screen);
  Widget* front = nullptr;
  std::tuple<int, float> frontOrder;
  VisitLayers([&](Component& component, const Layer& layer) {
    if (layer.clip && !layer.clip->Contains(world)) return;
    auto* widget = dynamic_cast<Widget*>(&component);
    // Only a lower order is turned away, so of two widgets with equal order the one visited later
    // wins.
    if (!widget || (front && layer.Order(0) < frontOrder) || !widget->Covers(world)) return;
    front = widget;
    frontOrder = layer.Order(0);
  });
  return front;
}

void detail::RouteTouches() {
  Grips& grips = AppState<Grips>();
  InputQueue& input = InputQueue::Get();
  for (Touch& touch : input.touches) {
    if (touch.phase == TouchPhase::Began) {
      Begin(touch, grips);
      continue;
    }
    // A finger can move and lift in one frame; that last movement still reaches the drag before
    // End.
    if (!touch.HasLifted() || touch.delta != Vec2(0)) Continue(touch, grips[touch.fingerId]);
    if (touch.HasLifted()) End(touch, std::exchange(grips[touch.fingerId], {}));
  }
  if (input.keys.wheelSteps != 0) {
    if (Widget* list = DraggableFrom(WidgetAt(input.keys.wheelPosition))) list->OnWheel(input.keys.wheelSteps);
  }
}

}  // namespace engine
