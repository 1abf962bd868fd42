/*
 * Loads, ages and shows the second service's app-open ad. Initialize starts the first load and
 * watches the app state, and each return to the foreground tries to show the ad. Once it closes or
 * fails to show, it is released and the next one is requested.
 */
#include "ads/formats/admob_app_open_ads.h"

#include "ads/ads_config.h"
#include "engine/host/platform.h"

namespace Harlune::inline Ads {
namespace {
// An ad loaded at 08:00 can be shown until just before 12:00; from then on IsAvailable refuses it.
constexpr std::chrono::hours kShelfLife{4};
}

void AdmobAppOpenAds::Initialize(const std::string& id) {
  // Has to come first, as InitializeAppOpenAds makes no request while m_adID is empty.
  SetUnit(id, HLAdsMediation::Admob, HLAdsConfig::AD_FORMAT_APPOPEN, HLAdsConfig::AD_FORMAT_APPOPEN);
  InitializeAppOpenAds();
  services::GetDirectAds().WatchAppState(OnMainThread(*this, &AdmobAppOpenAds::OnAppStateChanged));
}

void AdmobAppOpenAds::RequestAd() {
  const auto loaded = [this](std::unique_ptr<services::AppOpenAd> ad, const std::string& error) {
    if (!ad) return OnLoadFailed({m_adID, error});
    m_appOpenAds = std::move(ad);
    m_loadTimeAppOpen = Platform::Get().UtcNow();
    OnLoaded();
  };
  services::GetDirectAds().LoadAppOpen(m_adID, {}, Bind(*this, loaded));
}

bool AdmobAppOpenAds::IsAvailable() const {
  return m_appOpenAds && m_isEnable && Platform::Get().UtcNow() - m_loadTimeAppOpen < kShelfLife;
}

void AdmobAppOpenAds::OnAppStateChanged(bool foreground) {
  // Show tests enablement, age and other running ads again at the end of the frame, as these may
  // have changed since.
  if (m_isEnable && foreground) Spawn(*this, CallAfter(EndOfFrame(), [this] { Show(); }));
}

void AdmobAppOpenAds::Show() {
  if (!MayShow()) return;
  const auto paid = [this](const services::AdValue& value) { ReportRevenue(value, Events::OnAdPaid); };
  m_appOpenAds->Show({
      .opened = Bind(*this, &AdmobAppOpenAds::OnOpened),
      .closed = Bind(*this, &AdmobAppOpenAds::OnClosed),
      .clicked = Bind(*this, [this] { Events::OnAdClicked(m_adInfo); }),
      .failedToShow = Bind(*this, &AdmobAppOpenAds::OnFailedToShow),
      .paid = OnMainThread(*this, paid, services::GetDirectAds().Executor()),
  });
}

void AdmobAppOpenAds::OnFailedToShow(const std::string& message) {
  Events::OnAdShowFailed({m_adID, message});
  ReleaseAd();
  InitializeAppOpenAds();
}

}  // namespace Harlune::inline Ads
