#include "shell/popups/ui_pop_up_notification.h"

namespace Harlune {

void UIPopUpNotification::SetUp(const std::string& title, const std::string& description, Action action) {
  m_txtTitle.text = title;
  m_txtDescription.text = description;
  OnButtonConfirmed = std::move(action);
}

void UIPopUpNotification::ClosePopUp(bool hasSound, bool /*closeByButtonBack*/) {
  UIPopUp::ClosePopUp(hasSound, false);
  // A copy, since the action may set up the next notification.
  if (const Action confirmed = OnButtonConfirmed) confirmed();
}

}  // namespace Harlune
