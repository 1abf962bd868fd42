#pragma once

#include "core/prelude.h"
#include "engine/ui/button.h"

namespace Harlune {

// The base of every popup, on the popup's root object. A popup is made once in a scene and then only hidden and shown.
class UIPopUp : public Component {
 public:
  // For the template: that button will close the popup.
  void SetCloseButton(Button& button) { m_btnClosePopUp = &button; }

  void OnButtonClosePopUp() { ClosePopUp(true, false); }
  virtual void UpdateView() {}
  virtual void ClosePopUp(bool hasSound = true, bool closeByButtonBack = false);

 protected:
  // Both run inside UIPopUpManager::CreatePopUp, OnFirstShow first. Overrides call the base.
  virtual void OnFirstShow();
  virtual void OnShow();
  virtual void TrackingShowPopup() {}
  virtual void TrackingClosePopup() {}

  Button* m_btnClosePopUp = nullptr;

 private:
  void OnEnable() final;

  bool m_wasShown = false;
};

}  // namespace Harlune
