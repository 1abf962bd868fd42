/*
 * Forwards the game's ad requests to a single controller, which is created on first need, and
 * announces to the game when the ad SDK is ready. The first SetupConfig configures the controller
 * and subscribes to the ad events; later calls only pass on changed settings.
 */
#include "ads/ads_manager.h"

#include "ads/ads_event.h"
#include "ads/mediation/max_ads_controller.h"
#include "core/events/event_dispatcher.h"
#include "core/records/remote_config_data_model.h"
#include "services/reachability.h"

namespace Harlune {

void AdsManager::OnEnable() { RegisterListener(*this, HLEventID::AdsStatusChange, &AdsManager::DetectAdsMediation); }
void AdsManager::OnDisable() { RemoveListener(*this, HLEventID::AdsStatusChange, &AdsManager::DetectAdsMediation); }

void AdsManager::DetectAdsMediation() {
  // Keeps an existing controller, so repeated status events do not add a second component.
  if (!*CurrentAdsController) CurrentAdsController = &GetObject().Add<MAXAdsController>();
}

// Detects first, so the pointer is set before it is followed, even for a call that comes before
// SetupConfig.
AdsController& AdsManager::Controller() {
  DetectAdsMediation();
  return **CurrentAdsController;
}

void AdsManager::InitConsent(bool /*skipConsent*/) {
  Controller().InitializeConsent([this] { IsConsentCompleted = true; }, [this] { IsConsentShowing = true; }, false);
}

void AdsManager::SetupConfig(std::shared_ptr<const RemoteConfigDataModel> remoteConfigData) {
  // A missing record becomes a default one, so m_remoteData is not null from here on.
  m_remoteData = remoteConfigData ? std::move(remoteConfigData) : std::make_shared<const RemoteConfigDataModel>();
  const RemoteConfigDataModel& remote = *m_remoteData;
  // The flag is set as it is read. A second call returns here, or each handler would be subscribed
  // twice and every payment handled twice. InterstitialLoadBackup is passed on only by the first
  // call.
  if (std::exchange(m_isInit, true)) return Controller().UpdateSetting(remote.BannerPosition, remote.AppOpenEnable);

  Controller().SetupSetting(HLAdsSettings::Instance(), remote.BannerPosition, remote.AppOpenEnable,
                            remote.InterstitialLoadBackup);
  HLAdsEvent::OnSDKInitializeSuccessEvent.Subscribe(*this, &AdsManager::OnSDKInitialized);
  if (Controller().IsInitCompleted()) OnSDKInitialized();  // it started before anyone listened
  TrackInterstitials();
  TrackRewardedVideos();
  TrackBanners();
  TrackAppOpenAds();
  HLAdsEvent::OnAdPaidEvent.Subscribe(*this, &AdsManager::OnAdPaid);
}

void AdsManager::OnSDKInitialized() {
  // Set before the event goes out, so that its listeners already see IsInitSDKSuccess as true.
  m_isInitSDKSuccess = true;
  PostEvent(*this, HLEventID::AdsSDKInitSuccess);
}

bool AdsManager::IsInitSDKFailed() { return Controller().IsInitFailed(); }

void AdsManager::HideBanner() { Controller().HideBanner(); }
void AdsManager::LoadBannerCollapsible() { Controller().LoadBannerCollapsible(); }
void AdsManager::HideBannerCollapsible() { Controller().HideBannerCollapsible(); }
void AdsManager::DestroyBannerCollapsible() { Controller().DestroyBannerCollapsible(); }
bool AdsManager::IsBannerCollapsibleShowing() { return Controller().IsBannerCollapsibleShowing(); }
// Asks the system directly, without creating a controller as the calls above may.
bool AdsManager::IsNetworkNotAvailable() { return !services::IsNetworkReachable(); }

}  // namespace Harlune
