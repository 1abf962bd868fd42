/*
 * Turns the script's settings into delayed answers about starting and loading, and into a yes or
 * no about displaying. A load's answer is an error code, or an empty optional for success.
 */
#include "services/ads/local_ad_service.h"

#include "services/ads/house_ad_screen.h"
#include "services/reachability.h"

namespace services {

void LocalAdService::BeginStart(std::function<void(bool)> done) {
  HouseAdScreen::Get();  // made now, so that showing an ad builds nothing
  After(*this, script.startDelay,
        [this, done = std::move(done)] { OnOtherThread([done, started = !script.failsToStart] { done(started); }); });
}

void LocalAdService::BeginLoad(const engine::Owner& owner, const std::string& unitId,
                               std::function<void(LoadError)> done) {
  loadRequested(unitId);
  After(owner, script.loadDelay, [this, unitId, done = std::move(done)] {
    // Checked after the delay, so the network's state at that moment counts. An empty unit id wins
    // over a missing network.
    if (unitId.empty()) return done(AdErrorCode::InvalidUnit);
    if (!IsNetworkReachable()) return done(AdErrorCode::NoNetwork);
    done(script.noFill ? LoadError(AdErrorCode::NoFill) : std::nullopt);
  });
}

bool LocalAdService::CanDisplay() const {
  const HouseAdScreen* screen = HouseAdScreen::Get();
  return !script.failsToDisplay && screen && !screen->IsShowing();
}

}  // namespace services
