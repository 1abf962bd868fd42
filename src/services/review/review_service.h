#pragma once

#include <memory>
#include <string>

namespace services {

// A request that the store answers some frames later.
struct ReviewOperation {
  bool isDone = false;
  bool hasError = false;
  std::string ticket;  // of a review flow; it opens the sheet once
};

// The store's own review sheet. Main thread only.
class ReviewService {
 public:
  virtual ~ReviewService() = default;

  virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
  virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& ticket) = 0;
};

ReviewService& GetReview();

}  // namespace services
