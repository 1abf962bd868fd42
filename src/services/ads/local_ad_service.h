#pragma once

#include <optional>

#include "services/ads/mediation_service.h"
#include "services/local_service.h"

namespace services {

// What the two local ad services share. Left alone they start at once, fill every load and earn nothing.
class LocalAdService : public LocalService {
 public:
  // For tests. Times are real seconds.
  struct Script {
    bool failsToStart = false;
    float startDelay = 0;
    bool noFill = false;
    float loadDelay = 0;
    bool failsToDisplay = false;
    double revenue = 0;
    std::optional<float> rewardAfterClose;  // without it the reward comes first
  } script;

  engine::Signal<const std::string&> loadRequested;  // the unit id

 protected:
  using LoadError = std::optional<AdErrorCode>;

  void BeginStart(std::function<void(bool)> done);
  // Dropped with `owner`.
  void BeginLoad(const engine::Owner& owner, const std::string& unitId, std::function<void(LoadError)> done);
  bool CanDisplay() const;
};

}  // namespace services
