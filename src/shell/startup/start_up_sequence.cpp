/*
 * Polls for what the start of the game depends on, looking again every TIME_STEP_WAITING seconds.
 * Apart from the scene load, each wait can also end without success. The waits for the remote
 * configuration and the app-open ad count their steps into m_timeWaiting, which is never reset, so
 * time spent on the first is missing from the second.
 */
#include "shell/startup/start_up_sequence.h"

#include "ads/ads_manager.h"
#include "analytics/firebase_manager.h"
#include "analytics/tracking_manager.h"
#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "core/hl_player_prefs_define.h"
#include "engine/host/time.h"
#include "shell/scene_id.h"

namespace Harlune {
namespace {

constexpr double kLongestAdsWait = 10;  // seconds; the game is playable without the ad service

}  // namespace

bool StartUpSequence::MarkFirstRun() {
  if (Prefs::GetInt(HLPlayerPrefsDefine::FIRST_TIME_JOIN_GAME) != 0) return false;
  Prefs::SetInt(HLPlayerPrefsDefine::FIRST_TIME_JOIN_GAME, 1);
  TrackingManager::Instance().LogEvent(TrackingEventName::FIRST_GAME_OPEN);
  return true;
}

void StartUpSequence::LogGameOpen() { TrackingManager::Instance().LogEventAccumulated(TrackingEventName::GAME_OPEN); }

Routine StartUpSequence::PreloadHome() {
  m_homeLoad = Scenes::LoadAsync(SceneID::MenuHome);
  m_homeLoad->allowActivation = false;
  while (m_homeLoad->progress < SceneLoad::kReady) {
    // A load progress of 0.25 gives 0.5 + 0.4 * 0.25 = 0.6.
    UpdateLoadingPercent(0.5f + 0.4f * m_homeLoad->progress);
    co_await Seconds(TIME_STEP_WAITING);
  }
  UpdateLoadingPercent(0.9f);
}

Routine StartUpSequence::IEWaitAdsSDKInitialize() {
  AdsManager& ads = AdsManager::Instance();
  // A deadline on the clock, apart from m_timeWaiting, so a slow ad service uses up none of the
  // shared seconds.
  const double giveUp = Time::Now() + kLongestAdsWait;
  do {
    co_await Seconds(TIME_STEP_WAITING);
  } while (!ads.IsInitSDKSuccess() && !ads.IsInitSDKFailed() && Time::Now() < giveUp);
}

Routine StartUpSequence::CountedStep() {
  co_await Seconds(TIME_STEP_WAITING);
  m_timeWaiting += TIME_STEP_WAITING;
}

Routine StartUpSequence::IEWaitRemoteConfig() {
  const HLGameConfig& config = HLGameConfig::Instance();
  if (!config.IsWaitRemoteConfigLoaded) {
    co_await NextFrame();
    co_return;
  }
  do {
    co_await CountedStep();
  } while (!FirebaseManager::Instance().IsLoadRemoteCompleted && m_timeWaiting < config.TimeWaitLoadRemoteConfig);
}

Routine StartUpSequence::IEShowAppOpenAds() {
  AdsManager& ads = AdsManager::Instance();
  // An ad service that has not started loads no app-open ad.
  if (!GameManager::Instance().RemoteConfigData().AppOpenEnableGameOpen || !ads.IsInitSDKSuccess()) {
    co_await NextFrame();
    co_return;
  }
  // If the configuration took 4 seconds and m_longestWait is 10, about 6 are left for the ad. One
  // step is waited even when none are left.
  do {
    co_await CountedStep();
  } while (!ads.IsAppOpenAdsLoaded && m_timeWaiting <= m_longestWait);
  if (ads.IsAppOpenAdsLoaded) ads.ShowAppOpenAds();
}

}  // namespace Harlune
