/*
 * Measures the top band once, from the anchors that a new safe area panel has already set, and
 * fits popups to it.
 */
#include "shell/screen/ui_fix_notch_manager.h"

#include "kit/layout.h"
#include "shell/screen/custom_safe_area.h"

namespace Harlune {
namespace {

// Moves the top edge and leaves the bottom one.
void RaiseTop(Object& rect, float distance) {
  // With a pivot of 0.5 and a distance of 40, the height grows by 40 and the position by 20.
  rect.size.y += distance;
  rect.position.y += distance * rect.pivot.y;
}

}  // namespace

void UIFixNotchManager::InitSingleton() {
  Object& canvas = kit::ScreenCanvas(GetObject(), "Notch");
  m_safeAreaTop = (1 - SafeAreaPanel(canvas).anchorMax.y) * canvas.LocalRect().Size().y;
}

void UIFixNotchManager::FixPopUp(Object* popupRect, Object* content) const {
  if (popupRect) {
    popupRect->position.y = popupRect->size.y = 0;
    RaiseTop(*popupRect, m_safeAreaTop);
  }
  if (content) RaiseTop(*content, -m_safeAreaTop);
}

}  // namespace Harlune
