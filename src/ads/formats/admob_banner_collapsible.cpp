/*
 * Loads the collapsible banner and turns the service's callbacks into hub events. Initialize only
 * stores the unit and the position. Load builds a new banner view each time, and a failed load
 * comes back to it through Retry.
 */
#include "ads/formats/admob_banner_collapsible.h"

#include "ads/ads_config.h"
#include "ads/ads_event.h"

namespace Harlune::inline Ads {
namespace {
using Events = HLAdsEvent::BannerCollapsible;
}

void AdmobBannerCollapsible::Initialize(const std::string& id, int targetPos) {
  SetUnit(id, HLAdsMediation::Admob, HLAdsConfig::AD_FORMAT_BANNER_COLLAPSIBLE, HLAdsConfig::AD_FORMAT_BANNER);
  m_targetPosition = targetPos;
}

void AdmobBannerCollapsible::Load() {
  // Without a unit, or at any other position, nothing is requested, no event is raised and no
  // retry is planned.
  if (m_adID.empty() || m_targetPosition != kBannerAtBottom) return;
  DestroyAds();
  Events::OnAdRequest();
  const Dispatcher executor = services::GetDirectAds().Executor();
  const auto clicked = [this] { Events::OnAdClicked(m_adInfo); };
  // Revenue goes to the plain banner's paid event, in line with the AD_FORMAT_BANNER that
  // Initialize gives the impression record.
  const auto paid = [this](const services::AdValue& value) { ReportRevenue(value, HLAdsEvent::Banner::OnAdPaid); };
  m_bannerCollapsible = services::GetDirectAds().CreateBanner(m_adID, services::AdPosition::BottomCenter);
  m_bannerCollapsible->Load({.extras = {{"collapsible", "bottom"}}},
                            {
                                .loaded = Bind(*this, &AdmobBannerCollapsible::OnLoaded),
                                .loadFailed = OnMainThread(*this, &AdmobBannerCollapsible::OnLoadFailed, executor),
                                .contentOpened = OnMainThread(*this, clicked, executor),
                                .contentClosed = Bind(*this, [this] { Events::OnAdClosed(m_adInfo); }),
                                .paid = OnMainThread(*this, paid, executor),
                            });
}

void AdmobBannerCollapsible::OnLoaded() {
  m_isLoaded = true;
  // The next failure then starts again from the first retry wait.
  m_countRetry = 0;
  Events::OnAdRequestSuccess(m_adInfo);
}

void AdmobBannerCollapsible::OnLoadFailed(const std::string& message) {
  Events::OnAdRequestFailed({m_adID, message});
  Retry([this] { Load(); });
}

void AdmobBannerCollapsible::Hide() {
  if (std::exchange(m_isShowing, false)) m_bannerCollapsible->Hide();
}

void AdmobBannerCollapsible::DestroyAds() {
  m_bannerCollapsible.reset();
  // The failure count is left alone on purpose: Load calls this on every retry, and the next wait
  // depends on the failures so far.
  m_isLoaded = m_isShowing = false;
}

}  // namespace Harlune::inline Ads
