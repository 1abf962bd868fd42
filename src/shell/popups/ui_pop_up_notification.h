#pragma once

#include "engine/ui/text.h"
#include "shell/popups/ui_pop_up.h"

namespace Harlune {

// The general message box.
class UIPopUpNotification : public UIPopUp {
 public:
  UIPopUpNotification(Text& title, Text& description) : m_txtTitle(title), m_txtDescription(description) {}

  void SetUp(const std::string& title, const std::string& description, Action action);
  void ClosePopUp(bool hasSound = true, bool closeByButtonBack = false) override;

  Action OnButtonConfirmed;  // runs once the popup is hidden

 private:
  Text& m_txtTitle;
  Text& m_txtDescription;
};

}  // namespace Harlune
