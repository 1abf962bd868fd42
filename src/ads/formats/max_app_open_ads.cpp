/*
 * Connects the mediation service's app-open callbacks to the shared cycle in AppOpenFormat.
 * Initialize subscribes and then requests the first ad, and each resume of the app tries to show
 * the one that is ready.
 */
#include "ads/formats/max_app_open_ads.h"

#include "ads/ads_config.h"
#include "ads/mediation/max_ads_controller.h"

namespace Harlune::inline Ads {

using services::AdFormat;
using services::AdRecord;
using services::GetMediation;

void MAXAppOpenAds::Initialize(const std::string& id) {
  SetUnit(id, HLAdsMediation::Applovin, HLAdsConfig::AD_FORMAT_APPOPEN, HLAdsConfig::AD_FORMAT_APPOPEN);
  const auto loadFailed = [this](const std::string& unitId, services::AdErrorCode code) {
    OnLoadFailed(MAXAdsController::GetAdError(unitId, code));
  };
  GetMediation().Subscribe(AdFormat::AppOpen, {
                                                  .loaded = Bind(*this, [this](const AdRecord&) { OnLoaded(); }),
                                                  .loadFailed = Bind(*this, loadFailed),
                                                  .displayed = Bind(*this, [this](const AdRecord&) { OnOpened(); }),
                                                  .revenuePaid = MAXAdsController::ReportRevenue<Events>,
                                                  .closed = Bind(*this, [this](const AdRecord&) { OnClosed(); }),
                                              });
  // Requested only after subscribing, so that the outcome of the first load finds its listeners.
  InitializeAppOpenAds();
}

// The outcome arrives through the callbacks subscribed in Initialize.
void MAXAppOpenAds::RequestAd() { GetMediation().Load(AdFormat::AppOpen, m_adID); }

// Readiness is asked of the service, because AppOpenFormat::OnLoaded does not set m_isLoaded.
bool MAXAppOpenAds::IsAvailable() const { return m_isEnable && !m_adID.empty() && GetMediation().IsReady(m_adID); }

void MAXAppOpenAds::OnAppPause(bool paused) {
  if (!paused) Show();
}

void MAXAppOpenAds::Show() {
  // MayShow also refuses while IsShowingAds is set, so a resume during another app-open ad does
  // not put a second one on top.
  if (MayShow()) GetMediation().Show(AdFormat::AppOpen, m_adID);
}

}  // namespace Harlune::inline Ads
