/*
 * Turns the enabling of a popup's object into its show hooks, and sends closing through the
 * manager, which hides the object.
 */
#include "shell/popups/ui_pop_up.h"

#include "audio/sound_manager.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune {

void UIPopUp::OnEnable() {
  // exchange returns the old flag, so the one-time setup runs on the first enabling alone.
  if (!std::exchange(m_wasShown, true)) OnFirstShow();
  OnShow();
}

void UIPopUp::OnFirstShow() {
  if (m_btnClosePopUp) m_btnClosePopUp->OnClick(*this, &UIPopUp::OnButtonClosePopUp);
}

void UIPopUp::OnShow() {
  UpdateView();
  TrackingShowPopup();
}

void UIPopUp::ClosePopUp(bool hasSound, bool /*closeByButtonBack*/) {
  if (hasSound) SoundManager::Instance().PlayButtonSound();
  UIPopUpManager::Instance().DisablePopUp(&GetObject());
  TrackingClosePopup();
}

}  // namespace Harlune
