/*
 * Runs the cycle of loading, showing and reloading that both app-open services share.
 */
#include "ads/formats/app_open_format.h"

namespace Harlune::inline Ads {

void AppOpenFormat::InitializeAppOpenAds() {
  // The id is tested first, so an empty one never raises the loading flag. The exchange turns away
  // a second request while one is pending.
  if (m_adID.empty() || std::exchange(m_isAppOpenLoading, true)) return;
  Events::OnAdRequest();
  RequestAd();
}

void AppOpenFormat::OnLoaded() {
  m_isAppOpenLoading = false;
  m_countRetry = 0;
  Events::OnAdRequestSuccess(m_adInfo);
}

void AppOpenFormat::OnLoadFailed(const HLAdError& error) {
  // Lowered before the retry, which would otherwise be turned away.
  m_isAppOpenLoading = false;
  Events::OnAdRequestFailed(error);
  Retry([this] { InitializeAppOpenAds(); });
}

void AppOpenFormat::OnOpened() {
  HLAdsEvent::Instance().IsShowingAds = true;
  Events::OnAdShow(m_adInfo);
}

void AppOpenFormat::OnClosed() {
  Events::OnAdClosed(m_adInfo);
  HLAdsEvent::Instance().IsShowingAds = false;
  ReleaseAd();
  InitializeAppOpenAds();
}

}  // namespace Harlune::inline Ads
