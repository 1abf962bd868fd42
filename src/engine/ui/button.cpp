/*
 * Turns touches into clicks and counts fingers, so that extra ones don't press again.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPress(const Touch&) {
  if (++m_fingers == 1) pressedChanged(interactable);
  if (interactable && clicksOnPress) clicked();
}

void Button::OnRelease(const Touch&, bool wasClick) {
  // With two fingers down, only the second release can click.
  if (--m_fingers > 0) return;
  pressedChanged(false);
  if (wasClick && interactable && !clicksOnPress) clicked();
}

void Toggle::SetOn(bool on) {
  if (on == IsOn()) return;
  m_mark.SetActive(on);
  changed(on);
}

}  // namespace engine
