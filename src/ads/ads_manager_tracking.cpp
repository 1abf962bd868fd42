// The ad manager's reports of the hub's events to analytics and attribution.

#include "ads/ad_callbacks.h"
#include "ads/ads_event.h"
#include "ads/ads_manager.h"
#include "analytics/mmp_manager.h"
#include "analytics/tracking_manager.h"
#include "core/profile/profile_manager.h"
#include "shell/ui_loading_screen.h"

namespace Harlune {
namespace {

using namespace TrackingEventName;
using TrackingEventParameterName::LEVEL;
using TrackingEventParameterName::PLACEMENT;
using TrackingEventParameterName::REASON;

TrackingManager& Tracking() { return TrackingManager::Instance(); }

// Listeners that log an event and ignore the payload.
auto Plain(const char* event) {
  // The generic parameter pack fits any payload, including events that carry none. Only the
  // pointer to the name is kept, so the name has to outlive the subscription.
  return [event](const auto&...) { Tracking().LogEvent(event); };
}

auto Accumulated(const char* event, const StringPairs& parameters = {}) {
  // The parameters are captured by value, since the braced list at the call is gone once the
  // subscribing statement ends.
  return [event, parameters](const auto&...) { Tracking().LogEventAccumulated(event, parameters); };
}

auto AccumulatedWithReason(const char* event) {
  return [event](const HLAdError& error) { Tracking().LogEventAccumulated(event, {REASON, error.Message}); };
}

auto WithRevenue(const char* event) {
  return [event](const HLAdImpressionData& impression) {
    Tracking().LogEvent(event, TrackingEventParameterName::REVENUE, impression.Revenue);
  };
}

}  // namespace

// Ties each interstitial event to its report. Nothing here changes the manager's state, unlike the
// rewarded and app-open listeners below.
void AdsManager::TrackInterstitials() {
  using Ad = HLAdsEvent::Interstitial;
  Ad::OnAdRequestEvent.Subscribe(*this, Accumulated(ADS_INTERSTITIAL_REQUEST));
  Ad::OnAdRequestFailedEvent.Subscribe(*this, AccumulatedWithReason(ADS_INTERSTITIAL_REQUEST_FAILED));
  Ad::OnAdRequestSuccessEvent.Subscribe(*this, Accumulated(ADS_INTERSTITIAL_REQUEST_SUCCESS));
  Ad::OnAdShowEvent.Subscribe(*this, [](const HLAdInfo&) {
    // Read when the ad shows, not when the listener is subscribed, so the report has the player's
    // level at that moment.
    const int level = ProfileManager::Instance().Level();
    Tracking().LogEvent(ADS_INTERSTITIAL_SHOW, {LEVEL, std::to_string(level), PLACEMENT, ""});
    HL_MMPManager::Instance().LogEventAdsInterstitialShow(level, "");
  });
  Ad::OnAdShowFailedEvent.Subscribe(*this, AccumulatedWithReason(ADS_INTERSTITIAL_SHOW_FAILED));
  Ad::OnAdClickedEvent.Subscribe(*this, Accumulated(ADS_INTERSTITIAL_CLICK));
  Ad::OnAdClosedEvent.Subscribe(*this, OnMainThread(*this, Accumulated(ADS_INTERSTITIAL_CLOSED, {PLACEMENT, ""})));
  Ad::OnAdPaidEvent.Subscribe(*this, WithRevenue(ADS_INTERSTITIAL_PAID));
}

// Besides reporting, these listeners feed the viewing flow: a failed load can end WaitForVideo
// early, and a closed video makes ViewRewardedVideo ignore taps until the outcome has arrived.
void AdsManager::TrackRewardedVideos() {
  using Ad = HLAdsEvent::Rewarded;
  Ad::OnAdRequestEvent.Subscribe(*this, Plain(ADS_REWARDED_REQUEST));
  Ad::OnAdRequestFailedEvent.Subscribe(*this, [this](const HLAdError& error) {
    Tracking().LogEvent(ADS_REWARDED_REQUEST_FAILED, REASON, error.Message);
    // Failures of background loads before the first request to show are only logged. WaitForVideo
    // clears the flag when it starts and consumes it when it sees it.
    if (m_isWaitingAdsRewardedShow) m_isRewardedLoadFailed = true;
  });
  Ad::OnAdRequestSuccessEvent.Subscribe(*this, Plain(ADS_REWARDED_REQUEST_SUCCESS));
  Ad::OnAdShowEvent.Subscribe(*this, [this](const HLAdInfo&) {
    const int level = ProfileManager::Instance().Level();
    // The placement is the one of the latest request. If a second request took over while the
    // first was still waiting, the second one's placement is reported.
    Tracking().LogEvent(ADS_REWARDED_SHOW, {PLACEMENT, m_rewardedPlacement, LEVEL, std::to_string(level)});
    HL_MMPManager::Instance().LogEventAdsRewarded(level, m_rewardedPlacement);
  });
  Ad::OnAdShowFailedEvent.Subscribe(*this, [this](const HLAdError& error) {
    Tracking().LogEvent(ADS_REWARDED_SHOW_FAILED, {PLACEMENT, m_rewardedPlacement, REASON, error.Message});
  });
  const auto closed = [this](const HLAdInfo&) {
    UILoadingScreen::Instance().OffLoadingScreen();
    // Together with m_isViewingRewardedVideo this marks the gap between close and outcome.
    // ResultAction ends the gap by lowering the other flag, and the next accepted request resets
    // this one.
    m_wasVideoClosed = true;
    Tracking().LogEvent(ADS_REWARDED_CLOSED, PLACEMENT, m_rewardedPlacement);
  };
  // The handler touches the loading screen and a flag that ViewRewardedVideo tests, so it is moved
  // to the main thread, whichever thread raises the event.
  Ad::OnAdClosedEvent.Subscribe(*this, OnMainThread(*this, closed));
  Ad::OnAdPaidEvent.Subscribe(*this, WithRevenue(ADS_REWARDED_PAID));
}

// Collapsible banners send their revenue through the same paid event, so ADS_BANNER_PAID covers
// both kinds.
void AdsManager::TrackBanners() {
  HLAdsEvent::Banner::OnAdClickedEvent.Subscribe(*this, OnMainThread(*this, Plain(ADS_BANNER_CLICK)));
  HLAdsEvent::Banner::OnAdPaidEvent.Subscribe(*this, WithRevenue(ADS_BANNER_PAID));
}

// IsAppOpenAdsLoaded follows the latest request: down when it starts or fails, up when it
// succeeds. Showing or closing an ad does not lower it here; the request that
// AppOpenFormat::OnClosed makes for the next ad does.
void AdsManager::TrackAppOpenAds() {
  using Ad = HLAdsEvent::AppOpen;
  Ad::OnAdRequestEvent.Subscribe(*this, [this] {
    IsAppOpenAdsLoaded = false;
    Tracking().LogEventAccumulated(ADS_APPOPEN_REQUEST);
  });
  Ad::OnAdRequestFailedEvent.Subscribe(*this, [this](const HLAdError& error) {
    IsAppOpenAdsLoaded = false;
    // App-open failures give the error's ToString() as the reason, where the other formats give
    // its Message, so the two kinds of reason may not read alike.
    Tracking().LogEventAccumulated(ADS_APPOPEN_REQUEST_FAILED, {REASON, error.ToString()});
  });
  Ad::OnAdRequestSuccessEvent.Subscribe(*this, [this](const HLAdInfo&) {
    IsAppOpenAdsLoaded = true;
    Tracking().LogEventAccumulated(ADS_APPOPEN_REQUEST_SUCCESS);
  });
  Ad::OnAdShowEvent.Subscribe(*this, Accumulated(ADS_APPOPEN_SHOW));
  Ad::OnAdShowFailedEvent.Subscribe(*this, [](const HLAdError& error) {
    Tracking().LogEventAccumulated(ADS_APPOPEN_SHOW_FAILED, {REASON, error.ToString()});
  });
  Ad::OnAdClosedEvent.Subscribe(*this, OnMainThread(*this, Accumulated(ADS_APPOPEN_CLOSED)));
  Ad::OnAdPaidEvent.Subscribe(*this, WithRevenue(ADS_APPOPEN_PAID));
}

// Reports one impression in full to both analytics and attribution, while the listeners made by
// WithRevenue log the amount alone.
void AdsManager::OnAdPaid(const HLAdImpressionData& adImpression) {
  // The names bind by position, not by field name. Swapping two string fields of
  // HLAdImpressionData would still compile and send, say, the network as the unit, so this list
  // has to follow the record's order.
  const auto& [mediation, revenue, network, unit, format, currency, placement] = adImpression;
  Tracking().LogAdImpression(MediationName(mediation), network, unit, format, revenue, currency);
  HL_MMPManager::LogAdRevenue(mediation, network, revenue, currency);
}

}  // namespace Harlune
