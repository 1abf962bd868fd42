#pragma once

#include "core/singleton_component.h"

namespace Harlune {

// Asks the store to show its review sheet.
class AppReviewManager : public SingletonComponent<AppReviewManager> {
 public:
  void StartRequestReview() { StartRoutine(RequestReview()); }
  static Routine RequestReview();
};

}  // namespace Harlune
