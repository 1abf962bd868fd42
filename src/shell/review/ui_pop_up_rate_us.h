#pragma once

#include "shell/popups/ui_pop_up.h"

namespace Harlune {

// Asks for stars or a few words. The words are not kept.
class UIPopUpRateUs : public UIPopUp {
 public:
  void OnButtonStar(int index);  // 1 to 5
  void OnButtonNever();
  void OnButtonCancel();
  void OnReviewChanged(const std::string& str) { m_contentReview = str; }
  void OnButtonSubmit();

  int starRate = -1;

 private:
  void TrackingShowPopup() override;
  void TrackingClosePopup() override;

  std::string m_contentReview;
};

}  // namespace Harlune
