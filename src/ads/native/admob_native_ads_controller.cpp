/*
 * Loads a native ad one second after the ad SDK reports that it has started, and holds it for
 * callers to read. Enabling the component sets the unit id and then registers for that event;
 * disabling it removes the listener. A load that brings an ad stores it and posts an event, and
 * one that brings none is tried again.
 */
#include "ads/native/admob_native_ads_controller.h"

#include "ads/ad_callbacks.h"
#include "core/events/event_dispatcher.h"

namespace Harlune::inline Ads {

void AdmobNativeAdsController::OnEnable() {
  Setup();
  RegisterListener(*this, HLEventID::AdsSDKInitSuccess, &AdmobNativeAdsController::OnAdsSDKInitSuccess);
}

void AdmobNativeAdsController::OnDisable() {
  RemoveListener(*this, HLEventID::AdsSDKInitSuccess, &AdmobNativeAdsController::OnAdsSDKInitSuccess);
}

void AdmobNativeAdsController::OnAdsSDKInitSuccess() {
  Spawn(*this, CallAfter(Seconds(1), [this] { Load(); }));
}

void AdmobNativeAdsController::Load() {
  if (m_adID.empty()) return;
  // Only the flag drops here: an earlier ad stays available until a new one replaces it, unless
  // ReloadAds has destroyed it first.
  m_isLoaded = false;
  const auto loaded = [this](std::unique_ptr<services::NativeAd> ad, const std::string& /*error*/) {
    if (!ad) return RetryLoad(*this, m_countRetry, [this] { Load(); });
    m_nativeAds = std::move(ad);
    m_countRetry = 0;
    m_isLoaded = true;
    // Posted last, so that listeners find the new ad and the raised flag.
    PostEvent(*this, HL_NATIVE_ADS_LOADED);
  };
  services::GetDirectAds().LoadNative(m_adID, {}, Bind(*this, loaded));
}

void AdmobNativeAdsController::ReloadAds() {
  DestroyAds();
  Load();
}

}  // namespace Harlune::inline Ads
