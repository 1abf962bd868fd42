#pragma once

#include "services/review/review_service.h"

namespace services {

// There is no store here: it goes through the flow and shows no sheet, as a store may.
class LocalReview : public ReviewService {
 public:
  static LocalReview& Get();

  std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& ticket) override;

  bool failsLaunch = false;
  int launches = 0;

 private:
  int m_requests = 0;
  std::string m_ticket;
};

}  // namespace services
