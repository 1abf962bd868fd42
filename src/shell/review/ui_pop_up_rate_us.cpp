/*
 * Handles the ways out of the rating popup: stars, never, cancel and a written review. Each closes
 * through ClosePopUp, which also logs the general close event, so cancelling logs two events. A
 * high rating goes on to the store's review sheet.
 */
#include "shell/review/ui_pop_up_rate_us.h"

#include "analytics/tracking_manager.h"
#include "core/profile/profile_manager.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/review/app_review_manager.h"
#include "shell/script_localization.h"

namespace Harlune {
namespace {

// Ratings of 4 and 5 lead to the store; 1 to 3 are only logged.
constexpr int kFewestStarsForStore = 4;

}  // namespace

void UIPopUpRateUs::TrackingShowPopup() { TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_SHOW); }
void UIPopUpRateUs::TrackingClosePopup() { TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_CLOSE); }

void UIPopUpRateUs::OnButtonStar(int index) {
  starRate = index;
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_RATING, std::to_string(index));
  if (starRate >= kFewestStarsForStore) {
    // Set before the store flow starts, so it holds whether or not that succeeds.
    ProfileManager::Instance().SetIsRated(true);
    // On the manager, since this popup's routines end when it closes.
    AppReviewManager::Instance().StartRequestReview();
  }
  ClosePopUp();
}

void UIPopUpRateUs::OnButtonNever() {
  ProfileManager::Instance().SetIsRated(true);
  ClosePopUp();
}

void UIPopUpRateUs::OnButtonCancel() {
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_CLOSE_REVIEW);
  ClosePopUp();
}

void UIPopUpRateUs::OnButtonSubmit() {
  UIPopUpManager& popUps = UIPopUpManager::Instance();
  if (m_contentReview.empty()) {
    // Returns with this popup still open beneath the notice, so the player can write something and
    // submit again.
    return popUps.CreateNotificationPopUp(ScriptLocalization::FAILED(), ScriptLocalization::WRITE_YOUR_FEEDBACK());
  }
  ClosePopUp();
  popUps.CreateNotificationPopUp(ScriptLocalization::SUCCESS(), ScriptLocalization::THANKS_FOR_REVIEW());
  TrackingManager::Instance().LogEvent(TrackingEventName::POPUP_RATE_REVIEW);
}

}  // namespace Harlune
