/*
 * Hands out the LocalConsent kept in the app state, under both types.
 */
#include "services/ads/consent_service.h"

#include "engine/base/app_state.h"

namespace services {

ConsentService& GetConsent() { return LocalConsent::Get(); }
LocalConsent& LocalConsent::Get() { return engine::AppState<LocalConsent>(); }

}  // namespace services
