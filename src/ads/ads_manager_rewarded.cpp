// The ad manager's rewarded videos.

#include "ads/ads_manager.h"
#include "ads/mediation/ads_controller.h"
#include "analytics/tracking_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "engine/host/time.h"
#include "shell/popups/ui_pop_up_manager.h"
#include "shell/script_localization.h"
#include "shell/ui_loading_screen.h"

namespace Harlune {
namespace {

std::string TextOr(const std::string& translation, const char* fallback) {
  return translation.empty() ? fallback : translation;
}

// Does nothing while there is no popup manager. The network message is in English only, while the
// title and the other message use the translation when there is one.
void ShowNoAdsNotice() {
  UIPopUpManager* popups = UIPopUpManager::Current();
  if (!popups) return;
  popups->CreateNotificationPopUp(TextOr(ScriptLocalization::FAILED(), "Failed"),
                                  AdsManager::IsNetworkNotAvailable()
                                      ? "No network available, please connect to the network and try again!"
                                      : TextOr(ScriptLocalization::NO_ADS_AVAILABLE(), "No ads available"));
}

void LogVideoReady() { TrackingManager::Instance().LogEventAccumulated(TrackingEventName::ADS_REWARDED_SHOW_READY); }

}  // namespace

// Whiskspin gives CONTINUE_MUSICDJ and Pawkeys gives PIANO_CONTINUE. Every other mode falls
// through to YUMBLE_CONTINUE, so a new mode gets that placement until it has a case here.
std::string AdsManager::CONTINUE_REPLACEMENT_WITH_MODE() {
  const GameMode mode = GameManager::Instance().Mode;
  return mode == GameMode::Whiskspin ? CONTINUE_MUSICDJ : mode == GameMode::Pawkeys ? PIANO_CONTINUE : YUMBLE_CONTINUE;
}

bool AdsManager::HasVideoRewawrded() { return Controller().IsRewardedVideoLoaded(); }

void AdsManager::ViewRewardedVideo(const Owner& caller, Action viewAdsSuccess, Action viewAdsFailure,
                                   const std::string& placement, bool showAdsNotAvailable) {
  // A video has closed and its outcome is on its way, a moment later: a tap then asks for no second video, and hears
  // nothing. A request while one is awaited or shown takes over from it.
  if (m_isViewingRewardedVideo && m_wasVideoClosed) return;
  // Set before any path can show a video, because the listeners in TrackRewardedVideos read the
  // placement when their events fire.
  m_rewardedPlacement = placement;
  m_isViewingRewardedVideo = true;
  m_wasVideoClosed = false;
  const Action success = ResultAction(caller, std::move(viewAdsSuccess));
  const Action failure = ResultAction(caller, std::move(viewAdsFailure));
  // Skipping ads still goes through the wrapped action, which lowers the viewing flag set above.
  if (HLGameConfig::Instance().IsSkipAds()) return success();
  // Without a video and a network there is no wait at all. The null success action keeps
  // NoAdsToShow from granting the reward through RewardedCanSkip on this path.
  if (!HasVideoRewawrded() && IsNetworkNotAvailable()) return NoAdsToShow(nullptr, failure, showAdsNotAvailable);

  // While this is set, the load failure listener in TrackRewardedVideos raises
  // m_isRewardedLoadFailed, which WaitForVideo polls.
  m_isWaitingAdsRewardedShow = true;
  UILoadingScreen::Instance().OnLoadingScreen(true, false);
  if (HasVideoRewawrded()) {
    Controller().ShowRewardedVideo(success, failure);
    LogVideoReady();
  } else {
    Spawn(*this, WaitForVideo(success, failure, showAdsNotAvailable));
  }
}

// The overlay comes down even when the caller is gone.
Action AdsManager::ResultAction(const Owner& caller, Action action) {
  return OnMainThread(*this, [this, caller = Handle<const Owner>(caller), action = std::move(action)] {
    UILoadingScreen::Instance().OffLoadingScreen();
    // Lowered before the action runs, so that the action can itself ask for another video. With
    // the flag still up after a close, ViewRewardedVideo would drop that request.
    m_isViewingRewardedVideo = false;
    if (caller && action) action();
    m_countTimeRewardedAds = static_cast<float>(Time::Now());
  });
}

Routine AdsManager::WaitForVideo(Action success, Action failure, bool showAdsNotAvailable) {
  m_isRewardedLoadFailed = false;  // a failure from before says nothing about this wait
  PostEvent(*this, HLEventID::AdsStartWaitToShow);
  const RemoteConfigDataModel remote = m_remoteData ? *m_remoteData : RemoteConfigDataModel();
  const float maxTime = remote.RewardedAdsTimeWaitLoad;
  // The wait never exceeds MAX_TIME_WAIT, and RewardedAdsKeepLoading always takes it in full. The
  // negated comparison also sends a NaN to the maximum, as every comparison with NaN is false.
  const float longest = remote.RewardedAdsKeepLoading || !(maxTime < MAX_TIME_WAIT) ? MAX_TIME_WAIT : maxTime;
  for (float counted = STEP_TIME_WAIT;; counted += STEP_TIME_WAIT) {
    co_await RealSeconds(STEP_TIME_WAIT);
    // Tested before the failure flag, so a video that is ready wins over a failure noted in the
    // same step.
    if (HasVideoRewawrded()) {
      Controller().ShowRewardedVideo(success, failure);
      PostEvent(*this, HLEventID::AdsWaitCompleted);
      LogVideoReady();
      co_return;
    }
    // A service that failed to start will load nothing.
    if (std::exchange(m_isRewardedLoadFailed, false) || IsInitSDKFailed()) break;
    // The limit is tested after the step's check and has to be exceeded, not just reached. If the
    // longest wait is three steps, the third check goes on and the fourth ends the wait.
    if (counted > longest) break;
  }
  // Here the success action is passed along, so a wait that brought no video can still grant the
  // reward.
  NoAdsToShow(success, failure, showAdsNotAvailable);
  UILoadingScreen::Instance().OffLoadingScreen();
  PostEvent(*this, HLEventID::AdsWaitCompleted);
}

void AdsManager::NoAdsToShow(const Action& showAdsSuccess, const Action& showAdsFailed, bool showAdsNotAvailable) {
  // A skipped video counts as a success: neither the not-ready event nor the notice follows.
  if (showAdsSuccess && GameManager::Instance().RemoteConfigData().RewardedCanSkip) return showAdsSuccess();
  if (showAdsFailed) showAdsFailed();
  TrackingManager::Instance().LogEventAccumulated(TrackingEventName::ADS_REWARDED_SHOW_NOT_READY);
  if (showAdsNotAvailable) ShowNoAdsNotice();
}

}  // namespace Harlune
