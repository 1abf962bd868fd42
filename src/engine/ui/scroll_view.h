#pragma once

#include "engine/ui/widget.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

// A window onto a longer content, moved by drags, flings and the wheel.
class ScrollView : public Widget {
 public:
  explicit ScrollView(Axis axis = Axis::Vertical) : axis(axis) {}

  // Hangs from the top, or from the left, and is as wide, or as high, as the view. Its position is the scroll.
  Object& Content() const { return *m_content; }
  void SetContentLength(float length) const { m_content->size[Index()] = length; }
  // Distance from the content's start, kept within its length.
  float Offset() const;
  void SetOffset(float offset);

  bool TakesDrags() const override { return true; }
  void OnPotentialDrag(const Touch&) override { m_velocity = 0; }
  void OnDragBegin(const Touch&, Vec2) override { m_dragging = true; }
  void OnDrag(const Touch& touch) override;
  void OnDragEnd(const Touch&) override { m_dragging = false; }
  void OnWheel(float steps) override;

  const Axis axis;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  float ViewLength() const { return GetObject().LocalRect().Size()[Index()]; }

 private:
  int Index() const { return axis == Axis::Horizontal ? 0 : 1; }
  float Sign() const { return axis == Axis::Horizontal ? -1 : 1; }

  Object* m_content = nullptr;
  float m_velocity = 0;
  bool m_dragging = false;
};

}  // namespace engine
