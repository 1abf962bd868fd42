/*
 * Plays the store's two steps of a review: a request hands out a ticket, and a launch spends it.
 * Both return an operation that is still open, which an action posted to the main dispatcher fills
 * in later.
 */
#include "services/review/local_review.h"

#include "engine/base/app_state.h"
#include "engine/host/dispatcher.h"
#include "services/reachability.h"

namespace services {
namespace {

std::shared_ptr<const ReviewOperation> AnswerLater(bool hasError, std::string ticket = "") {
  auto operation = std::make_shared<ReviewOperation>();
  engine::Dispatcher::Main().Post([=] { *operation = {true, hasError, ticket}; });
  return operation;
}

}  // namespace

ReviewService& GetReview() { return LocalReview::Get(); }
LocalReview& LocalReview::Get() { return engine::AppState<LocalReview>(); }

std::shared_ptr<const ReviewOperation> LocalReview::RequestReviewFlow() {
  if (!IsNetworkReachable()) return AnswerLater(true);
  m_ticket = "review-" + std::to_string(++m_requests);
  return AnswerLater(false, m_ticket);
}

std::shared_ptr<const ReviewOperation> LocalReview::LaunchReviewFlow(const std::string& ticket) {
  // The exchange comes last, so a launch stopped by failsLaunch or by an empty ticket leaves
  // m_ticket unspent, while a wrong ticket clears it.
  const bool opens = !failsLaunch && !ticket.empty() && ticket == std::exchange(m_ticket, "");
  launches += opens;
  return AnswerLater(!opens);
}

}  // namespace services
