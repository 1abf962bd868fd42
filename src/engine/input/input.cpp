/*
 * Turns the touches, keys and wheel steps reported between frames into the steady input of one
 * frame. Reports collect in m_events and m_next; BeginFrame moves them into `touches`, `pointer`
 * and `keys`, which the Input functions read until the next call.
 */
#include "engine/input/input.h"

#include <ranges>

#include "engine/base/app_state.h"

namespace engine {

InputQueue& InputQueue::Get() { return AppState<InputQueue>(); }

void InputQueue::Finger(int id, TouchPhase phase, Vec2 position) {
  m_events.push_back({.fingerId = id, .phase = phase, .position = position});
}

void InputQueue::Lift(int id) {
  Vec2 position(0);
  // Queued events come last in the search, so the newest position wins.
  for (const auto* list : {&touches, &m_events}) {
    for (const Touch& touch : *list) {
      if (touch.fingerId == id) position = touch.position;
    }
  }
  Finger(id, TouchPhase::Ended, position);
}

void InputQueue::CancelAll() {
  // Queued presses vanish with the rest, so only fingers already in `touches` get an event.
  m_events.clear();
  for (const Touch& touch : touches) Finger(touch.fingerId, TouchPhase::Canceled, touch.position);
}

void InputQueue::Wheel(Vec2 position, float steps) {
  m_next.wheelPosition = position;
  m_next.wheelSteps += steps;
}

bool InputQueue::Apply(const Touch& event) {
  const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
  if (touch == touches.end()) {
    if (event.phase == TouchPhase::Began) touches.push_back(event);
    return true;
  }
  // Began or lifted in this frame: the next event waits, so that each of these phases is seen for
  // a frame. Moves add up instead: 10 to 13 to 18 gives a delta of 8.
  if (touch->phase == TouchPhase::Began || touch->HasLifted()) return false;
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->phase = event.HasLifted() ? event.phase : TouchPhase::Moved;
  return true;
}

void InputQueue::BeginFrame() {
  keys = std::exchange(m_next, {});
  std::erase_if(touches, [](const Touch& touch) { return touch.HasLifted(); });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = Vec2(0);
  }
  for (const Touch& event : std::exchange(m_events, {})) {
    // Once one event of a finger waits, its later ones wait behind it, in order: two quick taps
    // take four frames.
    const bool fingerWaits = std::ranges::count(m_events, event.fingerId, &Touch::fingerId) > 0;
    if (fingerWaits || !Apply(event)) m_events.push_back(event);
  }
  if (!touches.empty()) pointer = touches.front().position;
}

namespace Input {

const std::vector<Touch>& Touches() { return InputQueue::Get().touches; }

std::vector<Touch> BoardTouches() {
  std::vector<Touch> touches = Touches();
  std::erase_if(touches, [](const Touch& touch) { return touch.overUI; });
  return touches;
}

bool PointerWentDown() { return !Touches().empty() && Touches().front().phase == TouchPhase::Began; }
Vec2 PointerPosition() { return InputQueue::Get().pointer; }
bool IsPointerOverUI() { return std::ranges::any_of(Touches(), &Touch::overUI); }
bool BackPressed() { return InputQueue::Get().keys.back; }
const std::string& TypedText() { return InputQueue::Get().keys.typed; }

}  // namespace Input
}  // namespace engine
