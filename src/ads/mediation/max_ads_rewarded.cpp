// The mediation controller's rewarded video.

#include "ads/ads_event.h"
#include "ads/mediation/max_ads_controller.h"
#include "engine/host/dispatcher.h"

namespace Harlune {
namespace {

using Events = HLAdsEvent::Rewarded;
using services::AdFormat;
using services::GetMediation;

// Counted from the close: a reward reported 0.05 s after it still earns, while silence for the
// full 0.1 s settles the video as failed.
constexpr float kSettleSeconds = 0.1f;  // a reward may still follow the close
constexpr float kAppOpenGuard = 0.2f;   // seconds; coming back from a video is no reason for an app-open ad

}  // namespace

void MAXAdsController::PreloadRewarded() {
  const services::AdReports reports{
      .loaded = Bind(*this, &MAXAdsController::OnRewardedLoaded),
      .loadFailed = OnMainThread(*this, &MAXAdsController::OnRewardedLoadFailed),
      .displayed = Bind(*this, &MAXAdsController::OnRewardedDisplayed),
      .displayFailed = Bind(*this, &MAXAdsController::OnRewardedDisplayFailed),
      .revenuePaid = ReportRevenue<Events>,
      .closed = Bind(*this, &MAXAdsController::OnRewardedClosed),
      .rewardReceived = Bind(*this, &MAXAdsController::OnRewardReceived),
  };
  // Subscribed before the first load, so that its report finds a listener.
  GetMediation().Subscribe(AdFormat::Rewarded, reports);
  LoadRewardedAd();
}

void MAXAdsController::LoadRewardedAd() {
  // The exchange tests and raises the flag in one step. Before the service has started it is not
  // reached, so an early call leaves the flag down and blocks no later load.
  if (!m_isInitCompleted || std::exchange(m_isLoadingRewarded, true)) return;
  GetMediation().Load(AdFormat::Rewarded, m_rewardVideoID);
  Events::OnAdRequest();
}

void MAXAdsController::OnRewardedLoaded(const AdRecord& ad) {
  m_countRetryRewarded = 0;
  m_isLoadingRewarded = false;
  m_isRewardedLoaded = true;
  m_loadedSerial = ad.serial;
  Events::OnAdRequestSuccess(GetAdInfo(ad));
}

void MAXAdsController::OnRewardedLoadFailed(const std::string& unitId, AdErrorCode code) {
  Events::OnAdRequestFailed(GetAdError(unitId, code));
  // Lowered before the retry is arranged; otherwise LoadRewardedAd would take the old request for
  // one still under way and return.
  m_isLoadingRewarded = false;
  RetryLoad(*this, m_countRetryRewarded, [this] { LoadRewardedAd(); });
}

void MAXAdsController::ShowRewardedVideo(Action showSuccess, Action showFailed) {
  // Callbacks of an earlier show that have not run yet are replaced here and will not be called.
  m_showRewardVideoSuccess = std::move(showSuccess);
  m_showRewardVideoFailed = std::move(showFailed);
  // While an outcome is open its serial stays, so a second show cannot detach the reward from the
  // video it belongs to.
  if (!m_shownSerial) m_shownSerial = m_loadedSerial;
  GetMediation().Show(AdFormat::Rewarded, m_rewardVideoID);
}

void MAXAdsController::OnRewardedDisplayed(const AdRecord& ad) {
  Events::OnAdShow(GetAdInfo(ad));
  // The previous close may have a clear pending, which would lower the flag while this video is on
  // screen.
  m_clearShowingFlag.Stop();
  HLAdsEvent::Instance().IsShowingAds = true;
}

void MAXAdsController::OnRewardedDisplayFailed(const std::string& unitId, AdErrorCode code) {
  // A show asked for just after a close finds no video; the closed one's outcome is its own.
  const bool isSettling = m_isCompletedCloseRewardVideo;
  // The state is read into isSettling first because ReportOutcome clears it. While a close is
  // settling, the late reward or HandleRewardedAd reports the outcome and starts the next load, so
  // both are left to them.
  if (!isSettling) ReportOutcome(false);
  Events::OnAdShowFailed(GetAdError(unitId, code));
  if (!isSettling) LoadRewardedAd();
}

void MAXAdsController::OnRewardedClosed(const AdRecord& ad) {
  m_isCompletedCloseRewardVideo = true;
  m_isRewardedLoaded = false;
  Events::OnAdClosed(GetAdInfo(ad));
  const auto clear = [] { HLAdsEvent::Instance().IsShowingAds = false; };
  m_clearShowingFlag = Spawn(*this, CallAfter(Seconds(kAppOpenGuard), clear));
  if (!m_isCompletedReward) {
    // No reward yet: the outcome stays open until one arrives or the wait runs out.
    m_settleCheck = Spawn(*this, HandleRewardedAd());
    return;
  }
  // The reward came first: nothing to wait for. The next load follows what the close tells.
  ReportOutcome(true);
  Dispatcher::Main().Post(Bind(*this, &MAXAdsController::LoadRewardedAd));
}

void MAXAdsController::OnRewardReceived(const AdRecord& ad) {
  // With 5 in m_shownSerial, a reward for 4 is ignored. Once the outcome is settled the serial is
  // empty, which equals no number, so a reward after that is dropped too.
  if (m_shownSerial != ad.serial) return;
  m_isCompletedReward = true;
  // A reward before the close is only noted; OnRewardedClosed reports it.
  if (!m_isCompletedCloseRewardVideo) return;
  // Left running, the routine would settle a second time, perhaps against a show begun since.
  m_settleCheck.Stop();
  ReportOutcome(true);
  LoadRewardedAd();
}

Routine MAXAdsController::HandleRewardedAd() {
  co_await RealSeconds(kSettleSeconds);
  // A reward that comes during the wait stops this routine, so reaching this point normally means
  // that none came.
  ReportOutcome(m_isCompletedReward);
  LoadRewardedAd();
}

void MAXAdsController::ReportOutcome(bool earned) {
  // All state is cleared before the callback runs, so the callback may ask for another show
  // without having its new state wiped.
  m_isCompletedCloseRewardVideo = m_isCompletedReward = false;
  m_shownSerial.reset();
  // Taking both callbacks out means that neither can run twice; the one that does not apply is
  // dropped. An empty callback is skipped below.
  const Action success = std::exchange(m_showRewardVideoSuccess, nullptr);
  const Action failed = std::exchange(m_showRewardVideoFailed, nullptr);
  if (const Action& outcome = earned ? success : failed) outcome();
}

}  // namespace Harlune
