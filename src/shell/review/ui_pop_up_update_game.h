#pragma once

#include "shell/popups/ui_pop_up.h"

namespace Harlune {

// Leads to the store page of a new version.
class UIPopUpUpdateGame : public UIPopUp {
 public:
  // That button is hidden while the page has no address.
  explicit UIPopUpUpdateGame(Button& update) : m_btnUpdate(update) {}

  void UpdateView() override;
  void OnButtonUpdate();

 private:
  void TrackingShowPopup() override;
  void TrackingClosePopup() override;

  Button& m_btnUpdate;
};

}  // namespace Harlune
