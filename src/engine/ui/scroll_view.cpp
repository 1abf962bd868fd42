/*
 * Scrolls a content object inside a masked window, the content's position being the scroll itself.
 * Drags move it directly and build up a velocity, the wheel only adds velocity, and updates use it
 * up while no drag is going on.
 */
#include "engine/ui/scroll_view.h"

#include "engine/host/time.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {
constexpr float kFriction = 4;     // per second
constexpr float kWheelStep = 130;  // design pixels
}  // namespace

void ScrollView::OnCreate() {
  GetObject().Add<Mask>();
  m_content = &GetObject().AddChild("Content");
  const bool vertical = axis == Axis::Vertical;
  m_content->anchorMin = vertical ? Vec2(0, 1) : Vec2(0, 0);
  m_content->anchorMax = vertical ? Vec2(1, 1) : Vec2(0, 1);
  m_content->pivot = vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f);
}

float ScrollView::Offset() const { return m_content->position[Index()] * Sign(); }

void ScrollView::SetOffset(float offset) {
  const float end = std::max(0.0f, m_content->size[Index()] - ViewLength());
  m_content->position[Index()] = std::clamp(offset, 0.0f, end) * Sign();
}

void ScrollView::OnDrag(const Touch& touch) {
  const float moved = (ScreenToLocal(touch.position) - ScreenToLocal(touch.position - touch.delta))[Index()] * Sign();
  SetOffset(Offset() + moved);
  // Blends in 40% of the newest speed, so one uneven frame doesn't decide the fling. The lower
  // bound avoids dividing by zero.
  m_velocity = Lerp(m_velocity, moved / std::max(Time::RealDelta(), 0.001f), 0.4f);
}

// A velocity v glides v / kFriction in total, so one step moves 130 pixels unless an end stops it.
void ScrollView::OnWheel(float steps) { m_velocity -= steps * kWheelStep * kFriction; }

void ScrollView::OnUpdate() {
  if (m_dragging) return;
  const float left = std::exp(-kFriction * Time::RealDelta());
  // The exact distance under exponential decay, so a glide is equally long at any frame rate.
  SetOffset(Offset() + m_velocity * (1 - left) / kFriction);
  m_velocity *= left;
}

}  // namespace engine
