/*
 * Decides at the start of each drag, by its main direction, whether this view or its parent gets
 * it, and keeps to that until the drag ends.
 */
#include "shell/widgets/scroll_rect_nested.h"

namespace Harlune {

void ScrollRectNested::OnPotentialDrag(const Touch& touch) {
  // Both are told, as the direction is not known yet.
  if (parentScrollRect) parentScrollRect->OnPotentialDrag(touch);
  ScrollView::OnPotentialDrag(touch);
}

void ScrollRectNested::OnDragBegin(const Touch& touch, Vec2 travel) {
  const float sideways = std::abs(travel.x), upright = std::abs(travel.y);
  // In a vertical view a travel of (8, 3) goes to the parent; an exact diagonal stays here.
  routeToParent = axis == Axis::Vertical ? sideways > upright : upright > sideways;
  if (routeToParent && parentScrollRect) return parentScrollRect->OnDragBegin(touch, travel);
  ScrollView::OnDragBegin(touch, travel);
}

void ScrollRectNested::OnDrag(const Touch& touch) {
  if (routeToParent && parentScrollRect) return parentScrollRect->OnDrag(touch);
  ScrollView::OnDrag(touch);
}

void ScrollRectNested::OnDragEnd(const Touch& touch) {
  if (std::exchange(routeToParent, false) && parentScrollRect) return parentScrollRect->OnDragEnd(touch);
  ScrollView::OnDragEnd(touch);
}

}  // namespace Harlune
