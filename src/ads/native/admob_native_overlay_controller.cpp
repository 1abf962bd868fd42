/*
 * Loads a native overlay ad one second after the ad SDK reports its start, and retries when a load
 * fails.
 */
#include "ads/native/admob_native_overlay_controller.h"

#include "ads/ad_callbacks.h"
#include "core/events/event_dispatcher.h"

namespace Harlune {

void AdmobNativeOverlayController::OnStart() {
  RegisterListener(*this, HLEventID::AdsSDKInitSuccess, [this](const EventParam&) {
    m_adId = m_androidID;
    Spawn(*this, CallAfter(Seconds(1), [this] { LoadAd(); }));
  });
}

void AdmobNativeOverlayController::LoadAd() {
  if (m_adId.empty()) return;
  // The old ad is let go before the request, so none is held while a load or its retries are under
  // way.
  DestroyAd();
  m_isLoaded = false;
  const auto loaded = [this](std::unique_ptr<services::NativeAd> ad, const std::string& error) {
    // An error text counts as a failure even if an ad came with it; that ad is then dropped.
    if (!ad || !error.empty()) return RetryLoad(*this, m_countRetry, [this] { LoadAd(); });
    m_nativeOverlayAd = std::move(ad);
    m_isLoaded = true;
  };
  services::GetDirectAds().LoadNativeOverlay(m_adId, {}, Option, Bind(*this, loaded));
}

}  // namespace Harlune
