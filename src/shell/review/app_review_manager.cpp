/*
 * Waits frame by frame for a ticket, then for the launch that uses it. A failed request ends the
 * routine with only the start event logged; a launch logs its result either way.
 */
#include "shell/review/app_review_manager.h"

#include "analytics/tracking_manager.h"
#include "services/review/review_service.h"

namespace Harlune {

Routine AppReviewManager::RequestReview() {
  TrackingManager::Instance().LogEvent(TrackingEventName::APP_REVIEW_START);
  const auto request = services::GetReview().RequestReviewFlow();
  while (!request->isDone) co_await NextFrame();
  if (request->hasError) co_return;

  const auto launch = services::GetReview().LaunchReviewFlow(request->ticket);
  while (!launch->isDone) co_await NextFrame();
  TrackingManager::Instance().LogEvent(TrackingEventName::APP_REVIEW_FINISH, launch->hasError ? "fail" : "success");
}

}  // namespace Harlune
