#pragma once

#include "core/prelude.h"
#include "engine/ui/scroll_view.h"

namespace Harlune {

// A scroll view that hands the drags across its axis to the scroll view around it.
class ScrollRectNested : public ScrollView {
 public:
  ScrollRectNested(Axis axis, ScrollView* parent) : ScrollView(axis), parentScrollRect(parent) {}

  void OnPotentialDrag(const Touch& touch) override;
  void OnDragBegin(const Touch& touch, Vec2 travel) override;
  void OnDrag(const Touch& touch) override;
  void OnDragEnd(const Touch& touch) override;

  Handle<ScrollView> parentScrollRect;

 private:
  bool routeToParent = false;
};

}  // namespace Harlune
